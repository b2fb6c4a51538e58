#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GoldenFile.h"
#include "gameimport/screens/ImportFixture.h"
#include "ScriptedDraws.h"

namespace {

constexpr std::pair<int, int> kHits{3, 2};      // the home-run verb "hits"
constexpr std::pair<int, int> kSlams{3, 1};
constexpr std::pair<int, int> kCrushes{3, 3};
constexpr std::pair<int, int> kHeads{2, 1};     // a coin: the first wording
constexpr std::pair<int, int> kTails{2, 2};

class ImportedFeats : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        if (HasFatalFailure()) return;
        ReadProgramInjuryTable();
        CScheduleDay day;
        day.Read(kDay);
        day.m_record.m_slots[1] = Slot(18, 2, 1);   // the day stays open: no daily advance
        day.Write(kDay);
        ClearBoxLines();
    }

    void Batting(int side, int k, int ab, int h, int d, int t, int hr, int rbi = 0, int runs = 0) {
        Line(side, k, [&](CBoxLineRecord& l) {
            l.m_batting.m_atBats = uint16_t(ab);
            l.m_batting.m_hits = uint16_t(h);
            l.m_batting.m_doubles = uint8_t(d);
            l.m_batting.m_triples = uint8_t(t);
            l.m_batting.m_homeRuns = uint8_t(hr);
            l.m_batting.m_rbi = uint8_t(rbi);
            l.m_batting.m_runs = uint8_t(runs);
        });
    }
    void Pitching(int side, int k, int ip, int outs, int ha, int runs, int er, int bb, int hbp, int bf, int so) {
        Line(side, k, [&](CBoxLineRecord& l) {
            CPitchingLine& p = l.m_pitching;
            p.m_inningsPitched = uint16_t(ip);
            p.m_inningsThirds = uint8_t(outs);
            p.m_hits = uint16_t(ha);
            p.m_runs = uint8_t(runs);
            p.m_earnedRuns = uint8_t(er);
            p.m_walks = uint8_t(bb);
            p.m_hitBatsmen = uint8_t(hbp);
            p.m_battersFaced = uint16_t(bf);
            p.m_strikeouts = uint16_t(so);
        });
    }
    void Streak(int side, int k, int streak, int best) {
        Batting(side, k, 4, 1, 0, 0, 0);
        Record(side, k, [&](CPlayerRecord& r) {
            r.m_hitStreak = uint8_t(streak);
            r.m_hitStreakCareerBest = uint8_t(best);
        });
    }
    void Injury(int side, int k, int kind, int type, int days, int dayToDay, int injured = 1) {
        Line(side, k, [&](CBoxLineRecord& l) {
            l.m_injured = uint8_t(injured);
            l.m_injuryPlayKind = uint32_t(kind);
        });
        Record(side, k, [&](CPlayerRecord& r) {
            r.m_injuryType = int16_t(type);
            r.m_injuryDays = int16_t(days);
            r.m_injuryStatus = uint8_t(dayToDay);
        });
    }

    // A career of the given home runs, of which this season's.
    static void CareerHomeRuns(CPlayerRecord& r, int season, int career) {
        r.m_batSeason.m_homeRuns = uint8_t(season);
        r.m_batHistory[0].m_homeRuns = 250;
        r.m_batHistory[1].m_homeRuns = uint8_t(career - season - 250);
    }

    // Every news and history file the import writes, one after the other.
    std::string AllNews() const {
        std::string text;
        for (const char* name : {"lnews.txt", "tnews1.txt", "tnews2.txt", "linj.txt", "tinj1.txt", "tinj2.txt",
                                 "l6h.txt", "l3hr.txt", "l15k.txt", "lnohit.txt"})
            text += std::string("== ") + name + " ==\n" + News(name);
        return text;
    }
};

