/*
 * Imports a crafted game from the exchange file and checks which entries of the record book it
 * takes and which lines it adds to the league's and the clubs' news. A case first changes the book
 * and the exchange data; Run then writes both to disk beside a schedule day, imports the game, and
 * hands the case a book read afresh from disk. The exchange bytes are shared by the cases of a
 * test, so Run puts back the cleared snapshot before a case touches them. The last test builds its
 * cases from a table of counted entries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gameimport/screens/ImportFixture.h"
#include "gamestats/PlayRecordEntries.h"
#include "records/RecordBook.h"

namespace {

class ImportedRecords : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        ClearBoxLines();
        // Taken after the clearing, so the copy that Run restores has the cleared lines and not
        // the ones the base fixture built.
        m_cleared = m_exchange;
    }

    // One import of the crafted game into the book as the case set it; the book as it was left.
    struct CCase {
        // Borrowed, so the text must outlive the call of Run: the literals do, and the
        // table-driven test keeps its string in a local around the call.
        const char* m_name;
        // Called after the exchange bytes are restored and before anything is written, so it may
        // change both the book and the exchange; a change made earlier would be overwritten.
        std::function<void(CRecordBook& book)> m_setUp;
        std::function<void(const CRecordBook& book)> m_check;
    };
    // A failed ASSERT leaves only this function and not the test, so the loop that calls it goes
    // on with the next case; the trace names the case in the failure message.
    void Run(const CCase& c) {
        SCOPED_TRACE(c.m_name);
        // Must come before m_setUp: the four hits of one case would otherwise still stand in the
        // box line of the next.
        m_exchange = m_cleared;
        auto book = std::make_unique<CRecordBook>();
        c.m_setUp(*book);
        ASSERT_TRUE(book->WriteFile());
        WriteExchange();
        CScheduleDay day;
        // This slot holds the game to be imported and has to agree with the kGame passed to the
        // import below.
        day.m_record.m_slots[0] = Slot(kGame, 1, 2);
        day.m_record.m_slots[1] = Slot(18, 2, 1);   // the day stays open
        day.Write(kDay);
        // Without a fresh folder a line announced in an earlier case could satisfy an InNews
        // check, or break a check that a text is absent.
        std::filesystem::remove_all(LeagueFolder() / "news");
        std::filesystem::create_directory(LeagueFolder() / "news");
        ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
        // A second book, read from the file, shows what the import saved; the first one still
        // holds the values from before it.
        auto after = std::make_unique<CRecordBook>();
        ASSERT_TRUE(after->ReadFile());
        c.m_check(*after);
    }

    // Sets only the value and the holder's id. Name, club and date are left as they are, so a
    // check of those fields shows that the import wrote them.
    static void Hold(CRecordEntry* entry, int value, int holder) {
        entry->m_value = value;
        entry->m_playerId = holder;
    }
    void Innings(int innings) {
        Change<CGameResultBlock>(ResultAt(), [&](CGameResultBlock& r) { r.m_innings = innings; });
    }
    // The added newline pins the end of the line, but the start is free: a text given without its
    // first characters would still be found inside the longer line.
    bool InNews(const char* file, const std::string& line) const {
        return News(file).find(line + "\n") != std::string::npos;
    }

    std::vector<unsigned char> m_cleared;
};

// The value taken for a season entry is the season total in the exchanged player record, which
// already contains the game: a total of 4 homers with one in the box line is entered as 4, not 5.
TEST_F(ImportedRecords, BattingEntriesAreTakenOnTiesAnnouncedFromTheirThresholdsAndNeverTwiceToOneHolder) {
    const CCase cases[] = {
        {"a tie takes the record from another holder, with news",
         [&](CRecordBook& book) {
             // Holder 99 has 4 and the batter below reaches 4: equality is enough to take the
             // entry from someone else.
             Hold(book.LeagueEntry(0, 39), 4, 99);
             Innings(9);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 4, l.m_batting.m_hits = 4; });
         },
         [&](const CRecordBook& book) {
             const CRecordEntry& e = *book.LeagueEntry(0, 39);
             EXPECT_EQ(e.m_value, 4);
             // Line(0, 0) belongs to player 1, so the holder changes from 99 to 1 while the value
             // stays 4.
             EXPECT_EQ(e.m_playerId, 1);
             EXPECT_EQ(CRecordBook::HolderName(e), "T1 Player1");
             EXPECT_EQ(CRecordBook::TeamName(e), "Club1");
             EXPECT_EQ(e.m_year, 2000);
             EXPECT_EQ(e.m_month, 5);
             EXPECT_EQ(e.m_day, 10);
             // The league's file puts the club's short name before the player; the club's own file
             // leaves it out.
             EXPECT_TRUE(InNews("lnews.txt", "1     C1: T1 Player1 sets a new single game NL-Record for Hits with 4 !!!"));
             EXPECT_TRUE(InNews("tnews1.txt", "1     T1 Player1 sets a new single game NL-Record for Hits with 4 !!!"));
         }},
        {"the holder himself gets no news",
         [&](CRecordBook& book) {
             // The same tie as above, except that the holder is player 1 himself, so there is
             // nothing new to announce.
             Hold(book.LeagueEntry(0, 39), 4, 1);
             Innings(9);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 4, l.m_batting.m_hits = 4; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 39)->m_value, 4);
             // The fragment leaves out the name and the scope of the record, so it would also
             // match a line about the club's record.
             EXPECT_EQ(News("lnews.txt").find("Record for Hits with 4"), std::string::npos);
         }},
        {"five at-bats are taken silently",
         [&](CRecordBook&) {
             Innings(9);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 5; });
         },
         [&](const CRecordBook& book) {
             // The entry was 0, so 5 takes it, but the announcement only begins at 6, as the next
             // case shows.
             EXPECT_EQ(book.LeagueEntry(0, 36)->m_value, 5);
             EXPECT_EQ(book.LeagueEntry(0, 36)->m_playerId, 1);
             EXPECT_EQ(News("lnews.txt").find("single game NL-Record for At-Bats"), std::string::npos);
         }},
        {"six at-bats in nine innings are news",
         [&](CRecordBook&) {
             Innings(9);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 6; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 36)->m_value, 6);
             // Nine innings fill entry 36 and leave 35, the extra-inning one, at 0; the ten-inning
             // case below is the exact reverse.
             EXPECT_EQ(book.LeagueEntry(0, 35)->m_value, 0);
             EXPECT_TRUE(InNews("lnews.txt", "1     C1: T1 Player1 sets a new single game NL-Record for At-Bats with 6 !!!"));
         }},
        {"six at-bats in ten innings are the extra-inning record",
         [&](CRecordBook&) {
             Innings(10);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 6; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 35)->m_value, 6);
             EXPECT_EQ(book.LeagueEntry(0, 36)->m_value, 0);
             EXPECT_TRUE(InNews("tnews1.txt",
                                "1     T1 Player1 sets a new single Extra-Inning Game NL-Record for At-Bats with 6 !!!"));
         }},
        {"below the club's record the league's is not looked at",
         [&](CRecordBook& book) {
             // The season total of 10 is under the club's 40, and that ends the comparison: the
             // league's entry stays 0 although 10 would beat it.
             Hold(book.TeamEntry(1, 12), 40, 99);
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_homeRuns = 1; });
             Record(0, 0, [](CPlayerRecord& r) { r.m_batSeason.m_homeRuns = 10; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.TeamEntry(1, 12)->m_value, 40);
             EXPECT_EQ(book.LeagueEntry(0, 12)->m_value, 0);
         }},
        {"129 at-bats before the season: a rookie",
         [&](CRecordBook&) {
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 4, l.m_batting.m_hits = 1; });
             Record(0, 0, [](CPlayerRecord& r) {
                 // The limit lies between 129 and 130 at-bats in the history. The four of this
                 // game do not count towards it, or 133 would already be too many.
                 r.m_batHistory[0].m_atBats = 129;
                 r.m_batSeason.m_hits = 12;
             });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 5)->m_value, 12);
             EXPECT_TRUE(InNews("lnews.txt", "1     C1: T1 Player1 sets a new season NL Rookie-Record for Hits with 12 !!!"));
         }},
        {"130 at-bats before the season: no rookie",
         [&](CRecordBook&) {
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 4, l.m_batting.m_hits = 1; });
             Record(0, 0, [](CPlayerRecord& r) {
                 r.m_batHistory[0].m_atBats = 130;
                 // The same 12 hits as the rookie above, so only the at-bats in the history can
                 // keep entry 5 at 0.
                 r.m_batSeason.m_hits = 12;
             });
         },
         [&](const CRecordBook& book) { EXPECT_EQ(book.LeagueEntry(0, 5)->m_value, 0); }},
        {"a rookie's fourth homer is the club's rookie record only",
         [&](CRecordBook&) {
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_homeRuns = 1; });
             Record(0, 0, [](CPlayerRecord& r) { r.m_batSeason.m_homeRuns = 4; });
         },
         [&](const CRecordBook& book) {
             // Both entries start at 0, yet only the club's accepts a 4; the league's takes its
             // first value at 5, in the next case.
             EXPECT_EQ(book.TeamEntry(1, 13)->m_value, 4);
             EXPECT_EQ(book.LeagueEntry(0, 13)->m_value, 0);
             EXPECT_EQ(News("lnews.txt").find("Rookie-Record for Homeruns"), std::string::npos);
         }},
        {"his fifth takes both, the league's lines first",
         [&](CRecordBook&) {
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_homeRuns = 1; });
             Record(0, 0, [](CPlayerRecord& r) { r.m_batSeason.m_homeRuns = 5; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 13)->m_value, 5);
             const std::string team = News("tnews1.txt");
             const size_t league = team.find("1     T1 Player1 sets a new season NL Rookie-Record for Homeruns with 5 !!!");
             const size_t club = team.find("1     T1 Player1 sets a new season Team Rookie-Record for Homeruns with 5 !!!");
             // Checked before the order, because npos is the largest size_t: with the club's line
             // absent the comparison below would still pass.
             EXPECT_NE(league, std::string::npos);
             EXPECT_NE(club, std::string::npos);
             EXPECT_LT(league, club);
             // In the league's file the club's record carries the club's name; in the club's file
             // the same record is called Team.
             EXPECT_TRUE(InNews("lnews.txt",
                                "1     C1: T1 Player1 sets a new season Club1 Rookie-Record for Homeruns with 5 !!!"));
         }},
        {"a hitting streak of six games is news in games",
         [&](CRecordBook&) {
             Line(0, 0, [](CBoxLineRecord& l) { l.m_batting.m_atBats = 4, l.m_batting.m_hits = 1; });
             // The streak comes from the player record and is entered unchanged, without this game
             // being added to it: 6 gives 6.
             Record(0, 0, [](CPlayerRecord& r) { r.m_hitStreak = 6; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 6)->m_value, 6);
             EXPECT_TRUE(InNews("tnews1.txt",
                                "1     T1 Player1 sets a new season Team-Record for Hitting Streak with 6 games !!!"));
         }},
    };
    for (const CCase& c : cases) Run(c);
}

// Player 39 pitches for club 2, so the club's entries are read with TeamEntry(2, ...) and its news
// from tnews2.txt. The wording differs between statistics, NLRookie-Record for wins and NL Rookie
// Record for strikeouts, and the searches match it letter by letter.
TEST_F(ImportedRecords, PitchingEntriesKeepTheirRookieRulesAndAnnounceInTheirOrder) {
    // Player 39, the home club's first starter.
    const CCase cases[] = {
        {"25 innings before the season: a rookie",
         [&](CRecordBook&) {
             Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_wins = 1; });
             Record(1, 13, [](CPlayerRecord& r) {
                 // 25 still counts as a rookie; the next case sets 26, and the same 11 wins then
                 // leave entry 24 alone.
                 r.m_pitHistory[0].m_inningsPitched = 25;
                 r.m_pitSeason.m_inningsPitched = 60;
                 r.m_pitSeason.m_wins = 11;
             });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 24)->m_value, 11);
             EXPECT_TRUE(InNews("lnews.txt", "1     C2: T2 Player39 sets a new season NLRookie-Record for Wins with 11 !!!"));
         }},
        {"26 innings before the season: no rookie",
         [&](CRecordBook&) {
             Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_wins = 1; });
             Record(1, 13, [](CPlayerRecord& r) {
                 r.m_pitHistory[0].m_inningsPitched = 26;
                 r.m_pitSeason.m_wins = 11;
             });
         },
         [&](const CRecordBook& book) { EXPECT_EQ(book.LeagueEntry(0, 24)->m_value, 0); }},
        {"the club's rookie strikeouts above his keep the league's alone",
         [&](CRecordBook& book) {
             // The club's 50 is above his 40, so the league's entry is not taken even though it is
             // empty.
             Hold(book.TeamEntry(2, 32), 50, 99);
             Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_strikeouts = 5; });
             Record(1, 13, [](CPlayerRecord& r) { r.m_pitSeason.m_strikeouts = 40; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 32)->m_value, 0);
             EXPECT_EQ(book.TeamEntry(2, 32)->m_value, 50);
         }},
        {"without them the rookie takes the league's",
         [&](CRecordBook&) {
             Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_strikeouts = 5; });
             Record(1, 13, [](CPlayerRecord& r) { r.m_pitSeason.m_strikeouts = 40; });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 32)->m_value, 40);
             // Only the league's entry takes the 40. The club's stays at 0, although it was the
             // club's value that blocked him in the case before.
             EXPECT_EQ(book.TeamEntry(2, 32)->m_value, 0);
             EXPECT_TRUE(InNews("tnews2.txt",
                                "1     T2 Player39 sets a new season NL Rookie Record for Strikeouts with 40 !!!"));
         }},
        {"taking both wins records writes four lines in their order",
         [&](CRecordBook& book) {
             Hold(book.TeamEntry(2, 23), 5, 99);
             Hold(book.LeagueEntry(0, 23), 5, 98);
             Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_wins = 1; });
             Record(1, 13, [](CPlayerRecord& r) {
                 // 200 innings put him past the rookie limit, so the lines checked below come from
                 // the ordinary wins entries.
                 r.m_pitHistory[0].m_inningsPitched = 200;
                 r.m_pitSeason.m_wins = 6;
             });
         },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 23)->m_playerId, 39);
             EXPECT_EQ(book.TeamEntry(2, 23)->m_playerId, 39);
             // Both lines sit in one search text, which proves that the league's record comes
             // first and that nothing is written between the two.
             EXPECT_NE(News("lnews.txt").find("1     C2: T2 Player39 sets a new season NL-Record for Wins with 6 !!!\n"
                                              "1     C2: T2 Player39 sets a new season Club2-Record for Wins with 6 !!!\n"),
                       std::string::npos);
             EXPECT_NE(News("tnews2.txt").find("1     T2 Player39 sets a new season NL-Record for Wins with 6 !!!\n"
                                               "1     T2 Player39 sets a new season Team-Record for Wins with 6 !!!\n"),
                       std::string::npos);
         }},
        {"single-game walks are the league's alone",
         [&](CRecordBook&) { Line(1, 13, [](CBoxLineRecord& l) { l.m_pitching.m_walks = 5; }); },
         [&](const CRecordBook& book) {
             EXPECT_EQ(book.LeagueEntry(0, 34)->m_value, 5);
             EXPECT_EQ(book.LeagueEntry(0, 34)->m_month, 5);
             // Five walks fill the league's entry and leave the club's entry of the same number at
             // 0.
             EXPECT_EQ(book.TeamEntry(2, 34)->m_value, 0);
             EXPECT_TRUE(InNews("lnews.txt", "1     C2: T2 Player39 sets a new single game NL-Record for Bases on Balls with 5 !!!"));
         }},
    };
    for (const CCase& c : cases) Run(c);
}

// Every entry the plays count, each alone below the count of its statistic, which the box line
// alone raises: the import takes it and nothing else, as the same line played here does
// (BattingAccounting, PitchingAccounting). Batters' entries are player 1's, of the away club;
// pitchers' are player 39's, the home club's first starter.
TEST_F(ImportedRecords, ABoxLineTakesExactlyTheEntriesOfEveryStatisticItRaisesAboveTheBook) {
    // The box line is found by side and k, the club's entries by club; id is the player expected
    // to hold the entry afterwards.
    struct CHolder {
        bool pitching;
        int side, k, club, id;
        size_t entries;
    };
    for (const CHolder& holder : {CHolder{false, 0, 0, 1, 1, 28}, CHolder{true, 1, 13, 2, 39, 6}}) {
        const std::vector<play_records::CCountedEntry> entries = play_records::CountedEntries(holder.pitching);
        // Guards the loop: with an empty or shortened table the test would pass without having
        // tried the missing entries.
        ASSERT_EQ(entries.size(), holder.entries);
        for (const play_records::CCountedEntry& entry : entries) {
            const std::string name = "entry " + std::to_string(entry.m_entry) + (entry.m_veteran ? ", no rookie" : "");
            Run({name.c_str(),
                 [&](CRecordBook& book) {
                     play_records::FillBook(book, 0, holder.club, entry);
                     Innings(entry.m_innings);
                     Line(holder.side, holder.k, [&](CBoxLineRecord& l) {
                         // The same statistic goes into the box line here and into the season
                         // total below, because the exchanged season already contains the game.
                         if (holder.pitching) play_records::PutGame(l.m_pitching, entry.m_stat);
                         else play_records::PutGame(l.m_batting, entry.m_stat);
                     });
                     Record(holder.side, holder.k, [&](CPlayerRecord& r) {
                         if (holder.pitching) {
                             play_records::MakeRookiePitcherBefore(r, entry.m_veteran);
                             play_records::AddGame(r.m_pitSeason, entry.m_stat);
                         } else {
                             play_records::MakeRookieBefore(r, entry.m_veteran);
                             play_records::AddGame(r.m_batSeason, entry.m_stat);
                         }
                     });
                 },
                 [&](const CRecordBook& book) {
                     play_records::ExpectOnlyTheOpenEntryTaken(book, 0, holder.club, entry, holder.id);
                 }});
        }
    }
}

}  // namespace
