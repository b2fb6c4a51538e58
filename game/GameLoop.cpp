// The game loop: one pass per pitch decision, and the change of batters and half-innings.
#include <optional>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "game/GameSituation.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

// What a game nobody watches holds while it is played (see Play).
struct CUnwatchedPlayHolds {
    std::optional<CRatingsHold> m_ratings;
    std::optional<CRealPitchersKnown> m_realPitchers;
};

void CGame::Play() {
    if (!m_setupComplete) return;
    // A game no one watches posts its news at its end (m_newsBatch), and nothing in it changes a
    // player's ratings: the shares its plate appearances are drawn from are kept. Nor does its
    // play change its clubs' lists: whether each has pitchers of the real season, which the
    // manager's calls ask at many plays, is looked up once, up to the game's end.
    CUnwatchedPlayHolds holds;
    // Nor is any of its players' lines that only its credits add to read before its end: those
    // credits are tallied, and added at the end however Play is left.
    struct CPlayEnd {
        CGame& m_game;
        ~CPlayEnd() {
            WriteHeldNews();
            m_game.EndCreditTallies();
            m_game.m_outcomeShares.Forget();
        }
    } playEnd{*this};
    if (m_quickSim && !m_simUntil) BeginUnwatchedPlay(holds);
    if (KeepsGameLogs()) {
        WriteLogLine("~");
        LogHalfInningHeader(0);
    }
    for (;;) {
        m_redraw = 0;
        if (!m_started) {
            m_started = 1;
            LoadManagerTendencies();
        }
        m_scoringRunners.RemoveAll();
        if (!m_quickSim) DrawScreen();
        m_redraw = 0;
        m_panelLine = 1;

        if (!m_humanSubstitutions[m_fieldingSide] && !m_playMade && WantsPitchingChange(m_fieldingSide)) {
            ChangePitcher(m_fieldingSide);
            m_humanPickedReliever = 0;
            m_humanReliever = nullptr;
            m_redraw = 1;
        }
        AnnounceDefensiveChanges();
        if (!m_humanSubstitutions[m_battingSide] && !m_playMade && WantsPinchHitter(m_battingSide)) {
            MakePinchHitter(m_battingSide);
            m_humanPickedReliever = 0;
            m_humanReliever = nullptr;
            m_redraw = 1;
        }
        if (!m_humanSubstitutions[m_battingSide] && !m_playMade && WantsPinchRunner(m_battingSide)) {
            MakePinchRunner(m_battingSide);
            m_redraw = 1;
        }

        if (m_simUntil && m_inning == m_simUntilInning) [[unlikely]]
            JumpIn(holds);

        std::fill(std::begin(m_newFielders), std::end(m_newFielders), 0);
        m_playMade = 0;
        if (!m_quickSim && m_redraw) DrawScreen();

        const bool anyHuman = m_humanOffense[0] || m_humanOffense[1] || m_humanDefense[0] || m_humanDefense[1];
        if (!anyHuman && !m_simUntil && !m_quickSim) {
            ShowSituation();
            if (m_quit) return;
        }

        // The calls; "Back to Pitch" starts them again with the pitching call.
        const auto afterTurn = [this]() {
            if (m_simUntil && !m_quickSim) {
                m_quickSim = 1;
                for (int side = 0; side < 2; ++side)
                    m_humanOffense[side] = m_humanDefense[side] = m_humanSubstitutions[side] =
                        m_humanBaseRunning[side] = 0;
            }
            return m_quit != 0;
        };
        for (;;) {
            AskPitchingCall();
            if (afterTurn()) return;
            MakeComputerCall(1);
            AskDefensiveAlignment();
            if (afterTurn()) return;
            if (m_backToPitch) {
                m_backToPitch = 0;
                continue;
            }
            MakeComputerCall(2);
            AskOffensiveCall();
            if (afterTurn()) return;
            if (m_backToPitch) {
                m_backToPitch = 0;
                continue;
            }
            MakeComputerCall(3);
            break;
        }

        m_screenMode = 4;
        if (!m_quickSim) {
            m_panelLine = 1;
            DrawScreen();
            m_pbpLines.DeleteAll();
        }

        if (m_pitchingCall != CALL_INTENTIONAL_WALK) {
            bool play = false;
            switch (m_offensiveCall) {
            case CALL_HIT_AND_RUN: play = ResolveHitAndRun(); break;
            case CALL_STEAL_SECOND: play = AttemptStealSecond(); break;
            case CALL_STEAL_THIRD: play = AttemptStealThird(0); break;
            case CALL_DOUBLE_STEAL: play = AttemptStealThird(1); break;
            default: break;
            }
            if (play) m_playMade = 1;
            if (m_offensiveCall == CALL_SWING_AWAY) {
                for (int kind = 0; kind < 3 && !m_playMade; ++kind)
                    if (CheckWildPitchPassedBallBalk(kind)) m_playMade = 1;
                if (!m_playMade && CheckPickoff()) m_playMade = 1;
            }
        }
        UpdateLeadAndPitchersOfRecord();
        if (m_playMade) m_panelActive = 0;

        if (!m_playMade) {
            ResolvePlateAppearance(PitchOutcome());
            UpdateLeadAndPitchersOfRecord();
            if (!m_playMade) NextBatter();
        }
        if (m_inning > 8 && m_battingSide == 1 && IsLeading(1) && m_playMade) m_keepBatter = 1;
        if (m_keepBatter) NextBatter();
        UpdateLeadAndPitchersOfRecord();
        EndRunawayGame();

        if (!m_quickSim && !m_skipPrompt) {
            m_panelActive = 1;
            ReportEvent(99);
            m_panelActive = 0;
            m_skipPrompt = 0;
            m_panelLine = 1;
            WaitForKeyOrClick();
        }
        m_scoringRunners.RemoveAll();
        if (m_gameOver) {
            holds.m_realPitchers.reset();
            EndCreditTallies();
            PickPlayerOfTheGame();
            ProcessGameEnd();
            return;
        }
    }
}

