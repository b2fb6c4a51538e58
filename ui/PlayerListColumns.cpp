/*
 * Turns a view number into the columns that a player list draws. Small function templates each
 * fetch one figure of a player and format it; their instances stand as plain function pointers in
 * constant tables, one table for each view. ViewColumns only hands out the table, and the list
 * calls the pointers for each row, so the figures are read anew at every drawing. The flag passed
 * along chooses between the season's blocks and the real-life ones, and columns that have no such
 * pair ignore it.
 */
#include "ui/PlayerListColumns.h"

#include "core/Helpers.h"

namespace {

using Player = const CPlayer&;

// Returns a reference into the player, so nothing is copied and the result lives only as long as
// the player does.
const CBattingTotals& Bat(Player p, bool real) { return real ? p.m_batReal : p.m_batSeason; }
// For a batter, left means the hand of the opposing pitcher.
const CBattingLine& BatVs(Player p, bool real, bool left) {
    if (left) return real ? p.m_batRealVsLhp : p.m_batVsLhp;
    return real ? p.m_batRealVsRhp : p.m_batVsRhp;
}
const CPitchingTotals& Pit(Player p, bool real) { return real ? p.m_pitReal : p.m_pitSeason; }
// For a pitcher, left means the side of the opposing batter.
const CPitchingLine& PitVs(Player p, bool real, bool left) {
    if (left) return real ? p.m_pitRealVsLhb : p.m_pitVsLhb;
    return real ? p.m_pitRealVsRhb : p.m_pitVsRhb;
}

// The field is a template argument, not a stored value, so each instance is an ordinary function
// that fits the m_text pointer. The other templates here work the same way.
template <auto Field>
CString BatCount(Player p, bool real) { return IntToText(Bat(p, real).*Field); }
// Field must be a number of the totals block; Decimals is 3 for averages and the like.
template <auto Field, int Decimals>
CString BatRate(Player p, bool real) { return FloatToText(Bat(p, real).*Field, Decimals); }
// Three decimals are fixed here, since the split columns show only averages and slugging.
template <bool Left, auto Field>
CString BatSplit(Player p, bool real) { return FloatToText(BatVs(p, real, Left).*Field, 3); }
template <auto Field>
CString PitCount(Player p, bool real) { return IntToText(Pit(p, real).*Field); }
template <auto Field, int Decimals>
CString PitRate(Player p, bool real) { return FloatToText(Pit(p, real).*Field, Decimals); }
template <bool Left>
CString OppAvg(Player p, bool real) { return FloatToText(PitVs(p, real, Left).m_oppAvg, 3); }
// The digit after the point counts thirds and is no decimal: 45 innings and 2 thirds show as
// "45.2".
CString Innings(Player p, bool real) {
    return IntToText(Pit(p, real).m_inningsPitched) + "." + IntToText(Pit(p, real).m_inningsThirds);
}

// Career is a member function, hence the call through the pointer. The flag is unnamed because
// career figures are the same in both modes.
template <auto Career>
CString CareerCount(Player p, bool) { return IntToText((p.*Career)()); }
template <auto Career, int Decimals>
CString CareerRate(Player p, bool) { return FloatToText((p.*Career)(), Decimals); }

// This and the next functions take the flag only to match the type of m_text.
CString Bats(Player p, bool) { return CString(p.m_bats); }
CString Throws(Player p, bool) { return CString(p.m_throws); }
CString Age(Player p, bool) { return IntToText(p.m_age); }
CString Role(Player p, bool) { return PitcherRoleAbbrev(p.m_role); }
// Field is named through CPlayerRecord but applied to a CPlayer, which works because the player
// derives from the record.
template <auto Field>
CString Letter(Player p, bool) { return RatingLetter(p.*Field); }
// The position number is the index itself; the tables use 1 to 9.
template <int Position>
CString Range(Player p, bool) { return RatingLetter(p.m_range[Position]); }
template <auto Field, int Index>
CString Word(Player p, bool) { return RatingWord((p.*Field)[Index]); }
// Returns the bare number for m_value, because DrawRatingNumber picks the colour from it.
template <auto Field, int Index>
int Grade(Player p) { return (p.*Field)[Index]; }
// This grade is a single field and not an array element, so Grade cannot fetch it.
int EraGrade(Player p) { return p.m_pitEraGrade; }

using C = CListColumn;
using S = ColumnStyle;
using R = CPlayerRecord;
using BT = CBattingTotals;
using BL = CBattingLine;
using PT = CPitchingTotals;

constexpr C B(int offset) { return {offset, S::Hand, Bats, nullptr}; }
constexpr C T(int offset) { return {offset, S::Hand, Throws, nullptr}; }
// m_text stays null and only m_value is set. Code that walks the columns must therefore look at
// the style before it calls either pointer.
template <auto Field, int Index>
constexpr C G(int offset) { return {offset, S::Rating, nullptr, Grade<Field, Index>}; }
// The opposite of G: text without a value, and the offset is the middle of the word.
template <auto Field, int Index>
constexpr C W(int offset) { return {offset, S::Word, Word<Field, Index>, nullptr}; }

// Offsets are right edges here. The average at 158 stands furthest left, so it usually decides
// where the player's name is cut.
constexpr C VIEW_BATTING[] = {
    {158, S::Plain, BatRate<&BT::m_avg, 3>, nullptr},    {188, S::Plain, BatCount<&BT::m_homeRuns>, nullptr},
    {218, S::Plain, BatCount<&BT::m_rbi>, nullptr},      {248, S::Plain, BatCount<&BT::m_hits>, nullptr},
    {278, S::Plain, BatCount<&BT::m_doubles>, nullptr},  {308, S::Plain, BatCount<&BT::m_triples>, nullptr},
    {338, S::Plain, BatCount<&BT::m_atBats>, nullptr},   {368, S::Plain, BatCount<&BT::m_runs>, nullptr},
    {398, S::Plain, BatCount<&BT::m_stolenBases>, nullptr}, {428, S::Plain, BatCount<&BT::m_caughtStealing>, nullptr},
    {458, S::Plain, BatCount<&BT::m_walks>, nullptr},    {488, S::Plain, BatCount<&BT::m_strikeouts>, nullptr},
    B(520), T(543),
};

// The four overall figures come first, then average and slugging against left-handed pitchers
// (365, 410) and against right-handed ones (455, 500).
constexpr C VIEW_BATTING_SPLITS[] = {
    B(147), T(170),
    {200, S::Plain, BatCount<&BT::m_atBats>, nullptr},   {240, S::Plain, BatRate<&BT::m_avg, 3>, nullptr},
    {280, S::Plain, BatRate<&BT::m_obp, 3>, nullptr},    {320, S::Plain, BatRate<&BT::m_slg, 3>, nullptr},
    {365, S::Plain, BatSplit<true, &BL::m_avg>, nullptr}, {410, S::Plain, BatSplit<true, &BL::m_slg>, nullptr},
    {455, S::Plain, BatSplit<false, &BL::m_avg>, nullptr}, {500, S::Plain, BatSplit<false, &BL::m_slg>, nullptr},
};

// The two opponents' averages stand at 452 for left-handed batters and at 497 for right-handed
// ones.
constexpr C VIEW_PITCHING[] = {
    {157, S::Plain, PitRate<&PT::m_era, 2>, nullptr},    {187, S::Plain, PitCount<&PT::m_wins>, nullptr},
    {217, S::Plain, PitCount<&PT::m_losses>, nullptr},   {247, S::Plain, PitCount<&PT::m_saves>, nullptr},
    {277, S::Plain, PitCount<&PT::m_games>, nullptr},    {317, S::Plain, Innings, nullptr},
    {347, S::Plain, PitCount<&PT::m_hits>, nullptr},     {377, S::Plain, PitCount<&PT::m_walks>, nullptr},
    {407, S::Plain, PitCount<&PT::m_strikeouts>, nullptr}, {452, S::Plain, OppAvg<true>, nullptr},
    {497, S::Plain, OppAvg<false>, nullptr},             B(518), T(541),
};

// The last three columns are rates per nine innings with one decimal; the others are counts.
constexpr C VIEW_MORE_PITCHING[] = {
    B(147), T(170),
    {210, S::Plain, PitCount<&PT::m_battersFaced>, nullptr}, {240, S::Plain, PitCount<&PT::m_doubles>, nullptr},
    {270, S::Plain, PitCount<&PT::m_triples>, nullptr},  {300, S::Plain, PitCount<&PT::m_homeRuns>, nullptr},
    {330, S::Plain, PitCount<&PT::m_wildPitches>, nullptr}, {360, S::Plain, PitCount<&PT::m_gamesStarted>, nullptr},
    {390, S::Plain, PitCount<&PT::m_completeGames>, nullptr}, {420, S::Plain, PitCount<&PT::m_shutouts>, nullptr},
    {460, S::Plain, PitRate<&PT::m_runnersPer9, 1>, nullptr}, {500, S::Plain, PitRate<&PT::m_hitsPer9, 1>, nullptr},
    {540, S::Plain, PitRate<&PT::m_walksPer9, 1>, nullptr},
};

// Index 5 comes before 4 on purpose of the layout: walks are shown before strikeouts, though the
// array holds them the other way round. The splits show hits (0) and home runs (3).
constexpr C VIEW_BATTING_GRADES[] = {
    B(147), T(170),
    G<&R::m_batGrade, 0>(200), G<&R::m_batGrade, 1>(230), G<&R::m_batGrade, 2>(260),
    G<&R::m_batGrade, 3>(290), G<&R::m_batGrade, 5>(320), G<&R::m_batGrade, 4>(350),
    G<&R::m_batGradeVsLhp, 0>(395), G<&R::m_batGradeVsLhp, 3>(440),
    G<&R::m_batGradeVsRhp, 0>(485), G<&R::m_batGradeVsRhp, 3>(530),
};

// Index 2, the triples, has no column here. The splits show hits (0) and strikeouts (4), not home
// runs as for batters.
constexpr C VIEW_PITCHING_GRADES[] = {
    B(147), T(170), {200, S::Rating, nullptr, EraGrade},
    G<&R::m_pitGrade, 0>(230), G<&R::m_pitGrade, 1>(260), G<&R::m_pitGrade, 3>(290),
    G<&R::m_pitGrade, 5>(320), G<&R::m_pitGrade, 4>(350),
    G<&R::m_pitGradeVsLhb, 0>(395), G<&R::m_pitGradeVsLhb, 4>(440),
    G<&R::m_pitGradeVsRhb, 0>(485), G<&R::m_pitGradeVsRhb, 4>(530),
};

// The nine range letters stand only 11 pixels apart, from 440 to 528, and their alternating
// colours keep neighbours distinct.
constexpr C VIEW_GENERAL[] = {
    B(147), T(170), {200, S::Plain, Age, nullptr},
    {230, S::Plain, Letter<&R::m_speed>, nullptr},       {260, S::Plain, Letter<&R::m_stealing>, nullptr},
    {290, S::Plain, Letter<&R::m_sacrificeBunt>, nullptr}, {320, S::Plain, Letter<&R::m_buntForHit>, nullptr},
    {350, S::Plain, Role, nullptr},
    {380, S::Plain, Letter<&R::m_relieverDuration>, nullptr}, {410, S::Plain, Letter<&R::m_starterDuration>, nullptr},
    {440, S::Green, Range<1>, nullptr}, {451, S::Yellow, Range<2>, nullptr}, {462, S::Green, Range<3>, nullptr},
    {473, S::Yellow, Range<4>, nullptr}, {484, S::Green, Range<5>, nullptr}, {495, S::Yellow, Range<6>, nullptr},
    {506, S::Green, Range<7>, nullptr}, {517, S::Yellow, Range<8>, nullptr}, {528, S::Green, Range<9>, nullptr},
};

// The words are centred 60 pixels apart, so a word wider than that would run into its neighbour.
constexpr C VIEW_BATTING_TALENT[] = {
    B(140), T(170),
    W<&R::m_batTalent, 0>(210), W<&R::m_batTalent, 1>(270), W<&R::m_batTalent, 2>(330),
    W<&R::m_batTalent, 3>(390), W<&R::m_batTalent, 5>(450), W<&R::m_batTalent, 4>(510),
};

// Triples are left out again, which leaves five words with walks before strikeouts.
constexpr C VIEW_PITCHING_TALENT[] = {
    B(140), T(170),
    W<&R::m_pitTalent, 0>(210), W<&R::m_pitTalent, 1>(270), W<&R::m_pitTalent, 3>(330),
    W<&R::m_pitTalent, 5>(390), W<&R::m_pitTalent, 4>(450),
};

constexpr C VIEW_CAREER_BATTING[] = {
    {165, S::Plain, CareerRate<&CPlayer::CareerAverage, 3>, nullptr},
    {215, S::Plain, CareerCount<&CPlayer::CareerHomeRuns>, nullptr},
    {265, S::Plain, CareerCount<&CPlayer::CareerRbi>, nullptr},
    {315, S::Plain, CareerCount<&CPlayer::CareerHits>, nullptr},
    {365, S::Plain, CareerCount<&CPlayer::CareerDoubles>, nullptr},
    {405, S::Plain, CareerCount<&CPlayer::CareerTriples>, nullptr},
    {455, S::Plain, CareerCount<&CPlayer::CareerRuns>, nullptr},
    {495, S::Plain, CareerCount<&CPlayer::CareerStolenBases>, nullptr},
    B(523), T(546),
};

// Innings are a plain count here, without the thirds that the season view shows.
constexpr C VIEW_CAREER_PITCHING[] = {
    {167, S::Plain, CareerRate<&CPlayer::CareerEra, 2>, nullptr},
    {217, S::Plain, CareerCount<&CPlayer::CareerWins>, nullptr},
    {267, S::Plain, CareerCount<&CPlayer::CareerLosses>, nullptr},
    {317, S::Plain, CareerCount<&CPlayer::CareerSaves>, nullptr},
    {377, S::Plain, CareerCount<&CPlayer::CareerInningsPitched>, nullptr},
    {427, S::Plain, CareerCount<&CPlayer::CareerWalksAllowed>, nullptr},
    {477, S::Plain, CareerCount<&CPlayer::CareerStrikeoutsPitched>, nullptr},
    B(506), T(529),
};

// The order is the view number less one: VIEW_BATTING is view 1. ShowsRole in the player list
// names views by number, so moving an entry means changing that test too.
constexpr std::span<const CListColumn> VIEWS[] = {
    VIEW_BATTING,        VIEW_BATTING_SPLITS,  VIEW_PITCHING,       VIEW_MORE_PITCHING,
    VIEW_BATTING_GRADES, VIEW_PITCHING_GRADES, VIEW_GENERAL,        VIEW_BATTING_TALENT,
    VIEW_PITCHING_TALENT, VIEW_CAREER_BATTING, VIEW_CAREER_PITCHING,
};

}  // namespace

// Views 0 and 12 give an empty span, so a row then shows only its position and name. The tables
// are constants, so the span stays valid for the whole run.
std::span<const CListColumn> ViewColumns(int view) {
    if (view < 1 || view > static_cast<int>(std::size(VIEWS))) return {};
    return VIEWS[view - 1];
}
