#pragma once
#include <memory>

#include "core/Helpers.h"
#include "gamescreens/GameScreenFixture.h"
#include "model/League.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"

// The fixture league of two clubs (players 1-25 and 26-50; k = 0 is a catcher, 13 and above
// pitchers) in the headless window, with every drawn text recorded.
class PlayerScreenTest : public GameScreenTest {
protected:
    CPlayerScreen& Open(CPlayer* player, CTeam* team = nullptr) {
        DrawnTexts().clear();
        m_screen = std::make_unique<CPlayerScreen>(player, team);
        return *m_screen;
    }
    // Runs the screen on the script queued so far; it must end on the script, not a closed window.
    void RunToTheEnd() {
        m_screen->Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }
    bool HasButton(int command) const {
        for (const ButtonRow& row : ButtonRows(m_screen->m_buttons))
            if (row.command == command) return true;
        return false;
    }
    // The name players.dat holds at this record.
    static CString LastNameOnDisk(int id) {
        CPlayer stored;
        stored.ReadRecord(id);
        return stored.LastName();
    }
    static void SetPassword(const char* password) {
        g_league->m_internetLeague = 1;
        TextToField(password, g_league->m_commissionerPassword, sizeof g_league->m_commissionerPassword);
    }

    std::unique_ptr<CPlayerScreen> m_screen;
};
