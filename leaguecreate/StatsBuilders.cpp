// The player from his master row and the builders of the real-life season and the history
// rows that come before it.
#include "leaguecreate/StatsBuilders.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <cstring>
#include <type_traits>

#include "core/Helpers.h"
#include "core/NameCase.h"
#include "leaguecreate/ImportSeason.h"
#include "leaguecreate/StatsDatabase.h"
#include "model/League.h"
#include "model/Player.h"

namespace {

// Adds a database count to a record field. Negative counts (which no real season has) add
// nothing, and a sum past the field's maximum stays at the maximum instead of wrapping.
template <class Field>
void AddCount(Field& field, int count) {
    static_assert(std::is_unsigned_v<Field>);
    const long long sum = static_cast<long long>(field) + std::max(count, 0);
    field = static_cast<Field>(std::min<long long>(sum, std::numeric_limits<Field>::max()));
}

template <class Field>
void AddField(Field& field, const CString& row, int k) {
    AddCount(field, DatabaseInt(RowField(row, k)));
}

template <class Field>
Field Saturated(long long value) {
    return static_cast<Field>(std::clamp<long long>(value, 0, std::numeric_limits<Field>::max()));
}

// Innings text "123.33": whole innings without the last three characters, and the last
// character's outs (3 one, 6 two), carried into the whole innings at three.
template <class Innings, class Outs>
void AddInnings(Innings& innings, Outs& outs, const CString& text) {
    int thirds = outs;
    int whole = innings;
    const char last = text.IsEmpty() ? 0 : text[text.GetLength() - 1];
    if (last == '3') thirds += 1;
    if (last == '6') thirds += 2;
    if (thirds > 2) {
        ++whole;
        thirds -= 3;
    }
    whole += std::max(DatabaseInt(text.Left(std::max(text.GetLength() - 3, 0))), 0);
    innings = Saturated<Innings>(whole);
    outs = static_cast<Outs>(thirds);
}

// The history row's team text: what it holds, a blank and the row's team code upper-cased.
void AddTeamText(char (&teams)[15], const CString& row) {
    const CString text = FieldToText(teams, sizeof teams) + " " + UpperCased(RowField(row, 3));
    TextToField(text, teams, sizeof teams);
}

// A name written in one case (as a database in capitals writes it) is lower-cased with its first
// character upper-cased; every other name is kept as written ("McLemore", "O'Brien", "Chan Ho",
// "C. J.", "CC").
CString NameCase(const CString& text) {
    if (!NameNeedsRecasing(text)) return text;
    CString name = LowerCased(text);
    if (!name.IsEmpty() && name[0] >= 'a' && name[0] <= 'z') name.SetAt(0, static_cast<char>(name[0] - 'a' + 'A'));
    return name;
}

char HandLetter(const CString& text, bool bats) {
    if (text.IsEmpty()) return 'R';
    if (bats && text == "B") return 'S';
    return text[0];
}

int16_t CheckedDatePart(int value, int low, int high) { return static_cast<int16_t>(value >= low && value <= high ? value : 0); }

// Record k of a fielding line by position code 1..9; the database's rows of no position (and
// its designated-hitter rows) have no real-life line.
CFieldingLine* RealFieldingLine(CPlayer& player, int position) {
    return position >= 1 && position <= 9 ? &player.m_fieldingReal[position - 1] : nullptr;
}

}  // namespace

