#pragma once
#include <string>

#include "gamestats/AccountingFixture.h"
#include "model/ScheduleRecord.h"

// A league game brought to its last out by hand: the final score, each side's pitchers in order
// of appearance with their lines of the game, the pitchers of record. The away club is number 1
// (players 1..25, "C1", "Club1"), the home club number 2 (players 26..50, "C2", "Club2").
class EndOfGameFixture : public AccountingFixture {
protected:
    void SetUp() override {
        AccountingFixture::SetUp();
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(G().m_pitchersUsed[side].GetSize(), 1);
            Starter(side)->m_pitGame.m_inningsPitched = 9;
        }
    }

    CPlayer* Starter(int side) { return static_cast<CPlayer*>(G().m_pitchersUsed[side].GetAt(0)); }
    // Pitcher k (13..24) of the side's club comes in and is on the mound at the end.
    CPlayer* BringIn(int side, int k) {
        CPlayer* p = FindPlayer(side * 25 + k + 1);
        G().m_pitchersUsed[side].Add(p);
        G().Team(side)->m_fielders[POS_P - 1] = p;
        return p;
    }
    void Final(int awayRuns, int homeRuns) {
        G().m_teamTotals[0].m_runs = awayRuns;
        G().m_teamTotals[1].m_runs = homeRuns;
    }
    static void Worked(CPlayer* p, int innings, int thirds, int hits = 0, int earnedRuns = 0) {
        p->m_pitGame.m_inningsPitched = uint16_t(innings);
        p->m_pitGame.m_inningsThirds = uint8_t(thirds);
        p->m_pitGame.m_hits = uint16_t(hits);
        p->m_pitGame.m_runs = uint8_t(earnedRuns);
        p->m_pitGame.m_earnedRuns = uint8_t(earnedRuns);
    }
    void End() { G().ProcessGameEnd(); }

    static std::vector<std::string> LeagueNews() { return NewsLines("news\\lnews.txt"); }
    static std::vector<std::string> ClubNews(int number) {
        return NewsLines(number == 1 ? "news\\tnews1.txt" : "news\\tnews2.txt");
    }
    static std::vector<std::string> NoHitterList() { return NewsLines("news\\lnohit.txt"); }
    void MakeAllStarGame() { G().m_gameNumber = ALL_STAR_GAME_NUMBER; }
};
