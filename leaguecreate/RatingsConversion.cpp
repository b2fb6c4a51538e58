#include "leaguecreate/RatingsConversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/Helpers.h"
#include "leaguecreate/ImportSeason.h"
#include "model/Contracts.h"
#include "model/League.h"
#include "model/Player.h"

int g_rotatingOutfieldPosition = 7;

namespace {

template <class Field>
Field Held(int value) {
    return static_cast<Field>(std::clamp<int>(value, 0, std::numeric_limits<Field>::max()));
}

// The at-bats a rating line counts.
constexpr double kRatingAtBats = 550;

int Per550(int count, int atBats) { return RoundHalfUp(double(count) / atBats * kRatingAtBats); }

// ---- batting -------------------------------------------------------------------------------

// Few at-bats: the average of each side from a step table of the real split average.
double FewAtBatsAverage(double real, bool vsRight, bool pitcher) {
    if (real > .300) return .300;
    if (real > .270) return .270;
    if (!vsRight && real > .230) return .240;
    if (pitcher) return vsRight ? .050 : .080;
    return .200;
}

void SetBattingCounts(CPlayer& player, int doubles, int triples, int homeRuns, int walks, int strikeouts) {
    for (CBattingLine* line : {&player.m_batRating, &player.m_batRatingVsLhp, &player.m_batRatingVsRhp}) {
        line->m_doubles = Held<uint8_t>(doubles);
        line->m_triples = Held<uint8_t>(triples);
        line->m_homeRuns = Held<uint8_t>(homeRuns);
        line->m_walks = Held<uint8_t>(walks);
        line->m_strikeouts = Held<uint16_t>(strikeouts);
    }
}

void DeriveFewAtBats(CPlayer& player) {
    const bool pitcher = player.m_isPitcher != 0;
    player.m_batRatingVsLhp.m_avg = FewAtBatsAverage(player.m_batRealVsLhp.m_avg, false, pitcher);
    player.m_batRatingVsRhp.m_avg = FewAtBatsAverage(player.m_batRealVsRhp.m_avg, true, pitcher);
    player.m_batRating.m_avg = (player.m_batRatingVsLhp.m_avg + 2 * player.m_batRatingVsRhp.m_avg) / 3;
    if (pitcher) {
        SetBattingCounts(player, 10, 1, 2, 10, 220);
        return;
    }
    const int doubles = RandomRange(19) + 10;
    const int triples = RandomRange(3) + 1;
    const int homeRuns = RandomRange(14) + 2;
    const int walks = RandomRange(40) + 10;
    const int strikeouts = RandomRange(30) + 90;
    SetBattingCounts(player, doubles, triples, homeRuns, walks, strikeouts);
}

// A side with fewer than 40 at-bats: a random average in the band of the real one.
double RandomSideAverage(double real, bool vsRight) {
    if (real > .300) return (RandomRange(20) + 280) / 1000.0;
    if (real > (vsRight ? .260 : .250)) return (RandomRange(20) + 250) / 1000.0;
    return (RandomRange(40) + 200) / 1000.0;
}

// The counts of a hitter of enough at-bats, per 550 of his season, each held to its maximum. The
// database holds no split by the pitcher's hand: each side is the season in proportion
// (SplitRealBatting), its counts rounded to whole ones, so the season's own rates are each
// side's. Taken per side from the rounded shares, a count of one on a side of a third of the
// at-bats became none there and the default (a home run for none, ten doubles, thirty walks)
// on top of a whole one on the other side, and a season of none took the defaults on both:
// the league's weakest hitters, its pitchers among them, hit more than they did.
void DeriveSeasonCounts(CPlayer& player) {
    const CBattingTotals& season = player.m_batReal;
    const int atBats = season.m_atBats;
    const auto held = [atBats](int count, int maximum) { return std::min(Per550(count, atBats), maximum); };
    const int unintended = season.m_walks - std::min(season.m_intentionalWalks, season.m_walks);
    SetBattingCounts(player, held(season.m_doubles, 50), held(season.m_triples, 20), held(season.m_homeRuns, 90),
                     held(unintended, 180), held(season.m_strikeouts, 160));
}

void DeriveEnoughAtBats(CPlayer& player) {
    const bool pitcher = player.m_isPitcher != 0;
    CBattingLine& left = player.m_batRatingVsLhp;
    CBattingLine& right = player.m_batRatingVsRhp;
    left.m_avg = player.m_batRealVsLhp.m_avg;
    right.m_avg = player.m_batRealVsRhp.m_avg;
    if (!pitcher && player.m_batRealVsLhp.m_atBats < 40) left.m_avg = RandomSideAverage(player.m_batRealVsLhp.m_avg, false);
    if (!pitcher && player.m_batRealVsRhp.m_atBats < 40) right.m_avg = RandomSideAverage(player.m_batRealVsRhp.m_avg, true);
    left.m_avg = std::min(left.m_avg, .450);
    right.m_avg = std::min(right.m_avg, .450);
    player.m_batRating.m_avg = std::min((left.m_avg + 2 * right.m_avg) / 3, .450);
    if (pitcher) {
        if (left.m_avg > .300) left.m_avg = .270;
        if (right.m_avg > .300) right.m_avg = .270;
    }

    DeriveSeasonCounts(player);
    const CBattingTotals& season = player.m_batReal;
    if (season.m_atBats > 20) {
        int hitByPitch = Per550(season.m_hitByPitch, season.m_atBats);
        if (hitByPitch > 20) hitByPitch = 30;
        if (hitByPitch == 0) hitByPitch = 1;
        left.m_hitByPitch = right.m_hitByPitch = Held<uint8_t>(hitByPitch);
    }
    player.m_batRating.m_hitByPitch = left.m_hitByPitch;
}

// ---- pitching ------------------------------------------------------------------------------

// The few-innings draws and the count for a side without home runs are set for a league of
// modern rates, about .270 with a home run every eight hits; a season of other rates scales
// them by its own, so that such pitchers stand to their league as they would to a modern one.
constexpr double kModernAverage = .270;
constexpr double kModernHomeRunsPerHit = .125;

double SeasonAverageScale() {
    return g_importSeason.m_average > 0 ? g_importSeason.m_average / kModernAverage : 1.0;
}

double SeasonHomeRunScale() {
    return g_importSeason.m_homeRunsPerHit > 0 ? SeasonAverageScale() * g_importSeason.m_homeRunsPerHit / kModernHomeRunsPerHit
                                               : 1.0;
}

// The pitching rows hold no doubles or triples: a pitcher allows the season's share of his hits
// (at an average of `oppAvg`) as each, times `weight`; `otherwise` where the season was not
// measured. A fixed count gave every pitcher of a season with fewer extra-base hits more of
// them than its batters hit.
int SeasonShareOfHits(double perHit, double oppAvg, double weight, int otherwise) {
    return perHit > 0 ? RoundHalfUp(perHit * oppAvg * kRatingAtBats * weight) : otherwise;
}

void SetPitchingLines(CPlayer& player, double oppAvg, int doubles, int triples, int homeRuns, int walks, int strikeouts) {
    for (CPitchingLine* line : {&player.m_pitRating, &player.m_pitRatingVsLhb, &player.m_pitRatingVsRhb}) {
        line->m_oppAvg = oppAvg;
        line->m_doubles = Held<uint8_t>(doubles);
        line->m_triples = Held<uint8_t>(triples);
        line->m_homeRuns = Held<uint8_t>(homeRuns);
        line->m_walks = Held<uint8_t>(walks);
        line->m_strikeouts = Held<uint16_t>(strikeouts);
    }
}

// A side of a pitcher of few innings without a home run: his season's rate where he gave up
// any, else ten at modern rates.
int FewInningsSideHomeRuns(const CPlayer& player) {
    const CPitchingTotals& season = player.m_pitReal;
    if (season.m_homeRuns > 0 && season.m_atBats > 0) return std::max(Per550(season.m_homeRuns, season.m_atBats), 1);
    return RoundHalfUp(10 * SeasonHomeRunScale());
}

void DerivePitchingSide(const CPlayer& player, CPitchingLine& rating, const CPitchingLine& real) {
    rating.m_oppAvg = std::clamp(real.m_oppAvg, .100, .450);
    rating.m_doubles = Held<uint8_t>(SeasonShareOfHits(g_importSeason.m_doublesPerHit, rating.m_oppAvg, 1, 26));
    // The drawn 2..4 spreads the triples about the season's share, which 3 gives.
    const int triples = RandomRange(3) + 1;
    rating.m_triples = Held<uint8_t>(SeasonShareOfHits(g_importSeason.m_triplesPerHit, rating.m_oppAvg, triples / 3.0, triples));
    const bool computed = real.m_atBats > 20;
    int homeRuns = computed ? Per550(real.m_homeRuns, real.m_atBats) : rating.m_homeRuns;
    homeRuns = std::min(homeRuns, 70);
    if (homeRuns == 0 && player.m_pitReal.m_inningsPitched < 50) homeRuns = FewInningsSideHomeRuns(player);
    rating.m_homeRuns = Held<uint8_t>(homeRuns);
    int strikeouts = computed ? Per550(real.m_strikeouts, real.m_atBats) : rating.m_strikeouts;
    rating.m_strikeouts = Held<uint16_t>(strikeouts == 0 ? 100 : strikeouts);
    // A batter's walks leave out his intentional ones, and so do the league's that the game
    // divides by; the pitching rows do not tell them apart, so the pitcher's walks leave out the
    // season's share of them.
    const double unintended = 1 - g_importSeason.m_intentionalWalkShare;
    int walks = computed ? RoundHalfUp(real.m_walks * unintended / real.m_atBats * 550) : rating.m_walks;
    rating.m_walks = Held<uint8_t>(walks == 0 ? 80 : walks);
}

void DerivePitching(CPlayer& player) {
    if (!player.m_isPitcher) {
        SetPitchingLines(player, .400, 50, 10, 40, 130, 20);
        return;
    }
    if (player.m_pitReal.m_inningsPitched < 20) {
        const double oppAvg = (RandomRange(100) + 280) / 1000.0 * SeasonAverageScale();
        const int homeRuns = RoundHalfUp((RandomRange(10) + 20) * SeasonHomeRunScale());
        const int walks = RandomRange(20) + 50;
        const int strikeouts = RandomRange(40) + 50;
        SetPitchingLines(player, oppAvg, SeasonShareOfHits(g_importSeason.m_doublesPerHit, oppAvg, 1, 30),
                         SeasonShareOfHits(g_importSeason.m_triplesPerHit, oppAvg, 1, 10), homeRuns, walks, strikeouts);
        return;
    }
    DerivePitchingSide(player, player.m_pitRatingVsRhb, player.m_pitRealVsRhb);
    DerivePitchingSide(player, player.m_pitRatingVsLhb, player.m_pitRealVsLhb);
    // The pitching rows hold no hit batsmen: every pitcher hits them at the league's rate that
    // the game divides by (a fixed 4 a 550 at-bats made the league's pitchers hit too few).
    const double leagueHitBatsmen = g_importSeason.m_hitByPitchPer550;
    const int hitBatsmen = leagueHitBatsmen > 0 ? RoundHalfUp(leagueHitBatsmen) : 4;
    for (CPitchingLine* line : {&player.m_pitRatingVsLhb, &player.m_pitRatingVsRhb, &player.m_pitRating}) {
        line->m_hitBatsmen = Held<uint8_t>(hitBatsmen);
        line->m_wildPitches = 4;
        line->m_balks = 1;
    }
}

// ---- abilities -----------------------------------------------------------------------------

void SaveBestGames(CPlayer& player) {
    std::memcpy(player.m_bestGameSaved, &player.m_bestGameRuns, sizeof player.m_bestGameSaved);
}

int StarterDuration(double inningsPerStart) {
    if (inningsPerStart < 5) return 1;
    if (inningsPerStart <= 5.5) return 2;
    if (inningsPerStart < 6.5) return 3;
    if (inningsPerStart < 7.3) return 4;
    return 5;
}

int RelieverDuration(double inningsPerGame) {
    if (inningsPerGame < 0.8) return 1;
    if (inningsPerGame < 1.0) return 2;
    if (inningsPerGame < 1.3) return 3;
    if (inningsPerGame < 1.8) return 4;
    return 5;
}

void DerivePitcherAbilities(CPlayer& player) {
    const CPitchingTotals& real = player.m_pitReal;
    const int games = real.m_games;
    const int starts = real.m_gamesStarted;
    const int saves = real.m_saves;
    const int innings = real.m_inningsPitched;
    const int sacrificeHits = player.m_batReal.m_sacrificeHits;

    player.m_bestGameWalksAllowed = Held<uint8_t>(RandomRange(3) + 5);
    player.m_bestGameHits = 2;
    player.m_bestGameRuns = 2;
    player.m_bestGameHomeRuns = 1;
    player.m_bestGameRbi = 2;
    player.m_hitStreakCareerBest = 5;
    player.m_winStreakCareerBest = Held<uint8_t>(RandomRange(2) + 5);
    player.m_lossStreakCareerBest = Held<uint8_t>(RandomRange(2) + 5);
    player.m_position = 1;

    if (games == 0)
        player.m_role = 2;
    else
        player.m_role = double(starts) / games > 0.4 ? 1 : saves > 10 ? 3 : 2;
    const bool starter = player.m_role == 1;
    if ((starter && starts > 9) || (!starter && innings > 24)) player.m_inRealSeason = 1;

    player.m_bestGameStrikeouts = Held<uint8_t>(starter ? RandomRange(4) + 7 : RandomRange(2) + 3);
    player.m_bestGameHitsAllowed = Held<uint8_t>(RandomRange(3) + 10);
    SaveBestGames(player);

    player.m_groundballPct = 57;
    player.m_holdingRunners = 3;
    if (player.m_throws == 'L' && CoinFlip()) ++player.m_holdingRunners;
    if (player.m_throws == 'R' && CoinFlip()) ++player.m_holdingRunners;

    if (starter) {
        double perStart = 0;
        if (starts > 0) {
            perStart = double(innings - games + starts) / starts;
            player.m_pitReal.m_inningsPerStart = perStart;
        }
        if (games > starts) player.m_relieverDuration = 3;
        player.m_starterDuration = Held<uint8_t>(StarterDuration(perStart));
    } else {
        player.m_relieverDuration = 2;
        // A pitcher without games has no innings per game: he keeps the middle duration.
        if (innings > 0 && games > 0) player.m_relieverDuration = Held<uint8_t>(RelieverDuration(double(innings) / games));
        if (starts > 0) player.m_starterDuration = 1;
    }

    player.m_speed = 1;
    player.m_stealing = 1;
    player.m_sacrificeBunt = sacrificeHits > 10 ? 5 : sacrificeHits > 6 ? 4 : sacrificeHits > 3 ? 3 : 2;
    player.m_buntForHit = 1;
}

int SpeedRating(double stealsPer550) {
    if (stealsPer550 > 40) return 5;
    if (stealsPer550 > 25) return 4;
    if (stealsPer550 > 12) return 3;
    if (stealsPer550 > 5) return 2;
    return 1;
}

int StealingRating(int steals, int caught) {
    if (steals < 3) return 1;
    const double success = double(steals) / (steals + caught);
    if (success > .85) return 5;
    if (success > .70) return 4;
    if (success > .60) return 3;
    if (success >= .50) return 2;
    return 1;
}

void DeriveBatterAbilities(CPlayer& player) {
    const CBattingTotals& real = player.m_batReal;
    const double rating = player.m_batRating.m_avg;
    const int age = player.m_age;

    player.m_bestGameHits = 3;
    if (rating > .310 && age > 23)
        player.m_bestGameHits = Held<uint8_t>(RandomRange(2) + 3);
    else if (rating > .270 && age > 25)
        player.m_bestGameHits = 4;

    int rbi;
    if (real.m_rbi > 110)
        rbi = RandomRange(4) + 4;
    else if (real.m_rbi > 100)
        rbi = RandomRange(2) + 4;
    else if (real.m_rbi > 80)
        rbi = RandomRange(2) + 3;
    else
        rbi = RandomRange(2) + 2;
    player.m_bestGameRbi = Held<uint8_t>(rbi);

    const int homeRuns = real.m_homeRuns;
    if (homeRuns > 40)
        player.m_bestGameHomeRuns = 3;
    else if (homeRuns > 30)
        player.m_bestGameHomeRuns = Held<uint8_t>(RandomRange(2) + 1);
    else
        player.m_bestGameHomeRuns = homeRuns > 20 ? 2 : 1;

    player.m_bestGameStrikeouts = 3;
    player.m_bestGameRuns = Held<uint8_t>(RandomRange(2) + 2);
    player.m_hitStreakCareerBest = Held<uint8_t>(RandomRange(4) + 8);
    SaveBestGames(player);

    if (player.m_position == 2) {
        player.m_catcherArm = 3;
        player.m_passedBalls = 4;
    }
    if (player.m_position > 6) player.m_outfieldArm = Held<uint8_t>(RandomRange(5));
    if (real.m_plateAppearances >= 300) player.m_inRealSeason = 1;

    const int sacrificeHits = real.m_sacrificeHits;
    player.m_sacrificeBunt = sacrificeHits > 10 ? 5 : sacrificeHits > 6 ? 4 : 3;
    // A fielder without at-bats has no steals per at-bat: he is the slowest.
    const double stealsPer550 = real.m_atBats != 0 ? double(real.m_stolenBases) * 550 / real.m_atBats : 0;
    player.m_speed = Held<uint8_t>(SpeedRating(stealsPer550));
    player.m_stealing = Held<uint8_t>(StealingRating(real.m_stolenBases, real.m_caughtStealing));
    player.m_buntForHit = 1;
    if (player.m_speed > 3) player.m_buntForHit = Held<uint8_t>(CoinFlip() ? RandomRange(2) + 3 : RandomRange(2) + 1);
}

double RealFieldingPct(const CPlayer& player, int position) {
    return position >= 1 && position <= 9 ? player.m_fieldingReal[position - 1].m_fieldingPct : 0;
}

// The range at a position: what his real fielding line there (`line`, a position code) supports
// when it holds enough games, else the drawn rating. The draw is made either way, so that every
// later draw of the import stays where it was.
uint8_t RangeAt(const CPlayer& player, int position, int line) {
    const int drawn = RandomRange(5);
    if (position < 2 || line < 1 || line > 9) return Held<uint8_t>(drawn);
    const CFieldingLine& real = player.m_fieldingReal[line - 1];
    const int supported = RangeFromRealFielding(real.m_games, real.m_putouts + real.m_assists, line);
    return Held<uint8_t>(supported != 0 ? supported : drawn);
}

}  // namespace

