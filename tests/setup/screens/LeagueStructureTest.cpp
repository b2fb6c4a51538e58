/*
 * Checks that clubs and divisions can be deleted, added and exchanged while everything tied to a
 * club's number moves with it. The fixture marks six clubs so that each can be recognised after
 * renumbering: record-book values, news files, season series, games and draft turns all depend on
 * the old number. After a change the tests go from new number to name to old number and compare
 * the marks. Further tests cover refusals, size limits, the playoff format and the editor screen
 * that asks for these changes. Nearly all checks read from disk, so what they see is what was
 * stored.
 */
#include "setup/LeagueStructure.h"

#include <map>
#include <string>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"
#include "gamescreens/GameScreenFixture.h"
#include "season/screens/SeasonScreenFixture.h"
#include "season/screens/StandingsPanels.h"
#include "setup/screens/EditLeagueStructureScreen.h"
#include "transactions/DraftState.h"

namespace {

// Six clubs: sub-league 0 (DH) with "East" = {Omaha, Boston} and "West" = {Denver}, sub-league 1
// (no DH) with one division {Zion, Austin, Reno}. Each club's record-book block, history and
// news files carry its name; the schedule holds games between them and a draft is pending.
const char* const kNames[7] = {"", "Omaha", "Boston", "Denver", "Zion", "Austin", "Reno"};

class LeagueStructure : public SeasonScreenTest {
protected:
    // Six clubs in two sub-leagues; SetUp then divides the first sub-league's three clubs between
    // two divisions and leaves the second as the base fixture made it.
    LeagueStructure() : SeasonScreenTest(6, 2) {}
    void SetUp() override {
        SeasonScreenTest::SetUp();
        CLeague& league = *g_league;
        CSubLeague& first = league.m_subLeagues[0];
        first.m_divisionCount = 2;
        // The old table is cleared first, so that no club number left by the base fixture stays in
        // a place SetUp does not fill.
        std::memset(first.m_teams, 0, sizeof first.m_teams);
        first.m_teams[0][0] = 1;
        first.m_teams[0][1] = 2;
        first.m_teams[1][0] = 3;
        TextToField("Central", first.m_divisionNames[1], 25);
        first.m_designatedHitter = 1;
        league.m_subLeagues[1].m_designatedHitter = 0;
        league.WriteFile();
        CRecordBook book;
        for (int n = 1; n <= 6; ++n) {
            CTeam team;
            team.ReadRecord(n);
            TextToField(kNames[n], team.m_record.m_name, sizeof team.m_record.m_name);
            TextToField("", team.m_record.m_nickname, sizeof team.m_record.m_nickname);
            team.m_record.m_winsVsTeam[n == 1 ? 2 : 1] = static_cast<uint8_t>(10 + n);
            for (int opponent = 1; opponent <= 6; ++opponent) {
                if (opponent == n) continue;
                // SeriesWins depends on both clubs, so a series filed under the wrong opponent
                // shows. Club 3 has 13 wins against club 1 and 20 + 30 + 2 = 52 against club 2.
                // The largest value is 85, which fits the byte it is stored in.
                team.m_record.WinsAgainst(opponent) = static_cast<uint8_t>(SeriesWins(n, opponent));
                team.m_record.LossesAgainst(opponent) = static_cast<uint8_t>(SeriesLosses(n, opponent));
            }
            team.WriteRecord(n);
            // The mark 100 + n tells whose block this was: after renumbering, Boston's must still
            // read 102 although Boston is then club 1.
            book.TeamEntry(n, 3)->m_value = 100 + n;
            for (const char* kind : {"this", "tnews", "tdev"}) WriteText(CString("news\\") + kind + IntToText(n) + ".txt", kNames[n]);
        }
        // A league-wide entry outside the clubs' blocks, which must come through every renumbering
        // unchanged.
        book.LeagueEntry(0, 4)->m_value = 77;
        ASSERT_TRUE(book.WriteFile());
        // A stale copy of an earlier change must not reach any club.
        WriteText("news\\this6.bak", "stale");
        // Club 6 keeps only the old copy of this file. Its text must therefore stay empty under
        // its new number and not turn into "stale".
        DeleteFileAt(LeagueFilePath("news\\tdev6.txt"));
        WriteText("news\\tdev6.bak", "stale");
        // After the slot come the game number, the home club and the visitors: game 1 is Omaha
        // against Boston. The 1 and 2 of the all-star game do not stand for clubs, so it must
        // survive even the deletion of club 1.
        season_fixture::WriteDay(5, 1, 4, 5, {{0, 1, 1, 2}, {1, 2, 4, 5}, {2, 3, 3, 6}, {3, ALL_STAR_GAME_NUMBER, 1, 2}});
        CDraftState draft;
        for (int k = 0; k < 6; ++k) draft.m_order[k] = 6 - k;   // 6, 5, 4, 3, 2, 1
        // The pick counts from 1, so 3 points at m_order[2], which holds club 4.
        draft.m_pick = 3;                                        // club 4 on the clock
        draft.m_round = 1;
        draft.m_rounds = 2;
        draft.Save();
    }

