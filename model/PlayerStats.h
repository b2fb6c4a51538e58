/*
 * Defines the fixed-size blocks from which a player record is assembled: season totals, shorter
 * lines for splits and single games, fielding, past seasons and game logs. They are plain data
 * with no methods. Rates are stored beside the counts they come from, so code that changes a count
 * also has to refresh the rates that depend on it. The blocks share many field names but differ in
 * width and order, so values pass from one type to another field by field, not as raw bytes. The
 * asserts at the end hold sizes and offsets to the file layout.
 */
#pragma once
#include <cstddef>
#include <cstdint>

// The statistics blocks of the player record, byte for byte as they lie in players.dat.
// Counts are unsigned. Innings are whole innings plus a count of outs (0..2) that is carried
// into the whole innings when it reaches 3.

#pragma pack(push, 1)

// A season of batting (104 bytes): the current season and the real-life season.
struct CBattingTotals {
    // A stored result, not a live one: 150 hits in 500 at-bats put .300 here, and a further hit
    // changes nothing until the average is worked out again. With 0 at-bats there is no quotient,
    // so the code that fills this field needs a value of its own for that case.
    double m_avg;
    double m_obp;
    double m_slg;
    double m_runsCreated;
    double m_runsCreated27;
    // Slugging minus batting average: .500 - .300 = .200. It goes stale when either of them
    // changes, as does m_ops, the sum of on-base and slugging.
    double m_isolatedPower;
    double m_totalAverage;
    double m_ops;
    // On a scale of 100, so 30 steals and 10 times caught give 75, not 0.75. A player without an
    // attempt has a divisor of 0.
    double m_stealPct;             // 0..100
    // By the scoring rules this covers at-bats, walks, hit by pitch, both kinds of sacrifice and
    // catcher's interference: 500 + 60 + 5 + 3 + 6 + 1 = 575. Intentional walks are already among
    // the walks and aren't added again.
    uint16_t m_plateAppearances;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    // Hits + doubles + 2 x triples + 3 x home runs. With 150 hits, 30 doubles, 5 triples and 20
    // home runs that is 150 + 30 + 10 + 60 = 250.
    uint16_t m_totalBases;
    // From here on the counters are one byte wide: they hold 0..255, and adding 1 to 255 stores 0.
    // Singles are stored in this block, so they have to move along with hits: 150 - 30 - 5 - 20 =
    // 95.
    uint8_t m_singles;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_rbi;
    uint8_t m_runs;
    uint8_t m_walks;
    uint8_t m_intentionalWalks;
    uint8_t m_hitByPitch;
    uint8_t m_sacrificeHits;
    uint8_t m_sacrificeFlies;
    uint8_t m_catcherInterference;
    uint8_t m_doublePlays;         // grounded into double play
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_gameWinningHits;
    // Doubles, triples and home runs together, 30 + 5 + 20 = 55 in the same example; it has to be
    // raised with each of the three.
    uint8_t m_extraBaseHits;
    uint8_t m_reserved65[3];
};

// A batting line (48 bytes): splits, rating lines (AVG is the rating, AB 550), this game.
struct CBattingLine {
    // Holds the same three rates in the same order as the start of CBattingTotals, but the counts
    // behind them differ in order, so a bytewise copy between the two types is good for these 24
    // bytes at most.
    double m_avg;
    double m_obp;
    double m_slg;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    // Follows the strikeouts here, whereas CBattingTotals puts it ahead of the at-bats. Go by name
    // when carrying counts across.
    uint16_t m_plateAppearances;
    uint8_t m_reserved20[2];
    // Singles have no field in this block and come from the hits less the extra-base hits. A
    // single adds 1 here, a home run 4.
    uint16_t m_totalBases;
    uint8_t m_games;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_rbi;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_walks;
    uint8_t m_sacrificeHits;
    uint8_t m_sacrificeFlies;
    uint8_t m_hitByPitch;
};

