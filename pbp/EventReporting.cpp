// The one way the simulator tells what happens: an event code, written to the game log and, in
// a watched game, told in the play-by-play panel. Each event type reaches its game-log lines and
// its commentary through the two tables below.
#include <array>
#include <cstdint>
#include <utility>

#include "game/Game.h"
#include "model/League.h"
#include "pbp/EventWatcher.h"
#include "pbp/HeldPhrase.h"

namespace {

using CGameOperation = void (CGame::*)();

struct CEventRoute {
    int m_type;
    CGameOperation m_operation;
};

// Event types run from 0 to 70; codes of higher types have nothing to say.
constexpr int kEventTypes = 71;
constexpr int kContinuePromptCode = 99;

// Commentary of every event type that has one.
constexpr CEventRoute kCommentaryRoutes[] = {
    {0, &CGame::CommentStrikeout},
    {1, &CGame::CommentWalk},
    {4, &CGame::CommentSingle},
    {5, &CGame::CommentDouble},
    {6, &CGame::CommentTriple},
    {7, &CGame::CommentHomeRun},
    {8, &CGame::CommentGroundOut},
    {9, &CGame::CommentFlyOut},
    {13, &CGame::CommentRunnerAdvance},
    {14, &CGame::CommentTriplePlay},
    {15, &CGame::CommentDoublePlay},
    {16, &CGame::CommentForceAtSecond},
    {17, &CGame::CommentDoublePlayTry},
    {18, &CGame::CommentForceAtThird},
    {19, &CGame::CommentRunnerHitByBall},
    {20, &CGame::CommentRunnerToThirdOrHome},
    {21, &CGame::CommentBatterStretch},
    {22, &CGame::CommentForceAtHome},
    {24, &CGame::CommentRunnerToSecond},
    {25, &CGame::CommentThrowingError},
    {26, &CGame::CommentFieldingError},
    {27, &CGame::CommentErrorOnThrowHome},
    {28, &CGame::CommentStealSecond},
    {29, &CGame::CommentLineDriveDoublePlay},
    {30, &CGame::CommentStealThird},
    {32, &CGame::CommentBuntSingleOrSacrifice},
    {33, &CGame::CommentBuntFieldersChoice},
    {34, &CGame::CommentBuntOut},
    {35, &CGame::CommentSqueeze},
    {36, &CGame::CommentRunnerCaught},
    {37, &CGame::CommentWildPitch},
    {38, &CGame::CommentPassedBall},
    {39, &CGame::CommentPitch},  // the balk: the delivery, then the umpire's call
    {40, &CGame::CommentPickoff},
    {41, &CGame::CommentFoulBunt},
    {42, &CGame::CommentRunnerToSecondOnThrow},
    {50, &CGame::CommentPitchingChange},
    {51, &CGame::CommentNewFielder},
    {52, &CGame::CommentPinchHitter},
    {60, &CGame::CommentAfterHit},
    {61, &CGame::CommentHalfInningSummary},
    {62, &CGame::CommentGameEnd},
    {63, &CGame::CommentBatterIntro},
    {65, &CGame::CommentBrawl},
    {70, &CGame::CommentInjury},
};

// Game-log lines of every event type that leaves a trace. The pinch hitter (52) writes no line of
// his own: his heading is the batter heading written before any event of his plate appearance.
constexpr CEventRoute kLogRoutes[] = {
    {0, &CGame::LogStrikeout},
    {1, &CGame::LogWalk},
    {4, &CGame::LogSingle},
    {5, &CGame::LogDouble},
    {6, &CGame::LogTriple},
    {7, &CGame::LogHomeRun},
    {8, &CGame::LogGroundOut},
    {9, &CGame::LogFlyOut},
    {13, &CGame::LogRunnerAdvance},
    {14, &CGame::LogTriplePlay},
    {15, &CGame::LogDoublePlay},
    {16, &CGame::LogForceAtSecond},
    {17, &CGame::LogDoublePlayTry},
    {18, &CGame::LogForceAtThird},
    {19, &CGame::LogRunnerHitByBall},
    {20, &CGame::LogRunnerToThirdOrHome},
    {21, &CGame::LogBatterStretch},
    {22, &CGame::LogForceAtHome},
    {24, &CGame::LogRunnerToSecond},
    {25, &CGame::LogThrowingError},
    {26, &CGame::LogFieldingError},
    {27, &CGame::LogErrorOnThrowHome},
    {28, &CGame::LogStealSecond},
    {29, &CGame::LogLineDriveDoublePlay},
    {30, &CGame::LogStealThird},
    {32, &CGame::LogBuntSingleOrSacrifice},
    {33, &CGame::LogBuntFieldersChoice},
    {34, &CGame::LogBuntOut},
    {35, &CGame::LogSqueeze},
    {36, &CGame::LogRunnerCaught},
    {37, &CGame::LogWildPitch},
    {38, &CGame::LogPassedBall},
    {40, &CGame::LogPickoff},
    {50, &CGame::LogPitchingChange},
    {51, &CGame::LogNewFielder},
    {61, &CGame::LogHalfInningSummary},
    {62, &CGame::LogGameEnd},
    {63, &CGame::LogBatterIntro},
    {70, &CGame::LogInjury},
};

template <size_t N>
constexpr std::array<CGameOperation, kEventTypes> ByType(const CEventRoute (&routes)[N]) {
    std::array<CGameOperation, kEventTypes> table{};
    for (const CEventRoute& route : routes) table[route.m_type] = route.m_operation;
    return table;
}

constexpr auto kCommentaryByType = ByType(kCommentaryRoutes);
constexpr auto kLogByType = ByType(kLogRoutes);

CEventWatcher g_eventWatcher;

CGameOperation OperationOf(const std::array<CGameOperation, kEventTypes>& table, int type) {
    return type >= 0 && type < kEventTypes ? table[type] : nullptr;
}

// A negative code (which no event has) is split as a signed number, as C splits it.
[[gnu::cold]] [[gnu::noinline]] void StoreNegativeEventFields(CGame& game, int code) {
    game.m_eventType = code / 10000;
    game.m_eventDigit1 = code % 10000 / 1000;
    game.m_eventDigit2 = code % 1000 / 100;
    game.m_eventDigit3 = code % 100 / 10;
    game.m_eventDigit4 = code % 10;
}

}  // namespace