    // The season series the fixture gives the club of each old number against each other one.
    static int SeriesWins(int club, int opponent) { return opponent == (club == 1 ? 2 : 1) ? 10 + club : 20 + 10 * club + opponent; }
    // Starts at 100 so that no loss count equals a win count: wins end at 85, losses run up to 165
    // and still fit a byte.
    static int SeriesLosses(int club, int opponent) { return 100 + 10 * club + opponent; }

    void WriteText(const CString& name, const char* text) {
        FILE* file = OpenTextFile(LeagueFilePath(name), "wb");
        // An ASSERT in a helper leaves only the helper. It keeps fputs away from a null file, but
        // the calling test goes on with a failure recorded.
        ASSERT_NE(file, nullptr);
        std::fputs(text, file);
        std::fclose(file);
    }
    static std::string FileText(const CString& name) {
        // Starts empty, which is the text the checks expect for a club that has no such file.
        std::string text;
        ReadWholeFile(LeagueFilePath(name), 1 << 16, text);
        return text;
    }
    static CTeamRecord Club(int n) {
        CTeam team;
        team.ReadRecord(n);
        return team.m_record;
    }
    static std::string NameOf(int n) { return FieldToText(Club(n).m_name, 50).str(); }
    static int OldNumber(const std::string& name) {
        // Starts at 1 because kNames[0] is only a filler. A club made during the test has none of
        // these names and gets 0.
        for (int n = 1; n <= 6; ++n)
            if (name == kNames[n]) return n;
        return 0;
    }
    // The names of clubs 1..N in number order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int n = 1; n <= g_league->m_teamCount; ++n) names.push_back(NameOf(n));
        return names;
    }
    // Every club keeps what carried its old number: record-book block, files and series.
    void ExpectEachClubKeepsItsOwn() {
        CRecordBook book;
        ASSERT_TRUE(book.ReadFile());
        EXPECT_EQ(book.LeagueEntry(0, 4)->m_value, 77);
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const std::string name = NameOf(n);
            // The name is the link between old and new number. Zion, for example, was 4 and may
            // now be 6: its book entry must read 104 and this6.txt must hold "Zion". An old number
            // of 0 marks a new club, whose entries, files and series must all be empty.
            const int old = OldNumber(name);
            const CTeamRecord club = Club(n);
            EXPECT_EQ(club.m_teamNumber, n) << name;
            // Numbers run on from the first sub-league into the second, so the first one's last
            // club is enough to tell them apart.
            const int s = n <= g_league->m_subLeagues[0].m_lastTeam ? 0 : 1;
            EXPECT_EQ(club.m_subLeague, s) << name;
            EXPECT_EQ(club.m_useDh, g_league->m_subLeagues[s].m_designatedHitter) << name;
            EXPECT_EQ(book.TeamEntry(n, 3)->m_value, old == 0 ? 0 : 100 + old) << name;
            EXPECT_EQ(FileText("news\\this" + IntToText(n) + ".txt"), old == 0 ? "" : name) << name;
            EXPECT_EQ(FileText("news\\tnews" + IntToText(n) + ".txt"), old == 0 ? "" : name) << name;
            // Old club 6 is the exception: the fixture removed its file of this kind.
            EXPECT_EQ(FileText("news\\tdev" + IntToText(n) + ".txt"), old == 0 || old == 6 ? "" : name) << name;
            // The season series against each opponent, wins and losses, under its new number.
            for (int m = 1; m <= g_league->m_teamCount; ++m) {
                if (m == n) continue;
                const int opponentOld = OldNumber(NameOf(m));
                // A series exists only between two clubs that both had an old number; with a new
                // club on either side it must be 0.
                const bool both = old != 0 && opponentOld != 0;
                EXPECT_EQ(club.WinsAgainst(m), both ? SeriesWins(old, opponentOld) : 0) << name << " v " << NameOf(m);
                EXPECT_EQ(club.LossesAgainst(m), both ? SeriesLosses(old, opponentOld) : 0) << name << " v " << NameOf(m);
            }
        }
    }
    // The games of day 5 as "home-away" by name, in slot order, then the all-star slot's game.
    static std::vector<std::string> Games() {
        CScheduleDay day;
        day.Read(5);
        std::vector<std::string> games;
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            if (slot.m_gameNumber == 0) continue;
            // Tested before the clubs are looked up, since the numbers in this slot are not club
            // numbers.
            if (slot.m_gameNumber == ALL_STAR_GAME_NUMBER)
                games.push_back("all-star");
            else
                games.push_back(NameOf(slot.m_homeTeam) + "-" + NameOf(slot.m_awayTeam));
        }
        return games;
    }
    static std::vector<std::string> DraftOrder() {
        CDraftState draft;
        draft.Load();
        std::vector<std::string> order;
        // The order ends at the first 0 or at the end of the table, whichever comes first, so it
        // follows clubs being added or deleted.
        for (int k = 0; k < kDraftOrderEntries && draft.m_order[k] != 0; ++k) order.push_back(NameOf(draft.m_order[k]));
        order.push_back("on the clock: " + NameOf(draft.m_order[draft.m_pick - 1]));
        return order;
    }
};

