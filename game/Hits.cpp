// Singles, doubles and triples: where the ball went, whether a fielder got to it, the runners'
// extra bases and the batter thrown out stretching his hit.
#include "core/Helpers.h"
#include "game/DrawTable.h"
#include "game/PlayTables.h"
#include "game/Game.h"
#include "model/Team.h"

namespace {

// Where an outfield double or triple went: fielder(s), how it was hit, how deep.
struct COutfieldHitPlace {
    int m_fielder;
    int m_otherFielder;   // 0, or the fielder taken instead when a coin flip fails
    int m_qualityBase;    // quality = RandomRange(2) + base
    bool m_orNine;        // ... or 9 by a coin flip
    int m_depth;          // -1: 3 or 0 by a coin flip
};

// Indexed by hit direction 1 to 9; row 0 only fills the place of the unused direction 0.
constexpr COutfieldHitPlace kOutfieldHitPlaces[10] = {
    {0, 0, 0, false, 0},
    {POS_LF, 0, 1, true, 0},       {POS_LF, 0, 3, false, 3},      {POS_LF, POS_CF, 1, true, -1},
    {POS_CF, 0, 2, false, 3},      {POS_RF, POS_CF, 1, true, -1}, {POS_RF, 0, 2, false, 3},
    {POS_RF, 0, 1, true, 0},       {POS_LF, POS_CF, 1, true, -1}, {POS_RF, POS_CF, 2, true, -1},
};

constexpr CDrawTo kTripleDirection[] = {{29, 7}, {64, 9}, {74, 8}, {79, 5}, {80, 1}, {86, 4}, {91, 3}, {100, 6}};

int SpeedOf(const CPlayer* player) { return player ? player->m_speed : 0; }

}  // namespace

// The fielder at a hit's landing spot gets to it when a draw is not above the threshold of his
// range there (5 or 4; any other range never reaches it).
bool CGame::FielderReachesHit(int position, int rangePosition, int draw, int threshold5, int threshold4) {
    // With thresholds 85 and 42, a draw of 60 is reached by a fielder of range 5 but not by one of
    // range 4. An empty position counts as range 0.
    const CPlayer* fielder = FielderAt(position);
    const int range = fielder ? fielder->RangeAtPosition(rangePosition) : 0;
    const int threshold = range == 5 ? threshold5 : range == 4 ? threshold4 : 0;
    return draw <= threshold;
}

// A reached ball is not a hit yet: the play is stored and the resolver returns before it reports
// anything or moves a runner. A resolver run with m_repeatFlag set takes the stored fielder and
// direction and skips the reach test, so the same ball is not tested twice.
void CGame::StoreReachedHit(bool outfield, bool fromDouble) {
    StoreRepeat(OUT_BALL_IN_PLAY, outfield);
    m_repeatFromDouble = fromDouble ? 1 : 0;
}

// countBefore is both the hits of this kind so far and the entry to fill: the first goes to entry
// 0, the fifth to entry 4, and later ones are dropped. Outs and runners are read at the call, so
// it has to come before the runners move.
void CGame::LogHit(CHitEvent (&log)[5], int countBefore) {
    if (countBefore < 0 || countBefore >= 5) return;
    log[countBefore] = CHitEvent{m_pitcher ? m_pitcher->m_playerId : 0, m_outs, RunnersOnBase(), m_inning};
}

// Turns a direction into fielder, quality and depth; direction must be 0 to 9, as it indexes the
// table unchecked. Direction 3, for example, gives left or centre field by a flip, quality
// RandomRange(2) + 1 or 9 by another, and depth 3 or 0 by a third.
void CGame::PlaceOutfieldHit(int direction) {
    const COutfieldHitPlace& place = kOutfieldHitPlaces[direction];
    m_fielderPos = place.m_otherFielder && !CoinFlip() ? place.m_otherFielder : place.m_fielder;
    m_hitQuality = !place.m_orNine || CoinFlip() ? RandomRange(2) + place.m_qualityBase : 9;
    m_ballDepth = place.m_depth >= 0 ? place.m_depth : (CoinFlip() ? 3 : 0);
}