// One box line of each kind of feat, milestone, streak and injury, with the draws that decide
// their words scripted in box-line order, the away list first.
TEST_F(ImportedFeats, EveryFeatStreakAndInjuryOfTheBoxLinesReachesTheNewsAndTheLists) {
    // The visitors' batters.
    Batting(0, 0, 4, 4, 1, 1, 1, 1);   // a cycle
    Record(0, 0, [](CPlayerRecord& r) { TextToField("T\xA7" "1", r.m_firstName, sizeof r.m_firstName); });
    Batting(0, 1, 6, 6, 0, 0, 0, 2);   // six hits
    Batting(0, 2, 4, 2, 0, 0, 2, 2);   // two homers
    Batting(0, 3, 5, 3, 0, 0, 3, 8);   // three homers and eight RBI
    Batting(0, 4, 4, 1, 0, 0, 1, 1);   // the 500th homer: 499 before the game
    Record(0, 4, [](CPlayerRecord& r) { CareerHomeRuns(r, 1, 500); });
    Batting(0, 5, 4, 2, 0, 0, 2, 2);   // two homers from 498: no milestone
    Record(0, 5, [](CPlayerRecord& r) { CareerHomeRuns(r, 2, 500); });
    Streak(0, 6, 17, 17);              // no line
    Streak(0, 7, 17, 25);
    Streak(0, 8, 30, 30);
    Streak(0, 9, 30, 35);
    Batting(0, 10, 4, 0, 0, 0, 0, 0, 4);   // four runs
    Batting(0, 11, 4, 1, 0, 0, 0);         // the 2000th hit
    Record(0, 11, [](CPlayerRecord& r) { r.m_batSeason.m_hits = 2000; });
    Injury(0, 12, 6, 3, 17, 0);
    // The home club's pitchers, in a game of nine innings.
    Pitching(1, 13, 9, 0, 5, 0, 0, 2, 0, 34, 4);    // a five-hit shutout
    Pitching(1, 14, 9, 0, 2, 0, 0, 1, 0, 30, 6);    // a two-hit shutout
    Pitching(1, 15, 9, 0, 0, 0, 0, 1, 0, 28, 3);    // a no-hitter with a walk
    Pitching(1, 16, 9, 0, 0, 0, 0, 0, 0, 27, 11);   // a perfect game of eleven strikeouts
    Pitching(1, 17, 9, 0, 0, 1, 0, 1, 0, 28, 2);    // a lost no-hitter
    Pitching(1, 18, 8, 2, 4, 2, 2, 3, 0, 33, 15);   // fifteen strikeouts
    // Hurt on every kind of play, of every outlook.
    Injury(1, 0, 0, 0, 4, 0);                 // no injury type: the play lines alone
    Injury(1, 1, 8, 1, 255, 1);               // no such play; day-to-day
    Injury(1, 2, 3, 9999, 255, 0);            // a type past the table
    Injury(1, 3, 4, 2, 254, 0);
    Injury(1, 4, 7, 1, 10, 0);
    Injury(1, 5, 1, 0, 3, 0);
    Injury(1, 6, 2, 0, 3, 0);
    Injury(1, 7, 5, 0, 3, 0);
    Injury(1, 8, 5, 2, 30, 0, 0);             // hurt before: not in this game
    Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_innings = 9; });
    WriteExchange();

    std::vector<std::pair<int, int>> draws;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < kPlayers; ++k) {
            draws.push_back(side == 0 && k == 2 ? kCrushes : side == 0 && k == 3 ? kSlams : kHits);
            if (side == 0 && k == 3) draws.insert(draws.end(), {kHeads, kTails});   // RBI: team, league
            if (side == 0 && k == 12) draws.push_back(kHeads);                       // "out for about"
            if (side == 1 && k == 4) draws.push_back(kTails);                        // "will be OK"
            if (side == 1 && k == 16) draws.push_back(kHeads);                       // strikes out
            if (side == 1 && k == 18) draws.insert(draws.end(), {kTails, kHeads});   // fans, strikes out
        }
    {
        CScriptedDraws random(draws);
        ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
    }
    const std::string news = AllNews();
    EXPECT_EQ(news.find('\xA7'), std::string::npos);
    ExpectGolden(news, "gameimport/crafted_game_news.txt");
}

TEST_F(ImportedFeats, ATenInningShutoutIsNoFeatOfNineInnings) {
    Pitching(1, 13, 10, 0, 2, 0, 0, 0, 0, 32, 4);
    Pitching(1, 14, 9, 0, 0, 0, 0, 0, 0, 27, 4);
    Change<CGameResultBlock>(ResultAt(), [](CGameResultBlock& r) { r.m_innings = 10; });
    WriteExchange();
    ASSERT_TRUE(ImportGameFromExchangeFile(kDay, kGame, false));
    EXPECT_EQ(News("tnews2.txt").find("pitches"), std::string::npos);
    EXPECT_EQ(News("lnohit.txt"), "");
}

}  // namespace