using Strings = std::vector<std::string>;

TEST_F(LeagueStructure, TheFirstRebuildNumbersTheClubsByDivisionAndNameAndEachKeepsItsOwn) {
    CLeagueStructure structure;
    structure.RebuildStructure(6);
    // Clubs are numbered division by division and by name within each. East was Omaha, Boston and
    // becomes Boston, Omaha; Denver keeps 3; Zion, Austin, Reno become Austin, Reno, Zion.
    EXPECT_EQ(Names(), (Strings{"Boston", "Omaha", "Denver", "Austin", "Reno", "Zion"}));
    ExpectEachClubKeepsItsOwn();
    const CSubLeague* subs = g_league->m_subLeagues;
    EXPECT_EQ(subs[0].m_firstTeam, 1);
    EXPECT_EQ(subs[0].m_lastTeam, 3);
    EXPECT_EQ(subs[1].m_firstTeam, 4);
    EXPECT_EQ(subs[1].m_lastTeam, 6);
    EXPECT_EQ(subs[0].m_teams[1][0], 3);
    EXPECT_EQ(subs[1].m_teams[0][2], 6);
    // The games are the same by name, with home and visitors unchanged; only the numbers stored in
    // the slots were replaced.
    EXPECT_EQ(Games(), (Strings{"Omaha-Boston", "Zion-Austin", "Denver-Reno", "all-star"}));
    EXPECT_EQ(DraftOrder(), (Strings{"Reno", "Austin", "Zion", "Denver", "Boston", "Omaha", "on the clock: Zion"}));
    // The season series follow the opponents' numbers: Omaha (now 2) beat Boston (now 1) 11 times.
    EXPECT_EQ(Club(2).WinsAgainst(1), 11);
    // The other side of the same series: Boston was club 2, so its wins against Omaha are 10 + 2 =
    // 12.
    EXPECT_EQ(Club(1).WinsAgainst(2), 12);
}

// The meaning of a and b depends on the kind: the club to delete, a sub-league and one of its
// divisions for a new club, or the two clubs to exchange. Club numbers are the fixture's, before
// any sorting, so 4 is Zion.
struct CChangeCase {
    const char* name;
    int kind;   // 0 delete, 1 add, 2 exchange
    int a;
    int b;
    Strings clubs;
    Strings games;
    Strings draft;
};