// A season of pitching (224 bytes): the current season and the real-life season.
struct CPitchingTotals {
    // Whole innings only. To compare or add, turn both parts into outs: 6 innings and 2 outs are 6
    // x 3 + 2 = 20 outs. One more out makes the count 3, which is stored as 7 innings and 0 outs.
    uint16_t m_inningsPitched;
    // Stays 0 for a pitcher who has only relieved, so the division for run support needs a guard.
    // Outs of an unfinished inning aren't part of it.
    uint16_t m_starterInnings;     // whole innings pitched as his team's starter (divisor of RS/G)
    uint16_t m_inningsThirds;
    uint16_t m_atBats;
    uint16_t m_totalBases;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_battersFaced;
    uint16_t m_runSupportRuns;
    // Sixteen bits here but eight in CPitchingLine and in the history row. Storing a larger count
    // in those keeps only the low byte: 260 would become 4.
    uint16_t m_walks;
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_rbiAllowed;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_singles;
    uint8_t m_doubles;
    uint8_t m_sacrificeHits;
    uint8_t m_sacrificeFlies;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_balks;
    uint8_t m_catcherInterference;
    uint8_t m_intentionalWalks;
    uint8_t m_wildPitches;
    uint8_t m_hitBatsmen;
    uint8_t m_gamesFinished;
    uint8_t m_doublePlays;
    uint8_t m_qualityStarts;
    uint8_t m_runnersLeft;
    uint8_t m_runnersLeftScored;
    // Saves and blown saves together make up the opportunities: 30 and 5 give 35, and the save
    // percentage rests on 30 of 35. Without an opportunity there is nothing to divide by.
    uint8_t m_saveOpportunities;
    uint8_t m_blownSaves;
    uint8_t m_inheritedRunners;
    // A part of m_inheritedRunners, so it can't exceed that count; m_inheritedScoredPct relates
    // the two.
    uint8_t m_inheritedRunnersScored;
    uint8_t m_reliefAppearances;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_holds;
    // Fills 0x36 and 0x37 so that the doubles start at 0x38, a multiple of 8.
    uint8_t m_reserved36[2];
    // A rate per nine innings is the count x 27 divided by outs. For example, 180 strikeouts in
    // 200 innings and 1 out are 180 x 27 / 601, about 8.09. Leaving out the spare outs would give
    // 8.10.
    double m_runnersPer9;
    double m_oppAvg;
    uint8_t m_reserved48[16];
    // On-base comes before slugging here, but after it in CPitchingLine. Both are doubles, so a
    // copy by position would swap them without an error.
    double m_oppObp;
    double m_oppSlg;
    double m_hitsPer9;
    double m_strikeoutsPer9;
    double m_homeRunsPer9;
    double m_walksPer9;
    double m_completeGamePct;
    double m_componentEra;
    double m_qualityStartPct;
    double m_runSupport;
    double m_runnersLeftScoredPct;
    double m_savePct;
    uint8_t m_reservedB8[8];
    double m_inheritedScoredPct;
    uint8_t m_reservedC8[8];
    // Earned runs x 27 divided by outs: 3 earned runs in 6 innings and 2 outs are 81 / 20 = 4.05.
    // With no out recorded the divisor is 0, even when runs have scored.
    double m_era;
    // Comes from the import rather than from the counts of this block, so working out the other
    // rates again can't restore it once it is lost.
    double m_inningsPerStart;      // real-life innings per start, kept by the historical import
};

// A pitching line (64 bytes): splits, rating lines (opp AVG is the rating, AB 550), this game.
struct CPitchingLine {
    // First in this block and in the history row, but near the end of CPitchingTotals, at 0xd0.
    double m_era;
    double m_oppAvg;
    double m_oppSlg;
    double m_oppObp;
    uint16_t m_inningsPitched;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_atBats;
    uint16_t m_battersFaced;
    uint8_t m_reserved2a[2];
    // One byte wide and apart from m_inningsPitched, whereas CPitchingTotals keeps both parts in
    // 16 bits near each other. When an out is added, the carry at 3 has to reach the whole innings
    // further up.
    uint8_t m_inningsThirds;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_balks;
    uint8_t m_wildPitches;
    uint8_t m_hitBatsmen;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    // Doubles, triples and home runs allowed are kept above, but there is no field for singles or
    // total bases, so both have to be worked out from the hits.
    uint8_t m_rbiAllowed;
    uint8_t m_sacrificeHits;
    uint8_t m_sacrificeFlies;
    uint8_t m_games;
    uint8_t m_gamesStarted;
};

