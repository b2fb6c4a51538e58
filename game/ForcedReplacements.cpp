// Players who must leave at once, injured or ejected: the runner, the batter's slot, the
// fielder, the pitcher. For a computer side the computer picks the replacement on the spot;
// for a side whose substitutions are the user's the place is emptied and he fills it on the
// in-game roster screen.
#include "game/Game.h"
#include "game/GameRanking.h"
#include "model/Team.h"

namespace {

void EmptyEntry(CLineupEntry& entry) {
    entry.m_playerId = 0;
    entry.m_position = 0;
}

// The roster screen on the batter list, which the user leaves only with nine players in nine
// positions and a pitcher in the game.
void LetUserRepair(CGame& game, int side) {
    game.View().RunRoster(game.Team(side), side, 0);
    game.m_skipPrompt = 1;
}

}  // namespace

// The best available position player comes in as a pinch runner (code 12): on the base of the
// runner he replaces, or, for a batter who is out, holding the slot until the repair at the
// end of the half-inning. Nobody on the bench: the player stays.
void CGame::ReplaceInOrder(int slot) {
    const int side = m_battingSide;
    CTeam* team = Team(side);
    m_currentTeam = team;
    if (slot < 0 || slot > 8) return;
    if (m_humanSubstitutions[side]) {
        EmptyEntry(team->m_battingOrder[slot]);
        LetUserRepair(*this, side);
        return;
    }
    CObjectArray& candidates = team->m_candidates;
    candidates.RemoveAll();
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (p->m_status == STATUS_AVAILABLE && !p->m_isPitcher) candidates.Add(p);
    }
    if (candidates.GetSize() == 0) return;
    if (slot == m_pitcherSlot[side]) m_needsNewPitcher[side] = 1;
    RankPlayersBy(candidates, RANK_VALUE);
    const int id = candidates.GetItem<CPlayer>(0)->m_playerId;
    candidates.RemoveAll();
    SubstitutePlayer(slot, id, POS_PR, team, side);
}

void CGame::ReplaceInjuredRunner() {
    CPlayer* runner = m_injuredPlayer;
    if (!runner) return;
    ReplaceInOrder(BattingSlotOf(Team(m_battingSide), runner->m_playerId));
}

void CGame::ReplaceRunnerOnFirst() {
    if (!m_runner1) return;
    ReplaceInOrder(BattingSlotOf(Team(m_battingSide), m_runner1->m_playerId));
}

void CGame::ReplaceBatter(int slot) { ReplaceInOrder(slot); }

// The injured fielder's slot gets the computer's best player for its position, chosen as for a
// starting lineup. An injured pitcher goes through the pitching change instead, which also
// books the reliever's appearance (and finds him when the designated hitter bats for him).
void CGame::ReplaceInjuredFielder() {
    const int side = m_fieldingSide;
    CTeam* team = Team(side);
    m_currentTeam = team;
    CPlayer* injured = m_injuredPlayer;
    if (!injured) return;
    if (injured == team->m_fielders[0]) {
        ReplacePitcher();
        return;
    }
    const int slot = BattingSlotOf(team, injured->m_playerId);
    if (slot < 0) return;
    if (m_humanSubstitutions[side]) {
        EmptyEntry(team->m_battingOrder[slot]);
        LetUserRepair(*this, side);
        return;
    }
    const int position = team->m_battingOrder[slot].m_position;
    if (position < POS_C || position > POS_DH) return;
    const int id = PickPlayerForPosition(position);
    if (id != 0) SubstitutePlayer(slot, id, position, team, side);
}

// The user's pitcher leaves the game with his batting-order place; the one the user brings in
// comes in warm.
void CGame::ReplacePitcher() {
    const int side = m_fieldingSide;
    if (!m_humanSubstitutions[side]) {
        ChangePitcher(side);
        return;
    }
    CTeam* team = Team(side);
    m_currentTeam = team;
    m_sidePitcher[side] = nullptr;
    for (CLineupEntry& entry : team->m_battingOrder)
        if (entry.m_position == POS_P) EmptyEntry(entry);
    LetUserRepair(*this, side);
    if (team->m_fielders[POS_P - 1]) team->m_fielders[POS_P - 1]->m_warmedUp = 1;
}