namespace import_rows {

namespace {

// The counts a season row and a history row both keep (their fields share their names).
template <class Block>
void AddBattingCounts(Block& block, const CString& row) {
    AddField(block.m_games, row, 5);
    AddField(block.m_atBats, row, 6);
    AddField(block.m_runs, row, 7);
    AddField(block.m_hits, row, 8);
    AddField(block.m_totalBases, row, 9);
    AddField(block.m_doubles, row, 10);
    AddField(block.m_triples, row, 11);
    AddField(block.m_homeRuns, row, 12);
    AddField(block.m_rbi, row, 13);
    AddField(block.m_stolenBases, row, 16);
    AddField(block.m_caughtStealing, row, 17);
    AddField(block.m_walks, row, 18);
    AddField(block.m_strikeouts, row, 21);
}

template <class Block>
void AddPitchingCounts(Block& block, const CString& row) {
    AddField(block.m_wins, row, 5);
    AddField(block.m_losses, row, 6);
    AddField(block.m_games, row, 7);
    AddField(block.m_completeGames, row, 9);
    AddField(block.m_shutouts, row, 10);
    AddField(block.m_saves, row, 11);
    AddInnings(block.m_inningsPitched, block.m_inningsThirds, RowField(row, 12));
    AddField(block.m_hits, row, 13);
    AddField(block.m_earnedRuns, row, 14);
    AddField(block.m_homeRuns, row, 15);
    AddField(block.m_walks, row, 16);
    AddField(block.m_strikeouts, row, 17);
    if (block.m_inningsPitched + block.m_inningsThirds != 0)
        block.m_era = block.m_earnedRuns * 9 / (block.m_inningsPitched + block.m_inningsThirds * 0.333333);
}

}  // namespace

void AddBattingToHistory(CBattingHistoryRow& history, const CString& row) {
    AddBattingCounts(history, row);
    if (DatabaseInt(RowField(row, 6)) != 0 && history.m_atBats != 0) {
        history.m_avg = double(history.m_hits) / history.m_atBats;
        history.m_slg = double(history.m_totalBases) / history.m_atBats;
        history.m_obp = double(history.m_hits + history.m_walks) / (history.m_atBats + history.m_walks);
    }
    AddTeamText(history.m_teams, row);
}

void AddBattingToSeason(CBattingTotals& season, const CString& row) {
    AddBattingCounts(season, row);
    AddField(season.m_sacrificeHits, row, 14);
    AddField(season.m_sacrificeFlies, row, 15);
    AddField(season.m_intentionalWalks, row, 19);
    AddField(season.m_hitByPitch, row, 20);
    season.m_plateAppearances = Saturated<uint16_t>(season.m_atBats + season.m_walks + season.m_hitByPitch);
    if (season.m_atBats != 0) {
        season.m_avg = double(season.m_hits) / season.m_atBats;
        season.m_slg = double(season.m_totalBases) / season.m_atBats;
        if (season.m_plateAppearances != 0)
            season.m_obp = double(season.m_hits + season.m_walks) / season.m_plateAppearances;
    }
}

void AddPitchingToHistory(CPitchingHistoryRow& history, const CString& row) {
    AddPitchingCounts(history, row);
    AddTeamText(history.m_teams, row);
}

void AddPitchingToSeason(CPitchingTotals& season, const CString& row) {
    AddPitchingCounts(season, row);
    AddField(season.m_gamesStarted, row, 8);
    // The database keeps earned runs only: the runs a pitcher allowed are at least those, and his
    // appearances in relief are the games he did not start.
    season.m_runs = season.m_earnedRuns;
    season.m_reliefAppearances = static_cast<uint8_t>(season.m_games > season.m_gamesStarted ? season.m_games - season.m_gamesStarted : 0);
    season.m_atBats = Saturated<uint16_t>(3 * season.m_inningsPitched + season.m_inningsThirds + season.m_hits);
    season.m_battersFaced = Saturated<uint16_t>(season.m_atBats + season.m_walks);
}

int RowAtBatsAgainst(const CString& row) {
    int innings = 0;
    int outs = 0;
    AddInnings(innings, outs, RowField(row, 12));
    return 3 * innings + outs + std::max(DatabaseInt(RowField(row, 13)), 0);
}

int BattingRowPosition(const CString& row) {
    CString text = RowField(row, 22);
    if (text.IsEmpty()) return 10;
    if (text[0] == '/') text = text.Mid(1);
    if (!text.IsEmpty() && text[0] == '*') text = text.Mid(1);
    if (text.IsEmpty()) return -1;
    return PositionCodeFromLetter(text.Left(1));
}

namespace {

// The season's counts in proportion to each side's at-bats: two thirds to the right-handed side
// whatever the player's own hand. `finish` sets the side's plate appearances or batters faced.
template <class Season, class Line, class Finish>
void SplitSides(const Season& season, Line& vsRight, Line& vsLeft, Finish finish) {
    const int atBats = season.m_atBats;
    Line* sides[2] = {&vsRight, &vsLeft};
    const double shares[2] = {atBats / 3.0 * 2, atBats / 3.0};
    for (int s = 0; s < 2; ++s) {
        Line& side = *sides[s];
        side.m_atBats = Saturated<uint16_t>(RoundHalfUp(shares[s]));
        const auto part = [&](int count) { return RoundHalfUp(double(count) / atBats * side.m_atBats); };
        side.m_homeRuns = Saturated<uint8_t>(part(season.m_homeRuns));
        side.m_doubles = Saturated<uint8_t>(part(season.m_doubles));
        side.m_triples = Saturated<uint8_t>(part(season.m_triples));
        side.m_walks = Saturated<uint8_t>(part(season.m_walks));
        side.m_strikeouts = Saturated<uint16_t>(part(season.m_strikeouts));
        side.m_hits = Saturated<uint16_t>(part(season.m_hits));
        finish(side);
    }
}

}  // namespace

void SplitRealBatting(CPlayer& player) {
    if (player.m_batReal.m_atBats == 0) return;
    SplitSides(player.m_batReal, player.m_batRealVsRhp, player.m_batRealVsLhp, [](CBattingLine& side) {
        side.m_plateAppearances = Saturated<uint16_t>(side.m_atBats + side.m_walks);
    });
    player.ComputeBattingRates();
}

void SplitRealPitching(CPlayer& player) {
    if (player.m_pitReal.m_atBats == 0 || player.m_pitRealVsLhb.m_battersFaced != 0 ||
        player.m_pitRealVsRhb.m_battersFaced != 0)
        return;
    SplitSides(player.m_pitReal, player.m_pitRealVsRhb, player.m_pitRealVsLhb, [](CPitchingLine& side) {
        side.m_battersFaced = Saturated<uint16_t>(side.m_atBats + side.m_walks);
    });
    player.ComputeRealPitchingRates();
}

void SumRealFielding(int year, const CString& playerId, CPlayer& player, bool floorFewGames) {
    for (int k : g_importFieldingRows.RowsOf(playerId)) {
        const CString& row = g_importFieldingRows.Row(k);
        if (LowerCased(RowField(row, 1)) != LowerCased(playerId)) continue;
        const int rowYear = DatabaseInt(RowField(row, 3));
        if (year != 0 && rowYear > year) break;
        if (rowYear != year && year != 0) continue;
        const int position = PositionCodeFromText(RowField(row, 2));
        CFieldingLine* line = RealFieldingLine(player, position);
        if (!line) continue;
        AddField(line->m_games, row, 6);
        AddField(line->m_putouts, row, 7);
        AddField(line->m_assists, row, 8);
        AddField(line->m_errors, row, 9);
        AddField(line->m_doublePlays, row, 10);
        line->m_totalChances = Saturated<uint16_t>(line->m_putouts + line->m_assists + line->m_errors);
        if (line->m_totalChances == 0) continue;
        line->m_fieldingPct = double(line->m_totalChances - line->m_errors) / line->m_totalChances;
        player.m_fieldingPct[position] = line->m_fieldingPct;
        if (floorFewGames && line->m_games < 30 && line->m_fieldingPct < 0.9) player.m_fieldingPct[position] = 0.9;
    }
    for (int p = 1; p <= 9; ++p)
        if (player.m_fieldingPct[p] == 0) player.m_fieldingPct[p] = 0.93;
}

void MarkPitcher(CPlayer& player) {
    if (player.m_batReal.m_atBats < player.m_pitReal.m_atBats) {
        player.m_isPitcher = 1;
        player.m_position = 1;
    }
}

}  // namespace import_rows