void CGame::ResolveSingle() {
    m_ballDepth = 2;
    // A repeat replaces the draw with 55 or 1, one on each side of the 54 limit, so it returns to
    // the branch that stored it.
    const int a = m_repeatFlag ? (m_repeatOutfield ? 55 : 1) : RandomRange(100);
    if (a <= 54)
        ResolveGroundSingle();
    else
        ResolveOutfieldSingle();
}

void CGame::ResolveGroundSingle() {
    int direction = 0;
    if (m_repeatFlag) {
        m_fielderPos = m_repeatFielderPos;
        direction = m_repeatDirection;
    } else {
        // The batter's side picks the table. The direction then names the infielder, with a second
        // draw where two men share the ground between them.
        direction = LookupDraw(m_batsRight ? CDrawTable(kGroundSingleRight) : CDrawTable(kGroundSingleLeft), RandomRange(100));
        switch (direction) {
        case 1: m_fielderPos = POS_3B; break;
        case 3: m_fielderPos = RandomRange(100) < 60 ? POS_SS : POS_3B; break;
        case 5: m_fielderPos = CoinFlip() ? POS_SS : POS_2B; break;
        case 7: m_fielderPos = RandomRange(100) < 60 ? POS_2B : POS_1B; break;
        default: m_fielderPos = POS_1B; break;
        }
    }
    m_infieldDirection = direction;
    const int fielder = m_fielderPos;
    if (!m_repeatFlag) {
        // Guarding the lines makes the corner man reach the ball whatever the draw, which is still taken.
        const bool reached = FielderReachesHit(fielder, fielder, RandomRange(500) + 1, 85, 42);
        const bool guarded = m_defensiveAlignment == ALIGN_GUARD_LINES && (direction == 1 || direction == 9);
        if (guarded || reached) {
            StoreReachedHit(false, false);
            return;
        }
    }
    // From here the ball is through or beaten out, and the play is a hit.
    m_hitKind = 1;
    // The faster the batter, the likelier the infield hit: speed 5 needs a draw of 40 or less out
    // of 200, speed 1 one of 12 or less. A ball to the first baseman is never one.
    const bool infieldHit = RandomRange(200) <= m_batter->m_speed * 7 + 5 && fielder != POS_1B;
    int event = 0;
    if (infieldHit) {
        event = 43000;
        const int r = RandomRange(4);
        m_hitQuality = r + (CoinFlip() ? 7 : 3);
    } else {
        event = 41000;
        m_hitQuality = RandomRange(4) + 3;
    }
    // The outfielder behind the infielder is kept apart for now, because the event below still
    // needs the infielder's position in its code.
    m_fielderPos2 = direction == 5 ? POS_CF : direction > 5 ? POS_RF : POS_LF;
    bool pitcherHurt = false;
    if (infieldHit) {
        pitcherHurt = CheckInjury(m_pitcher, 3);
        m_injuryOnPlay = pitcherHurt;
    }
    ReportEvent(pitcherHurt ? 43009 : event + fielder * 10);
    // The runners move up before the batter takes first; the other way round he would overwrite
    // the man there.
    AdvanceAllRunners();
    m_runner1 = m_batter;
    // The injury waits until the batter is on first, so the bases are settled when the pitcher is
    // replaced.
    if (pitcherHurt) HandleInjury(700003, PROMPT_ALWAYS, &CGame::ReplacePitcher);
    // Nobody tries for an extra base on an infield hit.
    if (infieldHit) return;

    // The outfielder now has the ball, so he becomes the fielder for the throws that follow.
    m_fielderPos = m_fielderPos2;
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    // Everyone has already moved up, so the man on third here began the play on second. He scores
    // without a throw on a hit-and-run, on a full count with two out, or with two out and speed
    // above 3.
    if (hitAndRun) ScoreRunnerFromThird();
    if (m_outs == 2 && m_balls == 3 && m_strikes == 2) ScoreRunnerFromThird();
    if (m_outs == 2 && SpeedOf(m_runner3) > 3) ScoreRunnerFromThird();
    // This leaves the slower runner with two out, or the fast one with fewer; either tries for
    // home on a coin flip. Speed 3 with one out does not try here.
    if (m_runner3 && (m_outs == 2 || SpeedOf(m_runner3) > 3) && CoinFlip()) {
        AttemptScoreFromThird(0);
        return;
    }
    if (hitAndRun) {
        AdvanceRunnersFromSecond(1);
        return;
    }
    if ((direction == 1 || direction == 9) && CoinFlip()) {
        AttemptScoreFromThird(0);
        return;
    }
    // On balls to centre or right, the man who began on first may go on to third. With two out he
    // takes it without a throw; otherwise speed above 3 tries, speed 3 tries half the time and
    // slower men hold.
    if (direction >= 5 && m_runner2) {
        if (m_outs == 2) {
            AdvanceRunnersFromSecond(1);
            return;
        }
        const int speed = m_runner2->m_speed;
        if (speed >= 3 && (speed > 3 || CoinFlip())) AttemptThirdFromSecond(0);
    }
}