// Fielding at one position (40 bytes).
struct CFieldingLine {
    // Putouts and assists divided by total chances: 250 putouts, 400 assists and 15 errors are 665
    // chances, and 650 / 665 is about .977. A position he hasn't played has 0 chances and nothing
    // to divide.
    double m_fieldingPct;
    double m_caughtStealingPct;
    // Equals putouts + assists + errors, so a play that raises one of them has to raise this count
    // too. The errors are kept in a single byte further down.
    uint16_t m_totalChances;
    uint16_t m_putouts;
    uint16_t m_assists;
    uint16_t m_innings;
    // Sixteen bits wide although it runs only from 0 to 2, with the same carry into m_innings as
    // for pitchers.
    uint16_t m_inningsThirds;
    uint16_t m_stolenBasesAgainst;
    // Runners caught, as opposed to m_stolenBasesAgainst. The attempts are the sum of both: 70
    // stolen and 30 caught make 100, of which 30 were caught.
    uint16_t m_thrownOut;
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_errors;
    uint8_t m_doublePlays;
    uint8_t m_passedBalls;
    uint8_t m_reserved23[5];
};

// One past season of batting (64 bytes). A row is in use when its year is not 0.
struct CBattingHistoryRow {
    // The row keeps its own rates, so a past season can be shown without working them out again.
    double m_avg;
    double m_obp;
    double m_slg;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint8_t m_reserved1e[2];
    // Doubles as the in-use mark, so clearing a row has to zero the year, and a row with a year
    // counts as a season even if its other counts are 0.
    uint16_t m_year;
    uint16_t m_totalBases;
    uint8_t m_games;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_rbi;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_walks;
    uint8_t m_reserved2d;
    // Four abbreviations of three letters with a blank between them take 4 x 3 + 3 = 15 characters
    // and fill the field. Whatever reads it has to stop at 15 characters as well as at a
    // terminator.
    char m_teams[15];              // abbreviations separated by blanks; no terminator when full
    uint8_t m_award;
    uint8_t m_reserved3e[2];
};

// One past season of pitching (48 bytes).
struct CPitchingHistoryRow {
    // Shorter than the batting row (48 bytes against 64) and in another order, so the two tables
    // can't share code that walks them by raw offset.
    double m_era;
    uint16_t m_inningsPitched;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    // Lies at 0x0e here and at 0x20 in the batting row, but tells in the same way whether the row
    // is used.
    uint16_t m_year;
    uint8_t m_inningsThirds;
    uint8_t m_reserved11;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    uint8_t m_games;
    uint8_t m_homeRuns;
    uint8_t m_award;
    uint8_t m_reserved1c;
    // Same width and format as in the batting row. It starts at the odd offset 0x1d, which is fine
    // for single characters.
    char m_teams[15];
    uint8_t m_reserved2c[4];
};

// One game of the season's batting log (14 bytes).
struct CGameLogBatting {
    // Every field of the log entries is one byte, so entries follow one another without padding
    // and 200 of them take 2,800 bytes.
    uint8_t m_order;
    uint8_t m_atBats;
    uint8_t m_runs;
    uint8_t m_hits;
    uint8_t m_rbi;
    uint8_t m_homeRuns;
    uint8_t m_strikeouts;
    uint8_t m_walks;
    // Sits between walks and doubles, so a loop that adds up the counts byte by byte would add in
    // the opponent as well.
    uint8_t m_opponent;
    uint8_t m_doubles;
    uint8_t m_triples;
    // Day comes before month, and no year is kept because the log covers a single season. Ordering
    // games needs the month first, for instance month x 100 + day, which makes 4 July 704.
    uint8_t m_day;
    uint8_t m_month;
    uint8_t m_playerOfGame;
};

// One game of the season's pitching log (13 bytes).
struct CGameLogPitching {
    // Adding games needs the carry: 6 innings and 2 outs plus 7 innings and 1 out give 13 innings
    // and 3 outs, which is 14 innings and 0 outs.
    uint8_t m_innings;
    uint8_t m_inningsThirds;
    uint8_t m_hits;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_strikeouts;
    // One code for each game, so a win and a save can't both be recorded for the same outing, in
    // line with the scoring rules.
    uint8_t m_decision;            // 1 win, 2 loss, 3 save
    uint8_t m_day;
    uint8_t m_month;
    uint8_t m_opponent;
    uint8_t m_playerOfGame;
    uint8_t m_started;
};

#pragma pack(pop)