// Deleting a club drops its games and its place in the draft; if it was on the clock, the next in
// order takes over, here Denver after Zion. A new club is sorted into its division by name but
// drafts last. An exchange swaps the divisions of two clubs, while their games and draft turns
// stay with them.
const CChangeCase kChanges[] = {
    {"DeleteTheClubOnTheClock", 0, 4, 0, {"Boston", "Omaha", "Denver", "Austin", "Reno"},
     {"Omaha-Boston", "Denver-Reno", "all-star"},
     {"Reno", "Austin", "Denver", "Boston", "Omaha", "on the clock: Denver"}},
    {"DeleteTheFirstClub", 0, 1, 0, {"Boston", "Denver", "Austin", "Reno", "Zion"},
     {"Zion-Austin", "Denver-Reno", "all-star"},
     {"Reno", "Austin", "Zion", "Denver", "Boston", "on the clock: Zion"}},
    {"AddToTheSecondSubLeague", 1, 1, 0, {"Boston", "Omaha", "Denver", "Austin", "New Team", "Reno", "Zion"},
     {"Omaha-Boston", "Zion-Austin", "Denver-Reno", "all-star"},
     {"Reno", "Austin", "Zion", "Denver", "Boston", "Omaha", "New Team", "on the clock: Zion"}},
    {"AddToTheSecondDivision", 1, 0, 1, {"Boston", "Omaha", "Denver", "New Team", "Austin", "Reno", "Zion"},
     {"Omaha-Boston", "Zion-Austin", "Denver-Reno", "all-star"},
     {"Reno", "Austin", "Zion", "Denver", "Boston", "Omaha", "New Team", "on the clock: Zion"}},
    {"ExchangeAcrossSubLeagues", 2, 2, 4, {"Omaha", "Zion", "Denver", "Austin", "Boston", "Reno"},
     {"Omaha-Boston", "Zion-Austin", "Denver-Reno", "all-star"},
     {"Reno", "Austin", "Zion", "Denver", "Boston", "Omaha", "on the clock: Zion"}},
};

class LeagueStructureChange : public LeagueStructure, public ::testing::WithParamInterface<CChangeCase> {};

TEST_P(LeagueStructureChange, RenumbersTheClubsAndMovesTheirBooksFilesGamesAndDraftTurns) {
    const CChangeCase& c = GetParam();
    CLeagueStructure structure;
    int released = 0;
    {
        CLeagueSave save;
        // Starts as a refusal, so a case whose kind matches none of the branches fails instead of
        // passing untested.
        StructureChange change = StructureChange::NoSuchTeam;
        if (c.kind == 0) {
            CTeam gone;
            gone.ReadRecord(c.a);
            // The players are counted before the deletion, because afterwards the number belongs
            // to another club.
            gone.BuildOrganisationList();
            released = gone.m_players.GetSize();
            change = structure.DeleteTeam(c.a);
        }
        if (c.kind == 1) change = structure.AddTeam(c.a, c.b);
        if (c.kind == 2) change = structure.ExchangeTeams(c.a, c.b);
        EXPECT_EQ(change, StructureChange::Done);
    }
    // Each division sorted by name (the first rebuild sorts the fixture's own order too).
    EXPECT_EQ(Names(), c.clubs);
    EXPECT_EQ(g_league->m_teamCount, static_cast<int>(c.clubs.size()));
    ExpectEachClubKeepsItsOwn();
    EXPECT_EQ(Games(), c.games);
    EXPECT_EQ(DraftOrder(), c.draft);
    if (c.kind == 0) {
        int unsignedPlayers = 0;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayer* p = g_players.GetItem<CPlayer>(i);
            if (p->m_unsigned) ++unsignedPlayers;
        }
        // Exactly the deleted club's players may be unsigned: a smaller count means some were
        // kept, a larger one that another club lost players.
        EXPECT_EQ(unsignedPlayers, released);
        CPlayer reread;
        // Players are numbered club by club, so this is the first player of old club a; for club 1
        // it is player 1. The record is read from disk to see that the release was stored with its
        // salary cleared.
        reread.ReadRecord(1 + (c.a - 1) * game_fixture::kPlayersPerTeam);
        EXPECT_EQ(reread.m_unsigned, 1);
        EXPECT_EQ(reread.m_contract.m_salary, 0);
    }
    if (c.kind == 1) {
        for (int n = 1; n <= g_league->m_teamCount; ++n)
            if (NameOf(n) == "New Team") {
                EXPECT_EQ(Club(n).m_homePark, 31);
                EXPECT_EQ(Club(n).m_rosterSlots[0], 0);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeagueStructureChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<CChangeCase>& info) { return std::string(info.param.name); });

