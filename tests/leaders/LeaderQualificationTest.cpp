/*
 * Checks the rule that decides whether a player may appear on a leader board, one call to
 * IsQualified per table row. A row gives the board choice, the club's games, the calendar and the
 * player's totals. The loop copies them into a league that g_league points to, a settings object,
 * a list built from it and a new player, then compares the answer with the row's last value. No
 * leaders file is written, so a failure here lies in the rule and not in the layout of a board.
 */
#include <gtest/gtest.h>

#include "leaders/LeaderList.h"
#include "model/League.h"

namespace {

// One player, the board chosen, the club's games and the calendar.
struct CQualifyCase {
    // Handed to SCOPED_TRACE, so it is the text that identifies a failing row.
    const char* what;
    // In the rows, mode 0 drops the minimum but keeps the position filter, mode 1 applies the
    // minimum, and mode 2 asks pitchers for relief innings while batting boards treat it like mode
    // 1. Position 0 filters nobody out.
    int kind, group, board, mode, position;
    // Base of most minimums: 10 games x 3.1 gives 31.0, which plate appearances must exceed, while
    // innings need only reach the 10 games.
    int teamGames;
    // Picks the split within a group. In the weekly and monthly group 0 is this week, 1 last week,
    // 2 April, 3 May and so on to 7 for September/October.
    int section;
    // Weekday 1 is Monday. A current week or month is measured by days instead of club games:
    // Wednesday gives 3 x 3.1 = 9.3, and June 13 gives 13 x 3.1 = 40.3, so 40 fails and 41 passes.
    int weekday, month, dayOfMonth;
    // The player: own position, plate appearances (season, split), innings (season, starter,
    // split), games and chances at the chosen position.
    int playerPosition;
    // Kept apart so that a row shows which total a board reads: the row against left-handers has
    // pa 0 and passes on splitPa 11, above 10.23.
    int pa, splitPa;
    // Relief innings are the season's less the starter's: 10 - 6 = 4 misses 0.33 x 13 = 4.29, and
    // 11 - 6 = 5 reaches it.
    int innings, starterInnings, splitInnings;
    // On the fielding percentage board a pitcher is judged by chances and a shortstop by games, so
    // 6 games with 99 chances still fail at short.
    int fieldGames, fieldChances;
    bool qualified;
};

// The values are matched to the fields by order alone. Nearly all are ints, so a field added in
// the middle of the struct shifts every later number without a compile error; extend each row at
// the same time. Many rows come in pairs on either side of a limit, which catches a changed factor
// as well as a strict comparison turned into an inclusive one.
constexpr CQualifyCase CASES[] = {
    {"T 10: 31 plate appearances are not above 31.0", 0, 0, 0, 1, 0, 10, 0, 2, 6, 13, 6, 31, 0, 0, 0, 0, 0, 0, false},
    {"T 10: 32 plate appearances are", 0, 0, 0, 1, 0, 10, 0, 2, 6, 13, 6, 32, 0, 0, 0, 0, 0, 0, true},
    {"T 0: a batter needs one plate appearance", 0, 0, 0, 1, 0, 0, 0, 2, 6, 13, 6, 0, 0, 0, 0, 0, 0, 0, false},
    {"T 0: one is enough", 0, 0, 0, 1, 0, 0, 0, 2, 6, 13, 6, 1, 0, 0, 0, 0, 0, 0, true},
    {"T 0: no innings reach no games", 1, 0, 0, 1, 0, 0, 0, 2, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"T 0: no relief innings reach a third of none", 1, 1, 5, 2, 0, 0, 0, 2, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"OBP keeps the minimum", 0, 1, 4, 1, 0, 10, 0, 2, 6, 13, 6, 31, 0, 0, 0, 0, 0, 0, false},
    {"total average has none", 0, 1, 8, 1, 0, 10, 0, 2, 6, 13, 6, 0, 0, 0, 0, 0, 0, 0, true},
    {"a mode 2 kept from pitching asks for the minimum", 0, 0, 0, 2, 0, 10, 0, 2, 6, 13, 6, 31, 0, 0, 0, 0, 0, 0, false},
    {"ALL lists every batter", 0, 0, 0, 0, 0, 10, 0, 2, 6, 13, 6, 0, 0, 0, 0, 0, 0, 0, true},
    {"ALL still filters by position", 0, 0, 3, 0, 6, 10, 0, 2, 6, 13, 5, 99, 0, 0, 0, 0, 0, 0, false},
    {"pitching boards ignore the position", 1, 0, 3, 0, 6, 10, 0, 2, 6, 13, 2, 0, 0, 0, 0, 0, 0, 0, true},
    {"vs LHP: a third of 3.1 a game", 0, 2, 0, 1, 0, 10, 0, 2, 6, 13, 6, 0, 10, 0, 0, 0, 0, 0, false},
    {"vs LHP: above 10.23", 0, 2, 0, 1, 0, 10, 0, 2, 6, 13, 6, 0, 11, 0, 0, 0, 0, 0, true},
    {"vs RHP: above 20.46", 0, 2, 12, 1, 0, 10, 1, 2, 6, 13, 6, 0, 20, 0, 0, 0, 0, 0, false},
    {"Wednesday's week: 9 are not above 9.3", 0, 3, 0, 1, 0, 10, 0, 3, 6, 13, 6, 0, 9, 0, 0, 0, 0, 0, false},
    {"Wednesday's week: 10 are", 0, 3, 0, 1, 0, 10, 0, 3, 6, 13, 6, 0, 10, 0, 0, 0, 0, 0, true},
    {"last week: 18 are not above 18.6", 0, 3, 13, 1, 0, 10, 1, 3, 6, 13, 6, 0, 18, 0, 0, 0, 0, 0, false},
    {"last week: 19 are", 0, 3, 13, 1, 0, 10, 1, 3, 6, 13, 6, 0, 19, 0, 0, 0, 0, 0, true},
    {"June: finished April needs 87", 0, 3, 0, 1, 0, 10, 2, 3, 6, 13, 6, 0, 86, 0, 0, 0, 0, 0, false},
    {"June: finished May with 87", 0, 3, 0, 1, 0, 10, 3, 3, 6, 13, 6, 0, 87, 0, 0, 0, 0, 0, true},
    {"June: the current month above 13 x 3.1", 0, 3, 0, 1, 0, 10, 4, 3, 6, 13, 6, 0, 40, 0, 0, 0, 0, 0, false},
    {"June: 41 in the current month", 0, 3, 0, 1, 0, 10, 4, 3, 6, 13, 6, 0, 41, 0, 0, 0, 0, 0, true},
    {"October: September/October is finished", 0, 3, 0, 1, 0, 10, 7, 3, 10, 1, 6, 0, 87, 0, 0, 0, 0, 0, true},
    {"home/road: above T x 0.5 x 3.1", 0, 4, 0, 1, 0, 10, 1, 3, 6, 13, 6, 0, 15, 0, 0, 0, 0, 0, false},
    {"close and late: above T x 0.31, no 3.1", 0, 5, 0, 1, 0, 10, 0, 3, 6, 13, 6, 0, 4, 0, 0, 0, 0, 0, true},
    {"close and late: 3 are not above 3.1", 0, 5, 0, 1, 0, 10, 0, 3, 6, 13, 6, 0, 3, 0, 0, 0, 0, 0, false},
    {"scoring position: 6 are not above 6.2", 0, 5, 13, 1, 0, 10, 1, 3, 6, 13, 6, 0, 6, 0, 0, 0, 0, 0, false},
    {"scoring position: 7 are", 0, 5, 13, 1, 0, 10, 1, 3, 6, 13, 6, 0, 7, 0, 0, 0, 0, 0, true},
    {"pinch hitting: above T x 0.15", 0, 6, 0, 1, 0, 10, 0, 3, 6, 13, 6, 0, 2, 0, 0, 0, 0, 0, true},
    {"ERA: innings reach the club's games", 1, 0, 0, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 10, 0, 0, 0, 0, true},
    {"ERA: 9 innings fall short of 10 games", 1, 0, 0, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 9, 0, 0, 0, 0, false},
    {"wins take every starter", 1, 0, 3, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"relievers: 4 relief innings are not 0.33 x 13", 1, 0, 3, 2, 0, 13, 0, 3, 6, 13, 1, 0, 0, 10, 6, 0, 0, 0, false},
    {"relievers: 5 relief innings are", 1, 0, 3, 2, 0, 13, 0, 3, 6, 13, 1, 0, 0, 11, 6, 0, 0, 0, true},
    {"Overall 3 rates ask for innings", 1, 2, 15, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 9, 0, 0, 0, 0, false},
    {"Overall 3 counts do not", 1, 2, 4, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"vs LHB/RHB OBP reads the season's innings", 1, 3, 9, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 9, 0, 50, 0, 0, false},
    {"Monday's week: every pitcher passes ERA", 1, 4, 0, 1, 0, 10, 0, 1, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"Wednesday's week: 2 innings", 1, 4, 0, 1, 0, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 1, 0, 0, false},
    {"last week: 6 innings", 1, 4, 0, 1, 0, 10, 1, 3, 6, 13, 1, 0, 0, 0, 0, 6, 0, 0, true},
    {"a finished month: 25 innings", 1, 4, 0, 1, 0, 10, 2, 3, 6, 13, 1, 0, 0, 0, 0, 24, 0, 0, false},
    {"relievers weekly: a starter's relief innings fall below zero", 1, 4, 0, 2, 0, 10, 1, 3, 6, 13, 1, 0, 0, 40,
     30, 5, 0, 0, false},
    {"home games: split innings reach the home games", 1, 5, 0, 1, 0, 7, 0, 3, 6, 13, 1, 0, 0, 0, 0, 7, 0, 0, true},
    {"streaks take every pitcher", 1, 6, 0, 2, 0, 10, 0, 3, 6, 13, 6, 0, 0, 0, 0, 0, 0, 0, true},
    {"fielding: no game at the position", 2, 0, 0, 1, 1, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 0, 0, false},
    {"fielding: one game is enough on putouts", 2, 0, 2, 1, 1, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 1, 0, true},
    {"PCT of a pitcher: chances above 0.19 x T", 2, 0, 7, 1, 1, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 1, 2, true},
    {"PCT of a pitcher: 1 chance is not", 2, 0, 7, 1, 1, 10, 0, 3, 6, 13, 1, 0, 0, 0, 0, 0, 9, 1, false},
    {"PCT of a shortstop: 7 games above 6.2", 2, 0, 7, 1, 6, 10, 0, 3, 6, 13, 6, 0, 0, 0, 0, 0, 7, 0, true},
    {"PCT of a shortstop: 6 games are not", 2, 0, 7, 1, 6, 10, 0, 3, 6, 13, 6, 0, 0, 0, 0, 0, 6, 99, false},
    {"fielding: a third baseman is not on the shortstop's board", 2, 0, 0, 0, 6, 10, 0, 3, 6, 13, 5, 0, 0, 0, 0,
     0, 9, 9, false},
};

TEST(LeaderQualification, FollowsTheRulesInOrder) {
    CLeague league;
    CLeague* saved = g_league;
    // The calendar reaches the rule through this global, so it must point to the local league
    // before the first list is built.
    g_league = &league;
    for (const CQualifyCase& c : CASES) {
        SCOPED_TRACE(c.what);
        // One league serves all rows, so each row sets all three calendar fields and nothing
        // carries over from the row before.
        league.m_weekday = static_cast<int16_t>(c.weekday);
        league.m_month = static_cast<int16_t>(c.month);
        league.m_dayOfMonth = static_cast<int16_t>(c.dayOfMonth);
        // Fields not assigned below, such as the league choice and the row count, keep their
        // defaults because no row varies them.
        CLeaderSettings settings;
        settings.m_kind = c.kind;
        settings.m_group = c.group;
        settings.m_board = c.board;
        settings.m_qualifyMode = c.mode;
        settings.m_position = c.position;
        CLeaderList lists(settings);
        // Set directly on the list, after construction, so that no club record has to supply the
        // games.
        lists.m_teamGamesPlayed = c.teamGames;
        lists.m_splitIndex = c.section;
        // A new player for each row, so totals from an earlier row cannot qualify him.
        CPlayer player;
        player.m_position = static_cast<int16_t>(c.playerPosition);
        player.m_batSeason.m_plateAppearances = static_cast<uint16_t>(c.pa);
        // Split totals go into the scratch line, whichever section the row names; the section only
        // changes the minimum they are held against.
        player.m_batScratch.m_plateAppearances = static_cast<uint16_t>(c.splitPa);
        player.m_pitSeason.m_inningsPitched = static_cast<uint16_t>(c.innings);
        player.m_pitSeason.m_starterInnings = static_cast<uint16_t>(c.starterInnings);
        player.m_pitScratch.m_inningsPitched = static_cast<uint16_t>(c.splitInnings);
        // The position doubles as the index into the fielding lines, so a row's position must stay
        // within that array even on batting and pitching boards. The cast leaves room for at most
        // 255 games.
        player.m_fielding[c.position].m_games = static_cast<uint8_t>(c.fieldGames);
        player.m_fielding[c.position].m_totalChances = static_cast<uint16_t>(c.fieldChances);
        // EXPECT lets the remaining rows run after a mismatch. An ASSERT would return from the
        // test here and skip the restore of g_league.
        EXPECT_EQ(lists.IsQualified(player), c.qualified);
    }
    // The local league dies with this test, so the old pointer has to be back before any other
    // test reads g_league.
    g_league = saved;
}

}  // namespace