// Nine doubles, five 16-bit counts, 19 one-byte counts and 3 reserved bytes: 72 + 10 + 19 + 3 =
// 104. Keeping the size a multiple of 8 lets two of these blocks lie back to back with their
// doubles aligned.
static_assert(sizeof(CBattingTotals) == 104);
static_assert(offsetof(CBattingTotals, m_obp) == 0x08);
static_assert(offsetof(CBattingTotals, m_slg) == 0x10);
static_assert(offsetof(CBattingTotals, m_runsCreated) == 0x18);
static_assert(offsetof(CBattingTotals, m_runsCreated27) == 0x20);
static_assert(offsetof(CBattingTotals, m_isolatedPower) == 0x28);
static_assert(offsetof(CBattingTotals, m_totalAverage) == 0x30);
static_assert(offsetof(CBattingTotals, m_ops) == 0x38);
static_assert(offsetof(CBattingTotals, m_stealPct) == 0x40);
static_assert(offsetof(CBattingTotals, m_plateAppearances) == 0x48);
static_assert(offsetof(CBattingTotals, m_atBats) == 0x4a);
static_assert(offsetof(CBattingTotals, m_hits) == 0x4c);
static_assert(offsetof(CBattingTotals, m_strikeouts) == 0x4e);
static_assert(offsetof(CBattingTotals, m_totalBases) == 0x50);
static_assert(offsetof(CBattingTotals, m_singles) == 0x52);
static_assert(offsetof(CBattingTotals, m_doubles) == 0x53);
static_assert(offsetof(CBattingTotals, m_triples) == 0x54);
static_assert(offsetof(CBattingTotals, m_homeRuns) == 0x55);
static_assert(offsetof(CBattingTotals, m_stolenBases) == 0x56);
static_assert(offsetof(CBattingTotals, m_caughtStealing) == 0x57);
static_assert(offsetof(CBattingTotals, m_rbi) == 0x58);
static_assert(offsetof(CBattingTotals, m_runs) == 0x59);
static_assert(offsetof(CBattingTotals, m_walks) == 0x5a);
static_assert(offsetof(CBattingTotals, m_intentionalWalks) == 0x5b);
static_assert(offsetof(CBattingTotals, m_hitByPitch) == 0x5c);
static_assert(offsetof(CBattingTotals, m_sacrificeHits) == 0x5d);
static_assert(offsetof(CBattingTotals, m_sacrificeFlies) == 0x5e);
static_assert(offsetof(CBattingTotals, m_catcherInterference) == 0x5f);
static_assert(offsetof(CBattingTotals, m_doublePlays) == 0x60);
static_assert(offsetof(CBattingTotals, m_games) == 0x61);
static_assert(offsetof(CBattingTotals, m_gamesStarted) == 0x62);
static_assert(offsetof(CBattingTotals, m_gameWinningHits) == 0x63);
static_assert(offsetof(CBattingTotals, m_extraBaseHits) == 0x64);

// 24 bytes of rates, 8 of 16-bit counts, 2 reserved, 2 for total bases and 12 one-byte counts make
// 48. The record holds arrays of this type, so one byte more would move each later element further
// than the one before.
static_assert(sizeof(CBattingLine) == 48);
static_assert(offsetof(CBattingLine, m_obp) == 0x08);
static_assert(offsetof(CBattingLine, m_slg) == 0x10);
static_assert(offsetof(CBattingLine, m_atBats) == 0x18);
static_assert(offsetof(CBattingLine, m_hits) == 0x1a);
static_assert(offsetof(CBattingLine, m_strikeouts) == 0x1c);
static_assert(offsetof(CBattingLine, m_plateAppearances) == 0x1e);
static_assert(offsetof(CBattingLine, m_totalBases) == 0x22);
static_assert(offsetof(CBattingLine, m_games) == 0x24);
static_assert(offsetof(CBattingLine, m_doubles) == 0x25);
static_assert(offsetof(CBattingLine, m_triples) == 0x26);
static_assert(offsetof(CBattingLine, m_homeRuns) == 0x27);
static_assert(offsetof(CBattingLine, m_runs) == 0x28);
static_assert(offsetof(CBattingLine, m_rbi) == 0x29);
static_assert(offsetof(CBattingLine, m_stolenBases) == 0x2a);
static_assert(offsetof(CBattingLine, m_caughtStealing) == 0x2b);
static_assert(offsetof(CBattingLine, m_walks) == 0x2c);
static_assert(offsetof(CBattingLine, m_sacrificeHits) == 0x2d);
static_assert(offsetof(CBattingLine, m_sacrificeFlies) == 0x2e);
static_assert(offsetof(CBattingLine, m_hitByPitch) == 0x2f);