void DeriveImportedRatings(CPlayer& player) {
    if (player.m_batReal.m_atBats < 30)
        DeriveFewAtBats(player);
    else
        DeriveEnoughAtBats(player);
    DerivePitching(player);
    player.RatingLinesChanged();
}

void DeriveImportedAbilities(CPlayer& player, bool rotate) {
    player.m_injuryRating = 1;
    player.m_inRealSeason = 0;
    if (player.m_isPitcher == 1)
        DerivePitcherAbilities(player);
    else
        DeriveBatterAbilities(player);

    const int position = player.m_position;
    if (position >= 0 && position < 7) {
        player.m_range[position] = RangeAt(player, position, position);
        player.m_fieldingPct[position] = RealFieldingPct(player, position);
    }
    if (rotate && position == 8) {
        player.m_position = static_cast<int16_t>(g_rotatingOutfieldPosition);
        g_rotatingOutfieldPosition = g_rotatingOutfieldPosition >= 9 ? 7 : g_rotatingOutfieldPosition + 1;
        player.m_fieldingPct[player.m_position] = RealFieldingPct(player, 8);
        for (int p = 7; p <= 9; ++p) player.m_range[p] = RangeAt(player, p, 8);
    }
    player.m_uniformNumber = static_cast<int16_t>(RandomRange(99));
}

