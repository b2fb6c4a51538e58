// The tallies of a game nobody watches: its credits to a player's week, venue, month and hand
// lines, summed and added to those lines once. Nothing reads those lines before the game's end
// but a screen or a save (the user jumping in, the records written before he does); nothing but
// the game's credits changes the counts their rates are made of; and a credit that takes nothing
// back leaves each rate as its line's counts make it. So adding the sums at once, with the
// rates recomputed then, leaves the bytes that adding every credit in its turn left.
// The season's rates are left to the end too (from a player's second credit of the game on),
// though its counts are read as the game goes: the few that read its rates make them first
// (FreshenSeasonRates), and so does whatever changes one of their counts outside a credit. A
// credit that takes nothing back (and adds no more hits than at-bats) never makes a rate's
// divisor 0 again, so the rates made at the end are those its last credit made.
// So are those that a player's first credit makes of every line (from counts read from the disk
// that they may not agree with): of the lines nothing reads before the end, they are made when
// his tally is added, from counts that only the tally changed since that credit.
// A batter's lines of the situations (runners in scoring position, close and late, pinch
// hitting) take each credit in its turn, but their rates are made when his tally is added: only
// the introductions of a game someone watches read them.
#include "core/Prefetch.h"
#include "game/Game.h"
#include "gamestats/StatLines.h"
#include "model/League.h"

namespace {

// Adds what the player tallied to his lines, makes the season's rates left to be made, and
// empties his tally.
void AddTally(CPlayer& player) {
    CCreditTally& tally = player.m_creditTally;
    if (tally.m_batted) AddBattingTally(player, tally.m_batting, tally.m_battingHome, tally.m_battingLinesStale);
    if (tally.m_pitched) AddPitchingTally(player, tally.m_pitching, tally.m_pitchingHome, tally.m_pitchingLinesStale);
    FreshenSeasonRates(player);
    const bool listed = tally.m_listed;
    tally = {};
    tally.m_listed = listed;
}

// Asks for the lines a tally's adding reads and writes, nothing of which the game read: the
// hands', the week's, the month's and the venue's, and a batter's situations' whose rates are made
// then. Always inline: the compiler takes a function of prefetches alone for one without effect.
[[gnu::always_inline]] inline void PrefetchTalliedLines(const CPlayer& player, int month) {
    const CCreditTally& tally = player.m_creditTally;
    if (tally.m_batted) {
        for (const CBattingLine* line : {&player.m_batVsLhp, &player.m_batVsRhp, &player.m_batThisWeek,
                                         &player.m_batByMonth[month],
                                         tally.m_battingHome ? &player.m_batHome : &player.m_batAway,
                                         &player.m_batRisp, &player.m_batCloseLate, &player.m_batPinchHitting})
            PrefetchEnds(*line);
    }
    if (tally.m_pitched) {
        for (const CPitchingLine* line : {&player.m_pitVsLhb, &player.m_pitVsRhb, &player.m_pitThisWeek,
                                          &player.m_pitByMonth[month],
                                          tally.m_pitchingHome ? &player.m_pitHome : &player.m_pitAway})
            PrefetchEnds(*line);
    }
}

}  // namespace

CCreditTally* CGame::OpenOrCloseCreditTally(CPlayer& player, bool takesSomethingBack) {
    CCreditTally& tally = player.m_creditTally;
    if (takesSomethingBack) {
        if (tally.m_listed) AddTally(player);
        return nullptr;
    }
    if (m_talliedCount == kMostTalliedPlayers) return nullptr;
    m_talliedPlayers[m_talliedCount++] = &player;
    tally.m_listed = true;
    return &tally;
}

void CGame::EndCreditTallies() {
    // The lines of the player two places on are asked for while one player's are added to: nothing
    // of the game read them, and by its end most are far from the processor.
    const int month = MonthLineIndex(g_league->m_month);
    WalkPrefetchingAhead(
        m_talliedCount, 2, [&](int i) { PrefetchTalliedLines(*m_talliedPlayers[i], month); },
        [this](int i) {
            CPlayer& player = *m_talliedPlayers[i];
            AddTally(player);
            player.m_creditTally.m_listed = false;
        });
    m_talliedCount = 0;
    for (int side = 0; side < 2; ++side) AddSummedDefensiveOuts(side);
    m_tallyCredits = false;
}