// The counts fill the first 56 bytes; the remaining 168 are 21 slots of eight bytes, some of them
// reserved. Removing a reserved slot would pull the rates behind it forward.
static_assert(sizeof(CPitchingTotals) == 224);
static_assert(offsetof(CPitchingTotals, m_starterInnings) == 0x02);
static_assert(offsetof(CPitchingTotals, m_inningsThirds) == 0x04);
static_assert(offsetof(CPitchingTotals, m_atBats) == 0x06);
static_assert(offsetof(CPitchingTotals, m_totalBases) == 0x08);
static_assert(offsetof(CPitchingTotals, m_hits) == 0x0a);
static_assert(offsetof(CPitchingTotals, m_strikeouts) == 0x0c);
static_assert(offsetof(CPitchingTotals, m_battersFaced) == 0x0e);
static_assert(offsetof(CPitchingTotals, m_runSupportRuns) == 0x10);
static_assert(offsetof(CPitchingTotals, m_walks) == 0x12);
static_assert(offsetof(CPitchingTotals, m_games) == 0x14);
static_assert(offsetof(CPitchingTotals, m_gamesStarted) == 0x15);
static_assert(offsetof(CPitchingTotals, m_rbiAllowed) == 0x16);
static_assert(offsetof(CPitchingTotals, m_wins) == 0x17);
static_assert(offsetof(CPitchingTotals, m_losses) == 0x18);
static_assert(offsetof(CPitchingTotals, m_saves) == 0x19);
static_assert(offsetof(CPitchingTotals, m_singles) == 0x1a);
static_assert(offsetof(CPitchingTotals, m_doubles) == 0x1b);
static_assert(offsetof(CPitchingTotals, m_sacrificeHits) == 0x1c);
static_assert(offsetof(CPitchingTotals, m_sacrificeFlies) == 0x1d);
static_assert(offsetof(CPitchingTotals, m_triples) == 0x1e);
static_assert(offsetof(CPitchingTotals, m_homeRuns) == 0x1f);
static_assert(offsetof(CPitchingTotals, m_runs) == 0x20);
static_assert(offsetof(CPitchingTotals, m_earnedRuns) == 0x21);
static_assert(offsetof(CPitchingTotals, m_balks) == 0x22);
static_assert(offsetof(CPitchingTotals, m_catcherInterference) == 0x23);
static_assert(offsetof(CPitchingTotals, m_intentionalWalks) == 0x24);
static_assert(offsetof(CPitchingTotals, m_wildPitches) == 0x25);
static_assert(offsetof(CPitchingTotals, m_hitBatsmen) == 0x26);
static_assert(offsetof(CPitchingTotals, m_gamesFinished) == 0x27);
static_assert(offsetof(CPitchingTotals, m_doublePlays) == 0x28);
static_assert(offsetof(CPitchingTotals, m_qualityStarts) == 0x29);
static_assert(offsetof(CPitchingTotals, m_runnersLeft) == 0x2a);
static_assert(offsetof(CPitchingTotals, m_runnersLeftScored) == 0x2b);
static_assert(offsetof(CPitchingTotals, m_saveOpportunities) == 0x2c);
static_assert(offsetof(CPitchingTotals, m_blownSaves) == 0x2d);
static_assert(offsetof(CPitchingTotals, m_inheritedRunners) == 0x2e);
static_assert(offsetof(CPitchingTotals, m_inheritedRunnersScored) == 0x2f);
static_assert(offsetof(CPitchingTotals, m_reliefAppearances) == 0x30);
static_assert(offsetof(CPitchingTotals, m_completeGames) == 0x31);
static_assert(offsetof(CPitchingTotals, m_shutouts) == 0x32);
static_assert(offsetof(CPitchingTotals, m_stolenBases) == 0x33);
static_assert(offsetof(CPitchingTotals, m_caughtStealing) == 0x34);
static_assert(offsetof(CPitchingTotals, m_holds) == 0x35);
static_assert(offsetof(CPitchingTotals, m_runnersPer9) == 0x38);
static_assert(offsetof(CPitchingTotals, m_oppAvg) == 0x40);
static_assert(offsetof(CPitchingTotals, m_oppObp) == 0x58);
static_assert(offsetof(CPitchingTotals, m_oppSlg) == 0x60);
static_assert(offsetof(CPitchingTotals, m_hitsPer9) == 0x68);
static_assert(offsetof(CPitchingTotals, m_strikeoutsPer9) == 0x70);
static_assert(offsetof(CPitchingTotals, m_homeRunsPer9) == 0x78);
static_assert(offsetof(CPitchingTotals, m_walksPer9) == 0x80);
static_assert(offsetof(CPitchingTotals, m_completeGamePct) == 0x88);
static_assert(offsetof(CPitchingTotals, m_componentEra) == 0x90);
static_assert(offsetof(CPitchingTotals, m_qualityStartPct) == 0x98);
static_assert(offsetof(CPitchingTotals, m_runSupport) == 0xa0);
static_assert(offsetof(CPitchingTotals, m_runnersLeftScoredPct) == 0xa8);
static_assert(offsetof(CPitchingTotals, m_savePct) == 0xb0);
static_assert(offsetof(CPitchingTotals, m_inheritedScoredPct) == 0xc0);
static_assert(offsetof(CPitchingTotals, m_era) == 0xd0);
static_assert(offsetof(CPitchingTotals, m_inningsPerStart) == 0xd8);