void CGame::ResolveOutfieldSingle() {
    if (m_repeatFlag) {
        m_fielderPos = m_repeatFielderPos;
        m_hitDirection = m_repeatDirection;
    } else {
        const int f = RandomRange(10) - 1;
        // A right-handed batter pulls to left field, a left-handed one to right. The pulled field
        // and centre each get four values of f, and the opposite field gets the rest.
        const int pulled = m_batsRight ? POS_LF : POS_RF;
        const int opposite = m_batsRight ? POS_RF : POS_LF;
        m_fielderPos = f <= 3 ? pulled : f <= 7 ? POS_CF : opposite;
        const int g = RandomRange(10) - 1;
        m_hitDirection = LookupDraw(m_fielderPos == POS_LF   ? CDrawTable(kSingleDirectionLeft)
                                : m_fielderPos == POS_CF ? CDrawTable(kSingleDirectionCenter)
                                                         : CDrawTable(kSingleDirectionRight),
                                g);
        // Scales the reach threshold by direction: 42 becomes 34 in direction 8, 48 in direction 7
        // and 55 in direction 9.
        const auto adjust = [this](int t) {
            if (m_hitDirection == 8) return RoundHalfUp(t - t * 0.2);
            if (m_hitDirection == 7) return RoundHalfUp(t + t * 0.15);
            if (m_hitDirection == 9) return RoundHalfUp(t + t * 0.3);
            return t;
        };
        if (FielderReachesHit(m_fielderPos, m_fielderPos, RandomRange(500), adjust(85), adjust(42))) {
            StoreReachedHit(true, false);
            return;
        }
    }
    m_hitKind = 2;
    m_ballDepth = RandomRange(2);
    const CPlayer* outfielder = FielderAt(m_fielderPos);
    const int arm = outfielder ? outfielder->m_outfieldArm : 0;
    // The last draw is made only when direction, arm and batter speed already fit. The batter is
    // out, so he is not put on first, and the runners move up only if that was not the third out.
    if ((m_hitDirection == 6 || m_hitDirection == 7) && arm == 5 && m_batter->m_speed < 3 &&
        RandomRange(1000) == 1) {
        ThrowOutStretchingBatter(1);
        if (m_outs < 3) AdvanceAllRunners();
        return;
    }
    const int v = RandomRange(1000);
    // The chance grows with the arm: arm 5 needs a draw below 100 out of 1000, while arm 0 never
    // succeeds. A runner on first rules the play out.
    if (v < arm * 20 && (m_hitDirection == 1 || m_hitDirection >= 7) && m_hitQuality == 9 && !m_runner1) {
        ThrowOutStretchingBatter(2);
        // The runner on third scores on the clean single even with nobody on second to push him.
        ScoreRunnerFromThird();
        AdvanceRunnersFromSecond(2);
        return;
    }
    ReportEvent(42000);
    AdvanceAllRunners();
    m_runner1 = m_batter;
    if (m_offensiveCall == CALL_HIT_AND_RUN) {
        ScoreRunnerFromThird();
        AdvanceRunnersFromSecond(1);
        return;
    }
    // Two gates for the man who began on second. Speed 3 or more passes the first, a slower man
    // needs a flip; quality 9 or two out passes the second, else another flip decides. So a slow
    // runner with one out and another quality tries a quarter of the time.
    if (m_runner3 && (CoinFlip() || m_runner3->m_speed >= 3)) {
        if (m_hitQuality == 9 || m_outs == 2 || CoinFlip()) {
            AttemptScoreFromThird(0);
            return;
        }
    }
    const bool sendable = m_hitDirection == 5 || m_hitDirection == 6 || m_hitDirection == 7 || m_hitDirection == 9;
    // In the listed directions two out or speed 3 is enough to try for third. In the others it
    // takes two out and a quality other than 9.
    if (m_runner2 && ((sendable && (m_outs == 2 || m_runner2->m_speed >= 3)) || (m_outs == 2 && m_hitQuality != 9)))
        AttemptThirdFromSecond(0);
}

