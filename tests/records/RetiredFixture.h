#pragma once
#include <vector>

#include "core/Helpers.h"
#include "model/Player.h"

// Retired players written to retired.dat as the season's turn appends them: record n holds
// id n, the count in the head.
namespace retired_fixture {

struct Retiree {
    const char* first;
    const char* last;
    int position;    // 1 for a pitcher
    int role;        // 0 none, 1 starter, 2 reliever, 3 closer
    bool famed;
    int homeRuns;    // career, over ten seasons ending in 1999 (batters)
};

inline void WriteRetirees(const std::vector<Retiree>& retirees) {
    for (size_t i = 0; i < retirees.size(); ++i) {
        const Retiree& r = retirees[i];
        CPlayer player;
        player.m_playerId = int16_t(i + 1);
        TextToField(r.first, player.m_firstName, sizeof player.m_firstName);
        TextToField(r.last, player.m_lastName, sizeof player.m_lastName);
        player.m_position = int16_t(r.position);
        player.m_isPitcher = r.position == 1 ? 1 : 0;
        player.m_role = uint8_t(r.role);
        player.m_hallOfFame = r.famed ? 1 : 0;
        player.m_bats = 'R';
        player.m_throws = 'R';
        for (int row = 0; row < 10; ++row) {
            // 2000 hits in 8000 at bats; 150 wins, 120 losses, 5 saves, 700 earned runs in 1800 innings.
            CBattingHistoryRow& bat = player.m_batHistory[row];
            bat.m_year = uint16_t(1990 + row);
            bat.m_atBats = 800;
            bat.m_hits = 200;
            bat.m_homeRuns = uint8_t(r.homeRuns / 10);
            CPitchingHistoryRow& pit = player.m_pitHistory[row];
            pit.m_year = uint16_t(1990 + row);
            pit.m_wins = 15;
            pit.m_losses = 12;
            pit.m_saves = row == 0 ? 5 : 0;
            pit.m_inningsPitched = 180;
            pit.m_earnedRuns = 70;
        }
        WriteRetiredPlayer(int(i + 1), player);
    }
    WriteRetiredCount(int(retirees.size()));
}

}  // namespace retired_fixture