// 32 bytes of rates, 10 of 16-bit counts, 2 reserved and 20 one-byte counts make 64.
static_assert(sizeof(CPitchingLine) == 64);
static_assert(offsetof(CPitchingLine, m_oppAvg) == 0x08);
static_assert(offsetof(CPitchingLine, m_oppSlg) == 0x10);
static_assert(offsetof(CPitchingLine, m_oppObp) == 0x18);
static_assert(offsetof(CPitchingLine, m_inningsPitched) == 0x20);
static_assert(offsetof(CPitchingLine, m_hits) == 0x22);
static_assert(offsetof(CPitchingLine, m_strikeouts) == 0x24);
static_assert(offsetof(CPitchingLine, m_atBats) == 0x26);
static_assert(offsetof(CPitchingLine, m_battersFaced) == 0x28);
static_assert(offsetof(CPitchingLine, m_inningsThirds) == 0x2c);
static_assert(offsetof(CPitchingLine, m_runs) == 0x2d);
static_assert(offsetof(CPitchingLine, m_earnedRuns) == 0x2e);
static_assert(offsetof(CPitchingLine, m_walks) == 0x2f);
static_assert(offsetof(CPitchingLine, m_wins) == 0x30);
static_assert(offsetof(CPitchingLine, m_losses) == 0x31);
static_assert(offsetof(CPitchingLine, m_saves) == 0x32);
static_assert(offsetof(CPitchingLine, m_balks) == 0x33);
static_assert(offsetof(CPitchingLine, m_wildPitches) == 0x34);
static_assert(offsetof(CPitchingLine, m_hitBatsmen) == 0x35);
static_assert(offsetof(CPitchingLine, m_doubles) == 0x36);
static_assert(offsetof(CPitchingLine, m_triples) == 0x37);
static_assert(offsetof(CPitchingLine, m_homeRuns) == 0x38);
static_assert(offsetof(CPitchingLine, m_completeGames) == 0x39);
static_assert(offsetof(CPitchingLine, m_shutouts) == 0x3a);
static_assert(offsetof(CPitchingLine, m_rbiAllowed) == 0x3b);
static_assert(offsetof(CPitchingLine, m_sacrificeHits) == 0x3c);
static_assert(offsetof(CPitchingLine, m_sacrificeFlies) == 0x3d);
static_assert(offsetof(CPitchingLine, m_games) == 0x3e);
static_assert(offsetof(CPitchingLine, m_gamesStarted) == 0x3f);

// 16 + 14 + 5 + 5 = 40 bytes. The record holds 20 of these, 11 for the season and 9 historical, so
// a change of size here counts twenty times there.
static_assert(sizeof(CFieldingLine) == 40);
static_assert(offsetof(CFieldingLine, m_caughtStealingPct) == 0x08);
static_assert(offsetof(CFieldingLine, m_totalChances) == 0x10);
static_assert(offsetof(CFieldingLine, m_putouts) == 0x12);
static_assert(offsetof(CFieldingLine, m_assists) == 0x14);
static_assert(offsetof(CFieldingLine, m_innings) == 0x16);
static_assert(offsetof(CFieldingLine, m_inningsThirds) == 0x18);
static_assert(offsetof(CFieldingLine, m_stolenBasesAgainst) == 0x1a);
static_assert(offsetof(CFieldingLine, m_thrownOut) == 0x1c);
static_assert(offsetof(CFieldingLine, m_games) == 0x1e);
static_assert(offsetof(CFieldingLine, m_gamesStarted) == 0x1f);
static_assert(offsetof(CFieldingLine, m_errors) == 0x20);
static_assert(offsetof(CFieldingLine, m_doublePlays) == 0x21);
static_assert(offsetof(CFieldingLine, m_passedBalls) == 0x22);