void CGame::ResolveDouble() {
    // As with singles, a repeat forces the draw to its own side of the limit: 1 for the outfield,
    // 71 for the line.
    const int a = m_repeatFlag ? (m_repeatOutfield ? 1 : 71) : RandomRange(100);
    if (a >= 70)
        ResolveDoubleDownLine();
    else
        ResolveDoubleToOutfield();
}

void CGame::ResolveDoubleDownLine() {
    bool left = false;
    if (m_repeatFlag) {
        // The stored fielder is the corner man, so the third baseman means the left line.
        left = m_repeatFielderPos == POS_3B;
    } else {
        const int b = RandomRange(10);
        left = m_batsRight ? b >= 2 : b < 2;
    }
    m_infieldDirection = left ? 1 : 9;
    m_hitQuality = RandomRange(4) + 3;
    m_fielderPos = left ? POS_LF : POS_RF;
    if (!m_repeatFlag) {
        const int corner = left ? POS_3B : POS_1B;
        const bool reached = FielderReachesHit(corner, m_fielderPos, RandomRange(400), 85, 42);
        // Guarding the lines gets to every new ball down the line, whatever the draw says.
        if (m_defensiveAlignment == ALIGN_GUARD_LINES || reached) {
            // The corner man has to be set before the play is stored, since a repeat tells the
            // line from him.
            m_fielderPos = corner;
            StoreReachedHit(false, true);
            return;
        }
    }
    LogHit(m_batter->m_doubleLog, m_batter->m_batGame.m_doubles);
    const CPlayer* outfielder = FielderAt(m_fielderPos);
    const int arm = outfielder ? outfielder->m_outfieldArm : 0;
    // Right field is the likelier place to be thrown out: arm 5 gives a limit of 85 out of 1000
    // there and 65 in left.
    if (RandomRange(1000) < arm * 15 + (left ? -10 : 10)) {
        ThrowOutStretchingBatter(3);
        // The lead runner goes first, so each base is empty before the next man reaches it. All of
        // them score, and the batter, being out, takes no base.
        ScoreRunnerFromThird();
        AdvanceRunnersFromSecond(2);
        AdvanceRunnersFromFirst(3);
        return;
    }
    ReportEvent(left ? 52100 : 52200);
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(2);
    m_ballDepth = 3;
    // The man on first goes all the way home with two out or on a hit-and-run; otherwise he stops
    // at third and may be sent below.
    AdvanceRunnersFromFirst(m_outs == 2 || m_offensiveCall == CALL_HIT_AND_RUN ? 3 : 2);
    m_runner2 = m_batter;
    // A stronger arm lets fewer draws send him, and a runner slower than 3 needs a coin flip as
    // well.
    if (m_runner3 && RandomRange(5) >= arm && (m_runner3->m_speed >= 3 || CoinFlip()))
        AttemptScoreFromThird(0);
    else
        ReportEvent(420000);
}