TEST_F(LeagueStructure, RefusalsAndUnknownAnswersChangeNothing) {
    CLeagueStructure structure;
    EXPECT_EQ(structure.DeleteTeam(99999), StructureChange::NoSuchTeam);
    EXPECT_EQ(structure.DeleteTeam(0), StructureChange::NoSuchTeam);
    EXPECT_EQ(structure.ExchangeTeams(1, 99999), StructureChange::NoSuchTeam);
    EXPECT_EQ(structure.AddTeam(9998, 9), StructureChange::NoSuchDivision);   // a closed chooser's 99989 / 10
    EXPECT_EQ(structure.AddTeam(1, 1), StructureChange::NoSuchDivision);      // sub-league 1 has one division
    // The first sub-league has divisions 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(structure.DeleteDivision(0, 2), StructureChange::NoSuchDivision);
    EXPECT_EQ(g_league->m_teamCount, 6);
    // A rebuild would have put Boston first. Omaha still being number 1 shows that the refusals
    // did not even start the sorting.
    EXPECT_EQ(NameOf(1), "Omaha");
    EXPECT_EQ(FileText("news\\this1.txt"), "Omaha");

    // Central holds Denver and nine new clubs, then it is full.
    for (int k = 0; k < 9; ++k) ASSERT_EQ(structure.AddTeam(0, 1), StructureChange::Done);
    EXPECT_EQ(structure.AddTeam(0, 1), StructureChange::DivisionFull);
    // Six clubs and nine new ones; the refused tenth is not counted.
    EXPECT_EQ(g_league->m_teamCount, 15);
}

TEST_F(LeagueStructure, TheFortyFirstClubIsRefused) {
    CLeagueStructure structure;
    // Fill every place of both sub-leagues' three divisions up to 40 clubs.
    for (int s = 0; s < 2; ++s)
        while (g_league->m_subLeagues[s].m_divisionCount < 3) ASSERT_EQ(structure.AddDivision(s), StructureChange::Done);
    int added = 0;
    for (int s = 0; s < 2 && g_league->m_teamCount < 40; ++s)
        for (int d = 0; d < 3 && g_league->m_teamCount < 40; ++d)
            while (structure.m_divisionTeams[s][d].GetSize() < 10 && g_league->m_teamCount < 40) {
                ASSERT_EQ(structure.AddTeam(s, d), StructureChange::Done);
                ++added;
            }
    EXPECT_EQ(added, 34);
    // The loop filled 8 places in the first division, then 9, 10 and 7, together 34. The last two
    // divisions are still empty, so it is the league's limit of 40 that refuses this club and not
    // a full division.
    EXPECT_EQ(structure.AddTeam(1, 2), StructureChange::TooManyTeams);
    EXPECT_EQ(g_league->m_teamCount, 40);
    EXPECT_EQ(g_league->m_subLeagues[1].m_lastTeam, 40);
}

TEST_F(LeagueStructure, DivisionsAreAddedAndDeletedWithTheirGapClosedAndThePlayoffsFollowing) {
    CLeagueStructure structure;
    EXPECT_EQ(structure.AddDivision(1), StructureChange::Done);
    // A reference into the live league, so the checks after each later change see its current
    // state.
    const CSubLeague& second = g_league->m_subLeagues[1];
    EXPECT_EQ(second.m_divisionCount, 2);
    EXPECT_EQ(FieldToText(second.m_divisionNames[1], 25), "New Division");
    EXPECT_EQ(g_league->m_playoffRounds, 2);   // two sub-leagues of two divisions
    EXPECT_EQ(g_league->m_bestOf[1], 7);
    EXPECT_EQ(FieldToText(g_league->m_roundNames[0], 25), "League Series");

    // The empty new division goes without a club leaving.
    EXPECT_EQ(structure.DeleteDivision(1, 1), StructureChange::Done);
    EXPECT_EQ(g_league->m_teamCount, 6);
    EXPECT_EQ(second.m_divisionCount, 1);
    // With two divisions on one side and one on the other, a single playoff round remains.
    EXPECT_EQ(g_league->m_playoffRounds, 1);

    // East goes with Omaha and Boston; Central moves up into its place.
    EXPECT_EQ(structure.DeleteDivision(0, 0), StructureChange::Done);
    const CSubLeague& first = g_league->m_subLeagues[0];
    EXPECT_EQ(first.m_divisionCount, 1);
    EXPECT_EQ(FieldToText(first.m_divisionNames[0], 25), "Central");
    // The place left behind must be emptied, or the moved name would stand there twice.
    EXPECT_EQ(FieldToText(first.m_divisionNames[1], 25), "");
    EXPECT_EQ(Names(), (Strings{"Denver", "Austin", "Reno", "Zion"}));
    ExpectEachClubKeepsItsOwn();
    // The game between Omaha and Boston goes with them, while the others keep their order.
    EXPECT_EQ(Games(), (Strings{"Zion-Austin", "Denver-Reno", "all-star"}));
}