using namespace import_rows;

CPlayer* PlayerFromMasterRow(const CString& row, int importYear) {
    auto* player = new CPlayer;
    player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
    player->m_unsigned = 1;
    TextToField(NameCase(RowField(row, 1)), player->m_lastName, kNameWidth);
    TextToField(NameCase(RowField(row, 2)), player->m_firstName, kNameWidth);
    player->m_bats = HandLetter(RowField(row, 3), true);
    player->m_throws = HandLetter(RowField(row, 4), false);
    // A month or day that no calendar has is taken as not given.
    player->m_birthMonth = CheckedDatePart(DatabaseInt(RowField(row, 5)), 1, 12);
    player->m_birthDay = CheckedDatePart(DatabaseInt(RowField(row, 6)), 1, 31);
    player->m_birthYear = CheckedDatePart(DatabaseInt(RowField(row, 7)), 1, 9999);
    if (player->m_birthYear > 1800) player->m_age = static_cast<int16_t>(importYear - player->m_birthYear);
    const int month = g_league->m_month;
    if (month < player->m_birthMonth || (month == player->m_birthMonth && g_league->m_dayOfMonth < player->m_birthDay))
        --player->m_age;
    return player;
}

void BuildRealFielding(int year, const CString& playerId, CPlayer& player) {
    SumRealFielding(year, playerId, player, true);
    const int own = std::clamp<int>(player.m_position, 0, 9);
    player.m_range[own] = 3;
    for (int p = 1; p <= 9; ++p)
        if (p != own && player.m_fieldingReal[p - 1].m_games != 0)
            player.m_range[p] = static_cast<uint8_t>(player.RangeAtPosition(p));
}