void CGame::ResolveDoubleToOutfield() {
    if (m_repeatFlag) {
        m_fielderPos = m_repeatFielderPos;
        m_hitDirection = m_repeatDirection;
        const int fielder = m_fielderPos;
        // Quality and depth are drawn afresh on a repeat, but the placing may also pick another
        // fielder, so the stored one is put back. A direction outside 1 to 9 uses row 4.
        PlaceOutfieldHit(m_hitDirection >= 1 && m_hitDirection <= 9 ? m_hitDirection : 4);
        m_fielderPos = fielder;
    } else {
        m_hitDirection = LookupDraw(m_batsRight ? CDrawTable(kDoubleDirectionRight) : CDrawTable(kDoubleDirectionLeft), RandomRange(100));
        PlaceOutfieldHit(m_hitDirection);
        // Centre field keeps 55 and 22; left field gets 66 and 26, right field 77 and 31.
        int t5 = 55;
        int t4 = 22;
        if (m_fielderPos == POS_LF) {
            t5 = RoundHalfUp(t5 + t5 * 0.2);
            t4 = RoundHalfUp(t4 + t4 * 0.2);
        } else if (m_fielderPos == POS_RF) {
            t5 = RoundHalfUp(t5 + t5 * 0.4);
            t4 = RoundHalfUp(t4 + t4 * 0.4);
        }
        if (FielderReachesHit(m_fielderPos, m_fielderPos, RandomRange(500) + 1, t5, t4)) {
            StoreReachedHit(true, true);
            return;
        }
    }
    m_hitKind = RandomRange(2) + 1;
    // Only a ball at depth 3 towards a wall lower than 11 can become a ground-rule double.
    if (m_ballDepth == 3 && RandomRange(80) < 2 && WallHeight(m_hitDirection) < 11) m_hitKind = 4;
    const bool groundRule = m_hitKind == 4;
    LogHit(m_batter->m_doubleLog, m_batter->m_batGame.m_doubles);
    const CPlayer* outfielder = FielderAt(m_fielderPos);
    const int arm = outfielder ? outfielder->m_outfieldArm : 0;
    const int corner = m_fielderPos == POS_LF || m_fielderPos == POS_RF ? 1 : 0;
    // A corner outfielder counts as one arm point better: with arm 5 the limit is 60 out of 1000,
    // in centre 50. On a ground-rule double the ball is dead, so there is no throw.
    if (!groundRule && RandomRange(1000) < (arm + corner) * 10) {
        ThrowOutStretchingBatter(3);
        ScoreRunnerFromThird();
        AdvanceRunnersFromSecond(2);
        AdvanceRunnersFromFirst(3);
        return;
    }
    ReportEvent(51000);
    m_ballDepth = 3;
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(2);
    // A ground-rule double gives the man on first exactly two bases, even with two out or on a
    // hit-and-run.
    AdvanceRunnersFromFirst(!groundRule && (m_outs == 2 || m_offensiveCall == CALL_HIT_AND_RUN) ? 3 : 2);
    m_runner2 = m_batter;
    if (groundRule) return;
    if (m_runner3 && CoinFlip())
        AttemptScoreFromThird(0);
    else
        ReportEvent(420000);
}

// Unlike the other hits, a triple has no reach test and no throw at the batter, so it stands once
// it gets here.
void CGame::ResolveTriple() {
    if (RandomRange(100) >= 30) {
        const bool left = RandomRange(15) == 1;
        m_hitQuality = RandomRange(4) + 3;
        ReportEvent(left ? 62100 : 62200);
    } else {
        m_hitDirection = LookupDraw(kTripleDirection, RandomRange(100));
        PlaceOutfieldHit(m_hitDirection);
        m_hitKind = 2;
        // The placing must come first, as the code is built from its results: direction 7, fielder
        // 9 and depth 0 make 61790.
        ReportEvent(61000 + m_hitDirection * 100 + m_fielderPos * 10 + m_ballDepth);
    }
    LogHit(m_batter->m_tripleLog, m_batter->m_batGame.m_triples);
    // All runners come home before the batter takes third.
    ScoreRunnerFromThird();
    AdvanceRunnersFromSecond(2);
    AdvanceRunnersFromFirst(3);
    m_runner3 = m_batter;
}