// A league folder without a club is one no load takes: the last club, and a division holding
// every club left, are never deleted; an empty division still goes.
TEST_F(LeagueStructure, TheLastClubsAreNeverDeleted) {
    CLeagueStructure structure;
    EXPECT_EQ(structure.DeleteDivision(1, 0), StructureChange::Done);   // Zion, Austin, Reno
    EXPECT_EQ(structure.DeleteDivision(0, 1), StructureChange::Done);   // Denver
    // Asks without changing anything; the answer must be the one DeleteDivision then gives.
    EXPECT_EQ(structure.MayDeleteDivision(0, 0), StructureChange::LastTeams);
    EXPECT_EQ(structure.DeleteDivision(0, 0), StructureChange::LastTeams);
    EXPECT_EQ(Names(), (Strings{"Boston", "Omaha"}));
    // Number 1 is Boston after the sorting. Its deletion makes Omaha number 1, so the next two
    // calls ask about Omaha.
    EXPECT_EQ(structure.DeleteTeam(1), StructureChange::Done);
    EXPECT_EQ(structure.MayDeleteTeam(1), StructureChange::LastTeams);
    EXPECT_EQ(structure.DeleteTeam(1), StructureChange::LastTeams);
    // An unknown number is reported as such even when only one club is left.
    EXPECT_EQ(structure.MayDeleteTeam(2), StructureChange::NoSuchTeam);
    EXPECT_EQ(g_league->m_teamCount, 1);
    EXPECT_EQ(Names(), (Strings{"Omaha"}));
    ASSERT_EQ(structure.AddDivision(0), StructureChange::Done);
    // The rule is about clubs: this division holds none, so it may go although the league is down
    // to its last club.
    EXPECT_EQ(structure.DeleteDivision(0, 1), StructureChange::Done);
    EXPECT_EQ(g_league->m_teamCount, 1);
}

TEST_F(LeagueStructure, OneSubLeagueTakesItsPlayoffsFromItsOwnDivisions) {
    // The league is changed directly and not through CLeagueStructure, so the playoff format has
    // to be asked for explicitly.
    g_league->m_subLeagueCount = 1;
    g_league->m_subLeagues[1].m_divisionCount = 0;
    CLeagueStructure structure;
    structure.SetPlayoffFormat();
    EXPECT_EQ(g_league->m_playoffRounds, 1);   // one sub-league of two divisions
    EXPECT_EQ(g_league->m_bestOf[0], 7);
    EXPECT_EQ(structure.AddDivision(0), StructureChange::Done);
    EXPECT_EQ(g_league->m_playoffRounds, 2);
    // Going from two to three divisions adds a round, and the first round's entry changes from 7
    // to 0.
    EXPECT_EQ(g_league->m_bestOf[0], 0);
    // Three divisions are the most a sub-league can have, so a fourth is refused.
    EXPECT_EQ(structure.AddDivision(0), StructureChange::TooManyDivisions);
}

class EditLeagueStructure : public LeagueStructure {};

TEST_F(EditLeagueStructure, DrawsEachSubLeaguesDivisionsFromTheLastAndAClosedChooserChangesNothing) {
    CEditLeagueStructureScreen screen;
    g_league->m_subLeagues[0].m_divisionCount = 2;
    {
        CTeam team;
        team.ReadRecord(3);
        team.m_record.m_wins = 12;
        team.m_record.m_losses = 9;
        team.m_record.m_winPct = 12.0 / 21;
        team.m_record.m_gamesBehind = 3.0;
        // A negative streak counts losses, so -2 is drawn as "L2"; the 3.0 games behind appear as
        // a plain "3".
        team.m_record.m_streak = -2;
        TextToField("Peaks", team.m_record.m_nickname, 50);
        team.WriteRecord(3);
    }
    m_texts.clear();
    screen.Draw();
    const CDrawnText* central = Text("Central");
    const CDrawnText* east = Text("East");
    ASSERT_TRUE(central && east);
    EXPECT_EQ(central->m_y, 110);   // the last division first
    EXPECT_EQ(east->m_y, 161);      // 80 + 40 + 21 (Denver) + 30 - 10
    EXPECT_TRUE(Drew("LEAGUE Fixture League"));
    const CDrawnText* peaks = Text("Peaks");
    ASSERT_TRUE(peaks);
    EXPECT_EQ(peaks->m_x, 35);
    EXPECT_EQ(peaks->m_y, 141);
    EXPECT_TRUE(Drew(PanelWinPctText(12.0 / 21)));
    EXPECT_TRUE(Drew("3"));
    EXPECT_TRUE(Drew("L2"));
    EXPECT_TRUE(Drew("Omaha"));   // no nickname: the name

    // The four commands that open a chooser; 4 asks for a number instead and is tested further
    // below.
    for (int command : {1, 2, 3, 5}) {
        Headless::QueueClose();
        screen.HandleCommand(command);
    }
    EXPECT_EQ(g_league->m_teamCount, 6);
    // Omaha keeps number 1 and its file, so a closed chooser did not cause a rebuild either, which
    // would have sorted Boston first.
    EXPECT_EQ(NameOf(1), "Omaha");
    EXPECT_EQ(FileText("news\\this1.txt"), "Omaha");
}