static_assert(sizeof(CBattingHistoryRow) == 64);
static_assert(offsetof(CBattingHistoryRow, m_obp) == 0x08);
static_assert(offsetof(CBattingHistoryRow, m_slg) == 0x10);
static_assert(offsetof(CBattingHistoryRow, m_atBats) == 0x18);
static_assert(offsetof(CBattingHistoryRow, m_hits) == 0x1a);
static_assert(offsetof(CBattingHistoryRow, m_strikeouts) == 0x1c);
static_assert(offsetof(CBattingHistoryRow, m_year) == 0x20);
static_assert(offsetof(CBattingHistoryRow, m_totalBases) == 0x22);
static_assert(offsetof(CBattingHistoryRow, m_games) == 0x24);
static_assert(offsetof(CBattingHistoryRow, m_doubles) == 0x25);
static_assert(offsetof(CBattingHistoryRow, m_triples) == 0x26);
static_assert(offsetof(CBattingHistoryRow, m_homeRuns) == 0x27);
static_assert(offsetof(CBattingHistoryRow, m_runs) == 0x28);
static_assert(offsetof(CBattingHistoryRow, m_rbi) == 0x29);
static_assert(offsetof(CBattingHistoryRow, m_stolenBases) == 0x2a);
static_assert(offsetof(CBattingHistoryRow, m_caughtStealing) == 0x2b);
static_assert(offsetof(CBattingHistoryRow, m_walks) == 0x2c);
static_assert(offsetof(CBattingHistoryRow, m_teams) == 0x2e);
static_assert(offsetof(CBattingHistoryRow, m_award) == 0x3d);

// The year check matters most in the history rows: if the field moved, old files would show used
// rows as free or free rows as used.
static_assert(sizeof(CPitchingHistoryRow) == 48);
static_assert(offsetof(CPitchingHistoryRow, m_inningsPitched) == 0x08);
static_assert(offsetof(CPitchingHistoryRow, m_hits) == 0x0a);
static_assert(offsetof(CPitchingHistoryRow, m_strikeouts) == 0x0c);
static_assert(offsetof(CPitchingHistoryRow, m_year) == 0x0e);
static_assert(offsetof(CPitchingHistoryRow, m_inningsThirds) == 0x10);
static_assert(offsetof(CPitchingHistoryRow, m_earnedRuns) == 0x12);
static_assert(offsetof(CPitchingHistoryRow, m_walks) == 0x13);
static_assert(offsetof(CPitchingHistoryRow, m_wins) == 0x14);
static_assert(offsetof(CPitchingHistoryRow, m_losses) == 0x15);
static_assert(offsetof(CPitchingHistoryRow, m_saves) == 0x16);
static_assert(offsetof(CPitchingHistoryRow, m_completeGames) == 0x17);
static_assert(offsetof(CPitchingHistoryRow, m_shutouts) == 0x18);
static_assert(offsetof(CPitchingHistoryRow, m_games) == 0x19);
static_assert(offsetof(CPitchingHistoryRow, m_homeRuns) == 0x1a);
static_assert(offsetof(CPitchingHistoryRow, m_award) == 0x1b);
static_assert(offsetof(CPitchingHistoryRow, m_teams) == 0x1d);

// One-byte fields get no padding, so the size shows that none was added or lost. The two offsets
// pin the opponent and the last field; the order of the counts between them rests on the
// declaration alone, so don't rearrange them.
static_assert(sizeof(CGameLogBatting) == 14);
static_assert(offsetof(CGameLogBatting, m_opponent) == 8);
static_assert(offsetof(CGameLogBatting, m_playerOfGame) == 13);
static_assert(sizeof(CGameLogPitching) == 13);
static_assert(offsetof(CGameLogPitching, m_decision) == 7);
static_assert(offsetof(CGameLogPitching, m_started) == 12);
