// The home run: direction, distance, the batter's longest homers and the news of a long one.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "game/GameNotes.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// Cumulative chances out of 100 for directions 1 to 7, as a right-handed batter hits them: a roll
// of 40 passes 14 and 34, stops at 54 and gives direction 3.
constexpr int kHomeRunDirectionRight[] = {14, 34, 54, 69, 82, 92, 100};

// Directions 3 and 5 lie between two outfielders, so a coin flip picks the one that goes into the
// event.
int HomeRunFielder(int direction) {
    if (direction <= 2) return POS_LF;
    if (direction == 3) return CoinFlip() ? POS_LF : POS_CF;
    if (direction == 4) return POS_CF;
    if (direction == 5) return CoinFlip() ? POS_RF : POS_CF;
    return POS_RF;
}

}  // namespace

void CGame::ResolveHomeRun() {
    CPlayer& batter = *m_batter;
    m_homeRunFeet = 0;
    const int a = RandomRange(100);
    int direction = 1;
    while (direction < 7 && a > kHomeRunDirectionRight[direction - 1]) ++direction;
    // A left-handed batter gets the mirror image: 3 becomes 5, and 4 stays 4.
    if (!m_batsRight) direction = 8 - direction;
    const int sideGrade = m_batsRight ? batter.m_batGradeVsRhp[3] : batter.m_batGradeVsLhp[3];
    // A grade below 3 discards the direction drawn above. A right-handed batter gets 1 to 3, or 6
    // to 7 when both coin flips succeed; a left-handed one gets 5 to 7, or 1 to 2.
    if (sideGrade < 3) {
        const bool downLine = CoinFlip() && CoinFlip();
        if (m_batsRight)
            direction = downLine ? RandomRange(2) + 5 : RandomRange(3);
        else
            direction = downLine ? RandomRange(2) : RandomRange(3) + 4;
    }
    const int fielder = HomeRunFielder(direction);
    const int e = RandomRange(80);
    const bool pulled = m_batsRight ? direction < 5 : direction > 4;
    // With e from 1 to 80, a grade of 10 passes on 20 rolls, one in four, and a grade of 0 on
    // none.
    const bool longOne = e <= 2 * sideGrade && pulled;

    const int fence = FenceDistance(direction);
    const int grade = batter.m_batGrade[3];
    int feet = 0;
    if (longOne) {
        feet = 415 + RandomRange(40);
        if (RandomRange(5) == 1) feet += RandomRange(20);
        if (grade > 8 && RandomRange(3) == 1) feet += RandomRange(30);
        if (grade >= 15 && RandomRange(3) == 1) feet += RandomRange(80);
        if (feet < fence) feet = fence + RandomRange(10) + 30;
    } else {
        // This lands 5 to 53 feet past the fence. A total above 450 is drawn again at 1 to 10 feet
        // past it: with a fence of 410, 455 becomes 411 to 420.
        feet = fence + RandomRange(10) + RandomRange(40) + 3;
        if (feet > 450) feet = fence + RandomRange(10);
    }
    m_homeRunFeet = feet;

    int16_t* longest = batter.m_longestHomeRunFeet;
    // A homer that only ties the career best gets no note and is compared with the second value
    // instead.
    if (feet > longest[0]) {
        longest[0] = int16_t(feet);
        AppendGameNote(batter.FirstName() + " " + batter.LastName() +
                       " hit the longest homer of his career, it went " + IntToText(feet) + " feet.");
    } else if (feet > longest[1]) {
        longest[1] = int16_t(feet);
    } else if (feet > longest[2]) {
        longest[2] = int16_t(feet);
    }

    m_hitQuality = RandomRange(3) + 1;
    // Each part has its own decimal place: a long one in direction 3 starts from 73100, the
    // fielder fills the tens, and the last digit stays free for the rare 1 added below.
    int event = 70000 + direction * 1000 + (longOne ? 100 : 0) + fielder * 10;
    if (batter.m_speed > 3 && RandomRange(300) == 1) event += 1;
    m_fielderPos = fielder;
    m_hitDirection = direction;
    m_ballDepth = 3;
    ReportEvent(event);

    LogHit(batter.m_homeRunLog, batter.m_batGame.m_homeRuns);
    // Every runner and the batter score: the walk-off rule that holds runners on a hit once the
    // winning run is in does not cut a game-ending home run short.
    for (CPlayer* runner : {m_runner3, m_runner2, m_runner1, &batter})
        if (runner) m_scoringRunners.Add(runner);
    // The bases are emptied only after the loop has read them, or the runners would not score.
    m_runner1 = m_runner2 = m_runner3 = nullptr;

    // A game that does not count announces nothing.
    if (feet > 450 && GameCounts(*this)) {
        const CString line = "1    " + batter.FirstName() + " " + batter.LastName() + " hits a " + IntToText(feet) +
                             " feet homerun !!";
        // From 451 to 480 feet only the team's news gets the line; above that the league's does
        // too.
        if (feet > 480) g_league->AppendLeagueNews(line);
        Team(m_battingSide)->AppendTeamNews(line);
    }
}