// The type is split off in unsigned numbers. The rest, below 10000, is taken as a fraction of
// 1000 in 32 fractional bits (rounded up: exact for every rest), whose whole part is the first
// digit; ten times what is left gives the next digit, and so on.
void CGame::StoreEventFields(int code) {
    if (code < 0) [[unlikely]] {
        StoreNegativeEventFields(*this, code);
        return;
    }
    const unsigned type = unsigned(code) / 10000;
    uint64_t fraction = uint64_t(unsigned(code) - type * 10000) * 4294968;  // 2^32 / 1000, rounded up
    m_eventType = int(type);
    m_eventDigit1 = int(fraction >> 32);
    fraction = (fraction & 0xFFFFFFFF) * 10;
    m_eventDigit2 = int(fraction >> 32);
    fraction = (fraction & 0xFFFFFFFF) * 10;
    m_eventDigit3 = int(fraction >> 32);
    fraction = (fraction & 0xFFFFFFFF) * 10;
    m_eventDigit4 = int(fraction >> 32);
}

bool CGame::KeepsGameLogs() const { return g_league->m_simOptions[SIMOPT_GAME_LOGS] != 0; }

// The event fields hold the event being reported in every game, also one simulated quickly
// without a log; the log writer and the commentary split the code again as they start.
void CGame::ReportEvent(int code) {
    StoreEventFields(code);
    WriteEventLog(code);
    if (!m_quickSim) {
        if (!m_panelActive) {
            ClearPbpPanel();
            m_pbpLines.DeleteAll();
        }
        ShowCommentary(code);
        m_panelActive = 1;
    }
    if (g_eventWatcher) g_eventWatcher(*this, code);
}

void SetEventWatcher(CEventWatcher watcher) { g_eventWatcher = std::move(watcher); }

void CGame::ShowCommentary(int code) {
    StoreEventFields(code);
    m_view->SetPbpColor(100);
    g_pbpPhrasePending = 0;
    g_pbpPhraseNoHold = 0;
    if (code == kContinuePromptCode) {
        ShowContinuePrompt();
        return;
    }
    if (const CGameOperation comment = OperationOf(kCommentaryByType, m_eventType)) (this->*comment)();
}

// The event fields were stored by ReportEvent just before.
void CGame::WriteEventLog(int code) {
    if (!KeepsGameLogs() || code == kContinuePromptCode) return;
    if (m_batter && !m_batter->m_loggedIntro) {
        LogBatterIntro();
        m_batter->m_loggedIntro = 1;
    }
    if (const CGameOperation log = OperationOf(kLogByType, m_eventType)) (this->*log)();
}
