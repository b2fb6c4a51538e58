// The minor-league game loop: substitutions and calls before each pitch, the plate appearance,
// the change of batters and of sides, and the three ways a game ends.
#include "core/Helpers.h"
#include "game/Game.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

bool CMinorLeagueGame::OnDeckBatterIsWeaker() const {
    const int slot = m_battingOrderSlot[m_battingSide];
    const CPlayer* current = BatterAtEntry(m_battingSide, slot);
    const CPlayer* next = BatterAtEntry(m_battingSide, slot + 1 > 8 ? 0 : slot + 1);
    if (!current || !next || !m_pitcher) return false;
    const int element = m_pitcher->m_throws == 'R' ? 1 : 0;
    return next->m_valueByRole[element] < current->m_valueByRole[element];
}

void CMinorLeagueGame::Play() {
    if (!m_teamsReady) return;
    // Nothing in these games changes a player's rating lines, hand, pitcher flag or role, nor
    // the park: each player's matchups are checked once and then taken as kept.
    const CRatingsHold ratingsHold;
    m_outcomeShares.Begin();
    m_pinchBoundsKept = 1;
    while (!m_gameOver) {
        m_scoringRunners.RemoveAll();
        if (!m_playMade && WantsPitchingChange(m_fieldingSide)) {
            ChangePitcher(m_fieldingSide);
            m_playerPicked = 0;
            m_pickedPlayer = nullptr;
        }
        if (!m_playMade && WantsPinchHitter(m_battingSide)) {
            MakePinchHitter(m_battingSide);
            m_playerPicked = 0;
            m_pickedPlayer = nullptr;
        }
        if (!m_playMade && WantsPinchRunner(m_battingSide)) MakePinchRunner(m_battingSide);

        m_playMade = 0;
        MakeComputerCall(1);
        MakeComputerCall(2);
        MakeComputerCall(3);

        if (m_pitchingCall != CALL_INTENTIONAL_WALK) {
            bool play = false;
            switch (m_offensiveCall) {
            case CALL_HIT_AND_RUN: play = ResolveHitAndRun(); break;
            case CALL_STEAL_SECOND: play = AttemptStealSecond(); break;
            case CALL_STEAL_THIRD: play = AttemptStealThird(false); break;
            case CALL_DOUBLE_STEAL: play = AttemptStealThird(true); break;
            case CALL_SWING_AWAY:
                // Wild pitch, passed ball, balk; a pickoff is never made in these games.
                play = CheckBatteryPlays();
                break;
            default: break;
            }
            if (play) m_playMade = 1;
        }
        // The lead changes only where runs score: on a play before the pitch or on the plate
        // appearance, never in the changes of batters and sides.
        if (m_playMade) UpdateLeadAndPitchersOfRecord();

        if (!m_playMade) {
            ResolvePlateAppearance(PitchOutcome());
            UpdateLeadAndPitchersOfRecord();
            if (!m_playMade) NextBatter();
        }
        // The winning run scored on a play before the pitch.
        if (m_playMade && m_battingSide == 1 && m_inning >= 9 && IsLeading(1)) m_callNextBatter = 1;
        if (m_callNextBatter) NextBatter();
        m_scoringRunners.RemoveAll();
        // Whatever rates the league's files hold, the game ends within the major-league bound,
        // as it stands.
        if (++m_turns >= MAX_GAME_TURNS) m_gameOver = 1;
    }
    m_pinchBoundsKept = 0;
    FinishGame();
}

void CMinorLeagueGame::NextBatter() {
    m_batterReachedOnError = 0;
    m_redoPending = 0;
    m_noRbi = 0;
    m_stealDecided = 0;
    m_priorBalls = 0;
    m_priorStrikes = 0;
    // After a third out made on the bases the same batter leads off the side's next inning.
    if (!m_callNextBatter) ++m_battingOrderSlot[m_battingSide];
    m_callNextBatter = 0;
    if (m_battingOrderSlot[m_battingSide] > 8) m_battingOrderSlot[m_battingSide] = 0;

    if (m_inning >= 9 && m_battingSide == 1 && IsLeading(1)) m_gameOver = 1;
    if (m_outs >= 3) {
        ChangeSides();
        if (m_gameOver) return;
    }
    m_currentTeam = m_teams[m_battingSide];
    m_balls = 0;
    m_strikes = 0;
    m_batter = BatterAtEntry(m_battingSide, m_battingOrderSlot[m_battingSide]);
    if (!m_batter) return;
    m_batter->m_reachedOnError = 0;
    // Asked for now, his shares come from memory while the calls before the pitch are made.
    if (m_pitcher) m_outcomeShares.Prefetch(*m_batter, *m_pitcher, m_parkInPlay);
}

void CMinorLeagueGame::ChangeSides() {
    if (m_inning >= 9 && m_battingSide == 1 && TrailMargin(1) > 0) m_gameOver = 1;
    if (m_battingSide == 1) ++m_inning;
    m_battingSide = 1 - m_battingSide;
    m_fieldingSide = 1 - m_fieldingSide;
    // After the top of the 9th or later with the home side ahead, the bottom half is not played.
    if (m_inning >= 9 && m_battingSide == 1 && IsLeading(1)) m_gameOver = 1;
    m_twoOutError = 0;
    m_lastOutcome = m_prevOutcome = OUT_BALL_IN_PLAY;
    m_outs = 0;
    m_runner1 = m_runner2 = m_runner3 = nullptr;
    m_pitcher = m_teams[m_fieldingSide]->m_fielders[POS_P - 1];
    if (m_gameOver) return;

    m_currentTeam = m_teams[m_fieldingSide];
    if (!IsLineupComplete(m_currentTeam, true)) {
        for (CLineupEntry& entry : m_currentTeam->m_battingOrder)
            if (entry.m_position == POS_PH || entry.m_position == POS_PR) entry.m_position = 0;
        if (!IsLineupComplete(m_currentTeam, true)) RepairDefence();
        MakeDefensiveReplacements(m_fieldingSide);
    }
}