// A game nobody watches posts its news at its end, keeps the shares its plate appearances are
// drawn from and its clubs' answers of real pitchers, and tallies its credits (see Play).
void CGame::BeginUnwatchedPlay(CUnwatchedPlayHolds& holds) {
    m_newsBatch.emplace();
    holds.m_ratings.emplace();
    holds.m_realPitchers.emplace(*m_awayTeam, m_homeTeam);
    m_outcomeShares.Begin();
    m_tallyCredits = true;
}

// The user jumps in: from here on the news reaches its files line by line.
void CGame::JumpIn(CUnwatchedPlayHolds& holds) {
    m_newsBatch.reset();
    holds.m_ratings.reset();
    holds.m_realPitchers.reset();
    m_outcomeShares.Forget();
    EndCreditTallies();
    m_quickSim = 0;
    m_simUntil = 0;
    for (int side = 0; side < 2; ++side) {
        m_humanOffense[side] = m_savedHumanFlags[side];
        m_humanDefense[side] = m_savedHumanFlags[2 + side];
        m_humanSubstitutions[side] = m_savedHumanFlags[4 + side];
        m_humanBaseRunning[side] = m_savedHumanFlags[6 + side];
    }
    std::fill(std::begin(m_newFielders), std::end(m_newFielders), 0);
    m_pitchingChangePending = 0;
    m_view->LoadBackground(g_programFolder + "Graphics/bb1.bmp");
    DrawScreen();
    for (CPlayer* pitcher : m_sidePitcher)
        if (pitcher) pitcher->m_introduced = 1;
}

// Whatever the league's files hold (rates that make every batter reach, or none), a game
// ends: after MAX_GAME_TURNS plate appearances and plays, far beyond any real game, it is over
// as it stands, and its notes say so.
void CGame::EndRunawayGame() {
    if (++m_turns < MAX_GAME_TURNS || m_gameOver) return;
    m_gameOver = 1;
    AppendGameNote("Game stopped after " + IntToText(MAX_GAME_TURNS) + " plate appearances.");
    ReportEvent(620000);
}

void CGame::ClearPlayDetails() {
    m_reachedOnInterference = 0;
    m_repeatFlag = 0;
    m_stealAttempted = 0;
    m_skipSingleCredit = 0;
    m_batterEjected = 0;
    m_hitAndRunMissed = 0;
    m_advanceOnThrow = 0;
    m_injuryOnPlay = 0;
    m_skipPrompt = 0;
    m_priorBalls = 0;
    m_priorStrikes = 0;
}