int ImportRangeAtPosition(const CPlayer& player, int position) {
    const auto rating = [&player](int p) { return p >= 0 && p < 10 ? int(player.m_range[p]) : 0; };
    const int own = player.m_position;
    if (rating(position) != 0) return rating(position);
    if (position >= 4 && position <= 9 && own <= 3) return 1;
    if (position == 3) return own == 2 ? 2 : 1;
    const bool outfield = position >= 7 && position <= 9 && own >= 4 && own <= 9;
    const bool infield = position >= 4 && position <= 6 && own >= 4 && own <= 6;
    // Where his own rating leaves nothing to take one from, he still can play there.
    if (outfield || infield) return std::max(rating(own) - 1, 1);
    return 1;
}

void FinishImportedPlayer(CPlayer& player) {
    player.ComputeActualGrades();
    player.ComputeTalentGrades();
    player.ComputeValues();
    for (int p = 1; p <= 9; ++p)
        if (player.m_fieldingPct[p] == 0) player.m_fieldingPct[p] = 0.93;

    // The demand of a free agent in the offseason, whatever the league's calendar says now.
    const uint8_t freeAgentPeriod = g_league->m_freeAgentPeriod;
    const int32_t offseasonPhase = g_league->m_offseasonPhase;
    g_league->m_freeAgentPeriod = 1;
    g_league->m_offseasonPhase = 1;
    const CContractTerms demand = ContractDemand(player, false);
    g_league->m_freeAgentPeriod = freeAgentPeriod;
    g_league->m_offseasonPhase = offseasonPhase;
    // He signs the demand as a big-league contract; otherwise the computer managers take his
    // salary for a minor-league one and replace it with the rookie minimum.
    player.m_bigLeagueContract = demand.m_bigLeague;
    player.m_contractYearsLeft = demand.m_years;
    player.m_salary = demand.m_salary;
    if (RandomRange(4) == 1) player.m_contractYearsLeft = 1;
}