namespace {

// Walks the player's rows of an array in file order up to the first of a later year than the
// import year: the seasons before it into the history rows (the first 25 seasons; thirty fit the
// window), the import year's rows into the real-life season.
template <class ToHistory, class ToSeason>
void ScanUpToYear(const CImportRowArray& rows, int year, const CString& playerId, ToHistory toHistory, ToSeason toSeason) {
    int h = -1;
    int lastSeason = 0;
    for (int k : rows.RowsOf(playerId)) {
        const CString& row = rows.Row(k);
        if (LowerCased(RowField(row, 1)) != LowerCased(playerId)) continue;
        const int rowYear = DatabaseInt(RowField(row, 2));
        if (rowYear > year) break;
        if (rowYear == year) {
            toSeason(row);
            continue;
        }
        if (rowYear != lastSeason) {
            lastSeason = rowYear;
            ++h;
        }
        if (h < kHistoryRows) toHistory(h, lastSeason, row);
    }
}

template <class Row>
int16_t SeasonsIn(const Row (&rows)[kHistoryRows]) {
    return static_cast<int16_t>(std::count_if(std::begin(rows), std::end(rows), [](const Row& r) { return r.m_year != 0; }));
}

}  // namespace

void BuildRealBatting(int year, const CString& playerId, CPlayer& player) {
    if (playerId.IsEmpty()) return;
    ScanUpToYear(
        g_importBattingRows, year, playerId,
        [&player](int h, int season, const CString& row) {
            player.m_batHistory[h].m_year = static_cast<uint16_t>(std::max(season, 0));
            AddBattingToHistory(player.m_batHistory[h], row);
        },
        [&player](const CString& row) {
            AddBattingToSeason(player.m_batReal, row);
            if (const int position = BattingRowPosition(row); position >= 0) player.m_position = static_cast<int16_t>(position);
        });
    if (player.m_isPitcher == 0) player.m_experienceYears = SeasonsIn(player.m_batHistory);
    SplitRealBatting(player);
}

void BuildRealPitching(int year, const CString& playerId, CPlayer& player) {
    // Three at-bats an inning and one a hit also count the outs made on the bases and on
    // sacrifices: over a real league season they add up to some 4 % more than its batters'
    // at-bats, and every rate per at-bat against comes out as much too low. Each row's count is
    // scaled by its league's season so that the league's pitchers face its real at-bats.
    double scaledAtBats = 0;
    ScanUpToYear(
        g_importPitchingRows, year, playerId,
        [&player](int h, int season, const CString& row) {
            player.m_pitHistory[h].m_year = static_cast<uint16_t>(std::max(season, 0));
            AddPitchingToHistory(player.m_pitHistory[h], row);
        },
        [&player, &scaledAtBats](const CString& row) {
            AddPitchingToSeason(player.m_pitReal, row);
            scaledAtBats += RowAtBatsAgainst(row) * AtBatsAgainstScale(RowField(row, 4));
        });
    CPitchingTotals& real = player.m_pitReal;
    real.m_atBats = Saturated<uint16_t>(RoundHalfUp(scaledAtBats));
    real.m_battersFaced = Saturated<uint16_t>(real.m_atBats + real.m_walks);
    MarkPitcher(player);
    if (player.m_isPitcher == 1) player.m_experienceYears = SeasonsIn(player.m_pitHistory);
    SplitRealPitching(player);
}