namespace {

// Asks for the lines of the batter on deck that his plate appearance reads and writes first, a
// plate appearance ahead, since in his first of the game most are far from the processor: his
// shares against the pitcher on the mound and the two's slot of kept chances, his season's
// counts, his names, id, hands and grades, his game's state, tally (and its row against the
// pitcher's hand, which the credit adds to) and line. And the rows of the pitcher's tally, which
// his first credit against either hand finds far too.
[[gnu::always_inline]] inline void PrefetchComingBatter(const CPlayer& batter, const CPlayer& pitcher,
                                                        const CParkRecord* park, const COutcomeSharesKept& shares) {
    shares.Prefetch(batter, pitcher, park);
    shares.PrefetchPair(batter, pitcher);
    PrefetchFields(batter.m_batSeason, batter.m_batSeason.m_hitByPitch, batter.m_lastName, batter.m_playerId,
                   batter.m_injuryStatus, batter.m_batGrade, batter.m_gamePosition, batter.m_reachedOnError,
                   batter.m_creditTally, batter.m_responsiblePitcher, batter.m_batGame.m_hitByPitch);
    PrefetchEnds(batter.m_creditTally.m_batting[pitcher.m_throws == 'R']);
    for (const auto& row : pitcher.m_creditTally.m_pitching) PrefetchEnds(row);
}

// The player who came into the batting order's slot last: its holder but after a rare move of
// the order. Good enough to ask for memory by, and without the reading of his id that the check
// of PlayerInSlot waits on, far from the processor for the batter on deck.
const CPlayer* LastIntoSlot(const CGame& game, int side, int slot) {
    const CObArray& players = game.m_slotPlayers[side][slot];
    return players.GetSize() ? static_cast<const CPlayer*>(players.GetAt(players.GetSize() - 1)) : nullptr;
}

}  // namespace

void CGame::NextBatter() {
    ClearPlayDetails();
    if (!m_keepBatter) ++m_battingOrderSlot[m_battingSide];
    m_keepBatter = 0;
    if (m_battingOrderSlot[m_battingSide] >= 9) m_battingOrderSlot[m_battingSide] = 0;

    if (m_inning > 8 && m_battingSide == 1 && IsLeading(1)) m_gameOver = 1;
    if (m_gameOver) ReportEvent(620000);
    m_runsThisPlay = 0;

    if (m_outs >= 3) {
        m_panelActive = 1;
        m_playMade = 0;
        if (m_inning > 8 && m_battingSide == 1 && IsLeading(0)) m_gameOver = 1;
        if (!m_gameOver) ReportEvent(610000);
        if (m_battingSide == 1) ++m_inning;
        std::swap(m_battingSide, m_fieldingSide);
        if (m_inning > 8 && m_battingSide == 1 && IsLeading(1)) m_gameOver = 1;
        if (m_gameOver) ReportEvent(620000);
        m_panelActive = 1;
        m_errorInInning = 0;
        m_strikeoutsThisInning = 0;
        m_lastOutcome = m_prevOutcome = OUT_BALL_IN_PLAY;
        m_outs = 0;
        m_runner1 = m_runner2 = m_runner3 = nullptr;
        if (m_gameOver) return;

        m_pitcher = Team(m_fieldingSide)->m_fielders[0];
        if (m_battingSide == 0) ++m_halfInningsBegun;
        m_currentTeam = Team(m_fieldingSide);
        if (!IsLineupComplete(m_currentTeam, 1)) {
            for (CLineupEntry& entry : m_currentTeam->m_battingOrder)
                if (entry.m_position == POS_PH || entry.m_position == POS_PR) entry.m_position = 0;
            if (m_humanSubstitutions[m_fieldingSide]) {
                m_view->RunRoster(m_currentTeam, m_fieldingSide, 0);
                m_skipPrompt = 1;
            } else {
                if (!IsLineupComplete(m_currentTeam, 1)) AutoFixLineup();
                MakeDefensiveReplacements(m_fieldingSide);
            }
            m_pitcher = Team(m_fieldingSide)->m_fielders[0];
        }
        if (KeepsGameLogs()) LogHalfInningHeader(0);
    }

    m_currentTeam = Team(m_battingSide);
    m_balls = m_strikes = 0;
    const int slot = m_battingOrderSlot[m_battingSide];
    m_batter = PlayerInSlot(m_currentTeam, slot);
    if (m_batter) {
        m_batter->m_reachedOnError = 0;
        m_batter->m_loggedIntro = 0;  // his plate appearance gets its own heading in the game log
    }
    if (m_pitcher)
        if (const CPlayer* onDeck = LastIntoSlot(*this, m_battingSide, slot == 8 ? 0 : slot + 1))
            PrefetchComingBatter(*onDeck, *m_pitcher, m_park, m_outcomeShares);
    m_fielderPos = m_fielderPos2 = 0;
    m_infieldDirection = m_hitDirection = m_ballDepth = m_hitQuality = m_hitKind = 0;
    m_pitcherCoversFirst = m_firstBasemanAlone = 0;
    m_panelActive = 0;
    UpdateWarmups();
    CheckJumpIntoGame();
}

