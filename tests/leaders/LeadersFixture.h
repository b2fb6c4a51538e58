/*
 * Puts a small club of chosen statistics on top of the report fixture's league and lets a test
 * write a leader board and read it back. Set-up edits the league and clubs in memory, signs four
 * new players to club 2 and then writes the club records. A test passes its settings to Write,
 * which produces the leaders file, and then compares that file with a golden text, so the writing
 * has to come first.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "leaders/LeaderList.h"
#include "platform/Paths.h"
#include "tests/reports/ReportFixture.h"

// The report fixture's league with two clubs holding players: club 1 "BAY" (Bayside, the
// report fixture's organisation) alone in the Eastern League, and club 2 "HC" (two letters)
// in the Western League with a workhorse of 210 innings and 2 outs, an iron man of 1204
// innings, a reliever with a negative component ERA and a catcher. The date is Tuesday, 6/13/2000.
class LeadersFixture : public ReportFixture {
protected:
    // The base set-up runs first because the rest edits the m_league and m_teams it leaves. The
    // ranges 1 to 1 and 2 to 5 cover the five club records written below without overlap.
    void SetUp() override {
        ReportFixture::SetUp();
        std::memcpy(m_league.m_subLeagues[0].m_abbreviation, "EL", 2);
        std::memcpy(m_league.m_subLeagues[1].m_abbreviation, "WL", 2);
        m_league.m_subLeagues[0].m_firstTeam = 1;
        m_league.m_subLeagues[0].m_lastTeam = 1;
        m_league.m_subLeagues[1].m_firstTeam = 2;
        m_league.m_subLeagues[1].m_lastTeam = 5;
        std::strcpy(m_teams[1].m_record.m_abbreviation, "BAY");
        std::strcpy(m_teams[2].m_record.m_abbreviation, "HC");
        // Signing fills club 2's roster slots in memory only, so it must come before the records
        // are written.
        BuildHarbor();
        for (int n = 1; n <= 5; ++n) ASSERT_TRUE(m_teams[n].WriteRecord(n));
        g_sortDescending = 1;
        g_sortPosition = 0;
    }

    // Into club 2's organisation.
    void SignHarbor(const CPlayer* player) {
        // Zero marks a free slot, and the first one takes the id, so players stand in signing
        // order. FAIL leaves this method only: BuildHarbor carries on with the next player.
        uint16_t* slots = m_teams[2].m_record.m_rosterSlots;
        for (int slot = 0; slot < 250; ++slot) {
            if (slots[slot] == 0) {
                slots[slot] = static_cast<uint16_t>(player->m_playerId);
                return;
            }
        }
        FAIL() << "no free slot";
    }

    void BuildHarbor() {
        CPlayer* workhorse = NewPitcher("Wes", "Ferrell", 1, 320);       // 20
        SetPitching(workhorse, 30, 210, 2, 190, 60, 70);
        workhorse->m_pitSeason.m_starterInnings = 205;
        workhorse->m_pitSeason.m_completeGames = 9;
        workhorse->m_pitSeason.m_completeGamePct = 30.0;
        workhorse->m_pitSeason.m_shutouts = 3;
        // Run support is runs per nine starter innings: 101 x 9 / 205 = 4.43, and for the iron man
        // 1672 x 9 / 1204 = 12.5. Change these figures together.
        workhorse->m_pitSeason.m_runSupportRuns = 101;
        workhorse->m_pitSeason.m_runSupport = 4.43;
        workhorse->m_winStreak = 4;
        workhorse->m_winStreakBest = 7;
        workhorse->m_lossStreakBest = 2;
        workhorse->m_bestGameStrikeouts = 14;
        workhorse->m_pitVsRhb = workhorse->m_pitVsLhb;
        workhorse->m_pitVsRhb.m_oppAvg = 0.215;
        workhorse->m_pitAway = workhorse->m_pitHome;
        workhorse->m_pitAway.m_era = 0.5;
        workhorse->m_pitThisWeek = workhorse->m_pitHome;
        workhorse->m_pitThisWeek.m_inningsPitched = 12;
        workhorse->m_pitThisWeek.m_inningsThirds = 1;
        CPlayer* iron = NewPitcher("Cy", "Ironsides", 1, 330);           // 21
        SetPitching(iron, 40, 1204, 0, 900, 200, 250);
        iron->m_pitSeason.m_starterInnings = 1204;
        iron->m_pitSeason.m_runSupport = 12.5;
        iron->m_pitSeason.m_runSupportRuns = 1672;
        iron->m_winStreakBest = 7;
        CPlayer* closer = NewPitcher("Rollie", "Fingersworth", 2, 250);  // 22
        SetPitching(closer, 20, 25, 1, 0, 0, 0);
        closer->m_pitSeason.m_componentEra = -0.56;
        closer->m_pitSeason.m_saveOpportunities = 12;
        closer->m_pitSeason.m_saves = 11;
        closer->m_pitSeason.m_blownSaves = 1;
        // A fraction, 11 of 12, whereas the complete game figure above is a percentage, 30.0.
        closer->m_pitSeason.m_savePct = 11.0 / 12.0;
        closer->m_savesConverted = 9;
        CPlayer* catcher = NewPlayer("Yogi", "Berra", 2);                 // 23
        SetBatting(catcher, 13, 50, 16, 5, 7);
        // The values follow the member order of the fielding line, so reordering its members
        // shifts them. The leading percentage agrees with the counts: (180 + 19) / 200 = .995, and
        // below (18 + 2) / 20 = 1.0.
        catcher->m_fielding[2] = {0.995, 0.4, 200, 180, 19, 110, 2, 10, 4, 13, 13, 1, 2, 5, {}};
        catcher->m_fielding[3] = {1.0, 0, 20, 18, 2, 9, 0, 0, 0, 2, 1, 0, 1, 0, {}};
        catcher->m_hitStreak = 6;
        catcher->m_hitStreakBest = 11;
        catcher->m_batThisWeek = catcher->m_batVsRhp;
        catcher->m_batThisWeek.m_plateAppearances = 10;
        for (CPlayer* p : {workhorse, iron, closer, catcher}) SignHarbor(p);
    }

    // Writes the board of the settings; false when the pass reported a failure.
    bool Write(const CLeaderSettings& settings) {
        CLeaderList lists(settings);
        return lists.WriteLeaderList();
    }

    static std::string LeadersText() {
        FILE* file = OpenTextFile(LeaderListPath(), "rb");
        if (!file) return "";
        std::string text;
        // An int holds the character so that EOF stays distinct from a byte of 255.
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    }

    // The leaders file against tests/golden/leaders/<name>.txt.
    static void ExpectLeadersGolden(const char* name) {
        ::ExpectGolden(LeadersText(), std::string("leaders/") + name + ".txt");
    }
};