TEST_F(EditLeagueStructure, TheClickedAddDivisionAsksForTheSubLeagueAndBackLeaves) {
    CEditLeagueStructureScreen screen;
    screen.Draw();
    ClickAt(525, 585);   // "Add Division"
    Headless::QueueText("2");
    Headless::QueueKey(VK_RETURN);
    ClickAt(770, 585);   // "Back"
    screen.Run();
    // The first sub-league had two divisions from the start; only the second grew, from one to
    // two.
    EXPECT_EQ(g_league->m_subLeagues[0].m_divisionCount, 2);
    EXPECT_EQ(g_league->m_subLeagues[1].m_divisionCount, 2);
    EXPECT_TRUE(Drew("New Division"));
    // Events were still left when the loop ended, so it was "Back" that ended it and not an empty
    // script.
    EXPECT_FALSE(Headless::RanDry());
}

// The editor says why the last club stays, before asking anything.
TEST_F(EditLeagueStructure, TheLastClubIsRefusedWithABox) {
    {
        // Works in its own block, so this object is gone before the screen is made.
        CLeagueStructure structure;
        ASSERT_EQ(structure.DeleteDivision(1, 0), StructureChange::Done);
        ASSERT_EQ(structure.DeleteDivision(0, 1), StructureChange::Done);
        ASSERT_EQ(structure.DeleteTeam(1), StructureChange::Done);   // East keeps Omaha alone
    }
    CEditLeagueStructureScreen screen;
    screen.Draw();
    for (int command : {1, 5}) {   // "Delete Team", "Delete Division"
        Headless::QueueKey(VK_RETURN);   // the chooser's only club or division
        Headless::QueueKey(VK_RETURN);   // the box
        // Emptied for each command, or the box of the first would also satisfy the check of the
        // second.
        m_texts.clear();
        screen.HandleCommand(command);
        EXPECT_TRUE(Drew("A league needs at least one team !")) << command;
        EXPECT_EQ(g_league->m_teamCount, 1) << command;
    }
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(EditLeagueStructure, AddDivisionTakesOnlyOneOrTwo) {
    CEditLeagueStructureScreen screen;
    screen.Draw();
    // "1x" must be refused as a whole and not read as 1, and an empty answer does not fall back on
    // either sub-league.
    for (const char* answer : {"3", "0", "1x", ""}) {
        Headless::QueueText(answer);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_RETURN);   // the message's OK
        m_texts.clear();
        screen.HandleCommand(4);
        EXPECT_EQ(g_league->m_subLeagues[0].m_divisionCount, 2) << answer;
        EXPECT_EQ(g_league->m_subLeagues[1].m_divisionCount, 1) << answer;
        EXPECT_TRUE(Drew("Choose a league")) << answer;
        EXPECT_TRUE(Drew("from 1 to 2 !")) << answer;
    }
    EXPECT_FALSE(Headless::RanDry());
    Headless::QueueText("2");
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(4);
    EXPECT_EQ(g_league->m_subLeagues[1].m_divisionCount, 2);
    EXPECT_TRUE(Drew("New Division"));
    // Takes the second sub-league from two divisions to three, the limit, so that the next try has
    // to end in the box.
    Headless::QueueText("2");
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(4);
    Headless::QueueText("2");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);   // the box
    m_texts.clear();
    screen.HandleCommand(4);
    EXPECT_TRUE(Drew("League has already 3 divisions."));
}

}  // namespace