void CGame::AskPitchingCall() {
    m_pitchingCall = 0;
    if (!m_humanDefense[m_fieldingSide]) return;
    m_screenMode = 0;
    DrawScreen();
    m_pitchingCall = RunScreen();
}

void CGame::AskDefensiveAlignment() {
    m_defensiveAlignment = 0;
    if (!m_humanDefense[m_fieldingSide]) return;
    m_screenMode = 1;
    DrawScreen();
    m_defensiveAlignment = RunScreen();
}

void CGame::AskOffensiveCall() {
    m_offensiveCall = 0;
    if (!m_humanOffense[m_battingSide]) return;
    m_screenMode = 2;
    DrawScreen();
    m_offensiveCall = RunScreen();
}

void CGame::ShowSituation() {
    m_screenMode = 3;
    DrawScreen();
    RunScreen();
}

void CGame::UpdateWarmups() {
    if (!m_warmupRule) return;
    for (int side = 0; side < 2; ++side) {
        if (!m_humanSubstitutions[side] && !m_savedHumanFlags[4 + side]) continue;
        CTeam* team = Team(side);
        m_currentTeam = team;
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            CPlayer* player = team->m_players.GetItem<CPlayer>(i);
            const int status = player->m_status;
            if (status != STATUS_AVAILABLE && status != STATUS_TIRED && status != STATUS_DAY_TO_DAY) continue;
            if (player->m_warmingUp)
                ++player->m_warmupCount;
            else if (player->m_warmupCount > 0)
                --player->m_warmupCount;
            player->m_warmedUp = player->m_warmupCount >= 3 && player->m_warmupCount <= 9;
            if (player->m_warmupCount < 10)
                SetPitcherStamina(player);
            else
                player->m_gameStamina = 15;
        }
        CPlayer* pitcher = m_sidePitcher[side];
        if (pitcher) {
            if (pitcher->m_warmupCount < 4)
                ++pitcher->m_warmupCount;
            else
                pitcher->m_warmedUp = 1;
        }
    }
    m_currentTeam = Team(m_battingSide);
}

namespace {

// The lead changed hands or was tied (state 0 the away side leads, 1 the home side, 2 tied): the
// pitchers of record as it leaves them, and a save blown.
[[gnu::noinline]] void ChangePitchersOfRecord(CGame& game, int state) {
    game.m_leadState = state;
    CPlayer* candidate = game.m_losingPitcher;
    if (state != 2) {
        const int margin = game.m_teamTotals[game.m_battingSide].m_runs - game.m_teamTotals[game.m_fieldingSide].m_runs;
        const int index = game.m_scoringRunners.GetSize() - margin;
        if (index >= 0 && index < game.m_scoringRunners.GetSize())
            candidate = game.m_scoringRunners.GetItem<CPlayer>(index)->m_responsiblePitcher;
    }
    CPlayer* pitcher = game.m_pitcher;
    if (pitcher && pitcher->m_saveSituation) {
        if (!g_league->m_inPostseason) ++pitcher->m_pitSeason.m_blownSaves;
        pitcher->m_savesConverted = 0;
        pitcher->m_saveSituation = 0;
    }
    if (pitcher) pitcher->m_saveChance = 0;
    if (state == 2) {
        game.m_winningPitcher = game.m_losingPitcher = nullptr;
    } else {
        game.m_winningPitcher = game.m_sidePitcher[state];
        game.m_losingPitcher = candidate;
    }
}

}  // namespace

// Asked three times at every pass of the loop, and mostly the lead stands: only its change calls.
void CGame::UpdateLeadAndPitchersOfRecord() {
    const int state = situation::LeadState(*this);
    if (state != m_leadState) ChangePitchersOfRecord(*this, state);
}
