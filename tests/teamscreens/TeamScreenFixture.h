#pragma once
#include <memory>
#include <vector>

#include "gamescreens/GameScreenFixture.h"
#include "model/Team.h"
#include "platform/File.h"
#include "teamscreens/TeamLists.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

// The fixture league's club 1 (ids 1..25: 0-8 the lineup, 9-12 the bench, 13-24 pitchers) read
// into a team object for the team screens, with the bench moved to its AAA affiliate.
class TeamScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        CTeam club;
        club.ReadRecord(1);
        for (int k = 9; k <= 12; ++k) {
            club.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first + k] = 0;
            club.m_record.m_rosterSlots[AAA_SLOTS.m_first + k - 9] = uint16_t(1 + k);
        }
        TextToField("Riverside", club.m_record.m_affiliateNameAAA, sizeof club.m_record.m_affiliateNameAAA);
        club.WriteRecord(1);
        m_team = std::make_unique<CTeam>();
        m_team->ReadRecord(1);
        g_teamSortColumn = 20;
        g_sortDescending = 0;
        DrawnTexts().clear();
    }
    void TearDown() override {
        m_team.reset();
        GameScreenTest::TearDown();
    }

    // Teams.dat as it stands on disk.
    static std::string TeamsFile() {
        CFile file;
        if (!file.Open(LeagueFilePath("Teams.dat"), CFile::modeRead)) return std::string();
        std::string bytes(size_t(file.GetLength()), '\0');
        if (!bytes.empty()) file.Read(bytes.data(), unsigned(bytes.size()));
        return bytes;
    }
    // Whether club t's organisation on disk holds the player.
    static bool InClub(int team, int playerId) {
        CTeam club;
        club.ReadRecord(team);
        for (int k = 0; k < ORGANISATION_SLOTS.m_count; ++k)
            if (club.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + k] == playerId) return true;
        return false;
    }
    // Every empty organisation slot of club t on disk taken by an id of nobody (30000 on).
    static void FillOrganisation(int team) {
        CTeam club;
        club.ReadRecord(team);
        for (int k = 0; k < ORGANISATION_SLOTS.m_count; ++k)
            if (club.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + k] == 0)
                club.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + k] = uint16_t(30000 + k);
        ASSERT_TRUE(club.WriteRecord(team));
    }
    static std::vector<int> Ids(const CPlayerList& list) {
        std::vector<int> ids;
        for (int i = 0; i < list.Count(); ++i) ids.push_back(list.PlayerAt(i)->m_playerId);
        return ids;
    }
    static CString CaptionOf(const CScreenButtonArray& buttons, int command) {
        for (const ButtonRow& row : ButtonRows(buttons))
            if (row.command == command) return row.caption;
        return "<none>";
    }
    // The header buttons along a list's top edge.
    static std::vector<ButtonRow> Headers(const CScreenButtonArray& buttons, int top) {
        std::vector<ButtonRow> headers;
        for (const ButtonRow& row : ButtonRows(buttons))
            if (row.top == top && row.bottom == top + 20) headers.push_back(row);
        return headers;
    }
    // A click on the player's row of an editor's list as it stands.
    static void ClickListRow(const CPlayerList& list, int playerId) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.PlayerAt(i)->m_playerId == playerId) {
                ClickAt(300, list.m_top + 20 + 31 * i + 12);
                return;
            }
        ADD_FAILURE() << playerId << " is not listed";
    }
    static void Type(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    static void Yes() { Headless::QueueKey(VK_RETURN); }
    static void No() {
        Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_RETURN);
    }
    static void Leave() { Headless::QueueKey(VK_ESCAPE); }
    // How often "Save changes ?" was asked (the question is drawn with its shadow).
    static int TimesAsked() { return TimesDrawn("Save changes ?") / 2; }
    template <class TScreen>
    static void RunToTheEnd(TScreen& screen) {
        screen.Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }

    std::unique_ptr<CTeam> m_team;
};
