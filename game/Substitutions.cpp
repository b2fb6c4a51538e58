// The run-time batting order: a new player entering a slot, a player moving to another
// position, the lineup tests, and the computer's pinch hitters and pinch runners.
#include <utility>

#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "game/GameRanking.h"
#include "game/GameSituation.h"
#include "game/InGameManager.h"
#include "game/RealSeasonUse.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

bool IsPinchCode(int position) { return position == POS_PH || position == POS_PR; }

// A substitute's game, as a starter's: in the postseason in his postseason line alone.
void CountSubstituteGames(CPlayer* player, int position, int side, int monthIndex) {
    ++player->m_batThisWeek.m_games;
    if (InPostseason()) {
        ++player->m_batPostseason.m_games;
        return;
    }
    if (position < POS_DH) ++player->m_fielding[position].m_games;
    ++player->m_batSeason.m_games;
    ++(side == 0 ? player->m_batAway : player->m_batHome).m_games;
    ++player->m_batByMonth[monthIndex].m_games;
}

// A hitter's batting-only value against the pitcher's hand, a tenth more when he bats from
// the other side; a switch hitter gets no bonus.
int HitterMatchupValue(const CPlayer* hitter, const CPlayer* pitcher) {
    const bool againstRight = pitcher->m_throws == 'R';
    const int value = hitter->m_valueByRole[againstRight ? RANK_OFFENSE_VS_RIGHT : RANK_OFFENSE_VS_LEFT];
    const bool platoon = (againstRight && hitter->m_bats == 'L') || (!againstRight && hitter->m_bats == 'R');
    return platoon ? RoundHalfUp(value * 1.1) : value;
}

// A bench hitter: available or day-to-day, not a pitcher.
bool IsBenchHitter(const CPlayer* p) {
    return (p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_DAY_TO_DAY) && !p->m_isPitcher;
}

// Asks for the lines IsBenchHitter reads.
[[gnu::always_inline]] inline void PrefetchBenchHitterCheck(const CPlayer& player) {
    PrefetchFields(player.m_status, player.m_isPitcher);
}

// A pass's hold on the bench: none, or the hitters' real pace. Whether the club has real
// pitchers, which the pace asks of hitters without real games, is asked once for the pass
// instead of for each of them.
class CBenchHold {
public:
    CBenchHold() = default;
    explicit CBenchHold(const CTeam* team) : m_team(team) {}
    bool Admits(const CPlayer& hitter) {
        if (!m_team) return true;
        if (m_clubHasRealPitchers < 0 && hitter.m_batReal.m_games == 0)
            m_clubHasRealPitchers = ClubHasRealPitchers(*m_team);
        return IsWithinRealBenchPace(hitter, *m_team, m_clubHasRealPitchers == 1);
    }

private:
    const CTeam* m_team = nullptr;  // null: no hold
    int m_clubHasRealPitchers = -1;  // not looked up yet
};

// A bench hitter who may bat for another: while a real season is in play the first choice is
// held to those whose games keep the pace of their real games (IsWithinRealBenchPace), so that
// the bench's work goes round it as the real season's did instead of to its best hitters by
// rating, some of them rated from a handful of at-bats; only a bench with nobody within his pace
// sends in anyone, the one the real season used most first.
bool MayPinchHit(const CPlayer* p, CBenchHold& hold) { return IsBenchHitter(p) && hold.Admits(*p); }

// The passes over the bench: the held one first while a real season is in play.
int BenchPasses(const CGame& game) { return RealSeasonUseApplies(game) ? 2 : 1; }
CBenchHold HoldOfPass(const CGame& game, const CTeam* team, int pass) {
    return pass == 0 && BenchPasses(game) == 2 ? CBenchHold(team) : CBenchHold();
}

// Bench hitters, best first against the pitcher's hand (while a real season is in play, those it
// used most first: RankForPlaying).
void GatherBenchHitters(CTeam* team, const CPlayer* pitcher, CBenchHold& hold) {
    team->m_candidates.RemoveAll();
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (MayPinchHit(p, hold)) team->m_candidates.Add(p);
    }
    RankForPlaying(team->m_candidates, RankComparator(pitcher->m_throws == 'R' ? RANK_OFFENSE_VS_RIGHT : RANK_OFFENSE_VS_LEFT));
}

// A bench hitter's place in RankForPlaying's order against a pitcher's hand, the larger first:
// the real season's use first while one is in play, then the value against the hand.
using CPlayingKey = std::pair<int, int>;
CPlayingKey PlayingKey(const CPlayer& p, RankValue rank, bool realSeason) {
    return {realSeason ? RealSeasonUse(p) : 0, int(p.m_valueByRole[rank])};
}

// Of the bench hitters that GatherBenchHitters ranks, seen in the roster's order, the first of
// the ranking who bats better than the bar. The ranking is a sort by one key, so it decides who
// that is only among the hitters over the bar who share the highest key of those over it, and
// not even then when the bench stands in the key's order already (the sort moves nobody): only
// then do they have to be gathered and sorted.
class CFirstRankedOverBar {
public:
    void See(CPlayer* p, CPlayingKey key, bool overBar) {
        if (m_seen && key > m_lastKey) m_inOrder = false;
        m_seen = true;
        m_lastKey = key;
        if (!overBar) return;
        if (!m_firstOver) m_firstOver = p;
        if (!m_bestOver || key > m_bestKey) {
            m_bestOver = p;
            m_bestKey = key;
            m_bestShared = false;
        } else if (key == m_bestKey) {
            m_bestShared = true;
        }
    }
    // The one over the bar with the highest key, or null; whether another shares it.
    CPlayer* BestOver() const { return m_bestOver; }
    bool BestShared() const { return m_bestShared; }
    // The first of the ranking over the bar, or null: the bench is gathered and sorted only when
    // the walk cannot tell.
    CPlayer* First(CTeam* team, const CPlayer* pitcher, CBenchHold& hold, double bar) const {
        if (m_inOrder) return m_firstOver;
        if (!m_bestShared) return m_bestOver;
        GatherBenchHitters(team, pitcher, hold);
        CPlayer* first = nullptr;
        for (int i = 0; i < team->m_candidates.GetSize() && !first; ++i) {
            CPlayer* candidate = team->m_candidates.GetItem<CPlayer>(i);
            if (HitterMatchupValue(candidate, pitcher) > bar) first = candidate;
        }
        team->m_candidates.RemoveAll();
        return first;
    }

private:
    bool m_seen = false;
    bool m_inOrder = true;
    CPlayingKey m_lastKey;
    CPlayer* m_firstOver = nullptr;
    CPlayer* m_bestOver = nullptr;
    CPlayingKey m_bestKey;
    bool m_bestShared = false;
};

// A pitcher who could take over from the side's pitcher: one the bullpen can send in who has
// not pitched in this game. The tired man on the mound counts for the pitching change, but
// batting for him would leave nobody to relieve him.
bool HasFreshReliever(const CTeam* team, const CObArray& pitchersUsed) {
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (!CanRelieve(p, team)) continue;
        bool pitched = false;
        for (int k = 0; k < pitchersUsed.GetSize() && !pitched; ++k) pitched = pitchersUsed.GetAt(k) == p;
        if (!pitched) return true;
    }
    return false;
}

}  // namespace

void CGame::SubstitutePlayer(int slot, int playerId, int position, CTeam* team, int side) {
    if (playerId == 0 || slot < 0 || slot > 8 || position < POS_P || position > POS_PR) return;
    CPlayer* incoming = team->FindPlayer(playerId);
    if (!incoming || IsInBattingOrder(playerId, team) || !MayEnterGame(incoming)) return;
    if (position == POS_DH && !m_useDH) return;

    CPlayer* outgoing = PlayerInSlot(team, slot);
    CPlayer** bases[3] = {&m_runner1, &m_runner2, &m_runner3};
    if (!m_setupPhase) {
        // A slot already emptied after an injury on this play stands for the injured runner.
        if (!outgoing && m_injuryOnPlay)
            for (CPlayer** base : bases)
                if (*base && (*base)->m_status == STATUS_INJURED) outgoing = *base;
        if (outgoing && outgoing->m_status != STATUS_INJURED) outgoing->m_status = STATUS_REMOVED;
    }

    incoming->m_status = STATUS_PLAYING;
    team->m_battingOrder[slot].m_playerId = uint16_t(playerId);
    team->m_battingOrder[slot].m_position = uint8_t(position);
    if (!IsPinchCode(position))
        for (int other = 0; other < 9; ++other)
            if (other != slot && team->m_battingOrder[other].m_position == position)
                team->m_battingOrder[other].m_position = 0;
    incoming->m_gamePosition = uint8_t(position);
    incoming->m_gamePositionsPlayed[0] = uint16_t(position);
    CountSubstituteGames(incoming, position, side, m_monthIndex);
    if (position <= POS_DH) team->m_fielders[position - 1] = incoming;

    if (m_setupPhase) return;
    // The newcomer takes the outgoing player's base and the pitcher who answers for him. Only
    // the outgoing player's own base is taken: an injured runner left on another base (no one
    // was there to replace him) stays there, or the newcomer would stand on two bases.
    if (outgoing && (position == POS_PR || m_injuryOnPlay)) {
        for (CPlayer** base : bases) {
            if (*base != outgoing) continue;
            incoming->m_responsiblePitcher = outgoing->m_responsiblePitcher;
            *base = incoming;
            break;
        }
    }
    if (position == POS_P) {
        if (side == m_fieldingSide) m_pitcher = incoming;
        m_sidePitcher[side] = incoming;
        m_pitchersUsed[side].Add(incoming);
    }
    m_slotPlayers[side][slot].Add(incoming);
    if (side == m_battingSide && position == POS_PH && slot == m_battingOrderSlot[side]) m_batter = incoming;
}

void CGame::SetLineupPosition(int slot, int position, CTeam* team, int side) {
    if (slot < 0 || slot > 8 || position < 0 || position > POS_PR) return;
    CLineupEntry& entry = team->m_battingOrder[slot];
    CPlayer* player = team->FindPlayer(entry.m_playerId);
    if (!player || entry.m_position == position || (position == POS_DH && !m_useDH)) return;

    entry.m_position = uint8_t(position);
    for (int other = 0; other < 9; ++other)
        if (other != slot && team->m_battingOrder[other].m_position == position)
            team->m_battingOrder[other].m_position = 0;
    if (position >= POS_P && position <= POS_DH) team->m_fielders[position - 1] = player;
    if (side == m_fieldingSide && !m_setupPhase && position == POS_P) {
        m_pitcher = player;
        m_sidePitcher[side] = player;
        m_pitchersUsed[side].Add(player);
    }

    uint16_t* played = player->m_gamePositionsPlayed;
    if (IsPinchCode(player->m_gamePosition)) {
        played[0] = uint16_t(position);
    } else {
        int count = 0;
        while (count < 5 && played[count] != 0) ++count;
        // Five positions are all the box score keeps; a sixth is not written past them.
        if (count < 5 && (count == 0 || played[count - 1] != position)) played[count] = uint16_t(position);
    }
    if (!InPostseason() && position >= POS_P && position < POS_DH) ++player->m_fielding[position].m_games;
    player->m_gamePosition = uint8_t(position);
}

bool CGame::IsLineupComplete(CTeam* team, int strict) {
    for (const CLineupEntry& entry : team->m_battingOrder) {
        if (entry.m_playerId == 0 || entry.m_position == 0) return false;
        if (strict && IsPinchCode(entry.m_position)) return false;
    }
    return true;
}

void CGame::MarkLineupStatus(CTeam* team) {
    for (const CLineupEntry& entry : team->m_battingOrder) {
        CPlayer* player = team->FindPlayer(entry.m_playerId);
        if (player) player->m_status = player->m_injuryDays >= 1 ? STATUS_INJURED : STATUS_PLAYING;
    }
}

bool CGame::IsTrailingByOneToSeven(int side) {
    const int difference = m_teamTotals[side].m_runs - m_teamTotals[1 - side].m_runs;
    return difference >= -7 && difference <= -1;
}

namespace {

// The rules that may send up a pinch hitter once the cheap tests of WantsPinchHitter leave any
// of them open, tried in their order (their draws too).
[[gnu::noinline]] bool PinchHitterRulesHold(CGame& g, int side, bool pitcherDue) {
    const CPlayer* batter = g.m_batter;
    const bool runnersOn = situation::RunnersOnBase(g) > 0;
    const int inning = g.m_inning;
    if (g.m_gameNumber == ALL_STAR_GAME_NUMBER && batter->m_batGame.m_plateAppearances >= 3 &&
        g.HasAvailablePlayer(batter->m_gamePosition))
        return true;
    if (situation::IsBlowout(g) && !pitcherDue &&
        ((situation::BasesEmpty(g) && CoinFlip() && CoinFlip()) || RandomRange(7) == 1))
        return true;
    // The search changes nothing but the pick it leaves: once it found nobody, it would again.
    bool foundNobody = false;
    if (inning >= 7 && situation::IsCloseGame(g) && runnersOn && !pitcherDue) {
        if (g.FindPinchHitter()) return true;
        foundNobody = true;
    }
    if (inning >= 9 && (situation::IsTrailingByOneToThree(g, side) || situation::IsTied(g)) && !foundNobody &&
        g.FindPinchHitter() && !pitcherDue)
        return true;
    if (!pitcherDue || !HasFreshReliever(g.Team(side), g.m_pitchersUsed[side])) return false;

    // The pitcher is due up: is his day over?
    const CPlayer* own = g.m_sidePitcher[side];
    if (!own) return false;
    const int hook = g.m_tendencies[TEND_HOOK][side];
    const auto [innings, hits, runs, pitches, stamina] = CPitcherDay(own);
    const bool leading = situation::IsLeading(g, side);
    const bool close = situation::IsCloseGame(g);
    if (g.m_pitchersUsed[side].GetSize() <= 1) {
        if (inning >= 1 && inning <= 4 && runs >= 6 - hook) return true;
        if ((inning == 5 || inning == 6) && runs >= 5 - hook) return true;
        // A real season's starter who may finish today bats for himself.
        if (g.m_starterMayFinish[side]) return false;
        // With his bullpen spent he bats for himself but in a close ninth or later that his club
        // does not lead; with it exhausted, always.
        if (IsBullpenSpent(g, side) && (!(inning >= 9 && !leading && close) || IsBullpenExhausted(g, side)))
            return false;
        if (innings >= 9) return true;
        if (hits == 0) return false;
        if (pitches < stamina - 10 * hook && leading && runs == 0 && situation::BasesEmpty(g)) return false;
        if (!leading && runnersOn && inning >= 8) return true;
        if (pitches + 10 > stamina - 10 * hook && hits > 0) return true;
        if (close && pitches + 5 * hook + 15 > stamina && inning > 6 && runs >= 4 - hook / 2) return true;
        return inning >= 8 && close && (hook < 0 || CoinFlip() || !leading);
    }
    const bool wantCloser = g.m_wantCloser[side] != 0;
    // A real season's reliever bats for himself until his usual outing is done, and for as long as
    // his bullpen is spent, unless his club is level or behind in a close ninth or later; for as
    // long as it is exhausted, always.
    if ((IsBullpenSpent(g, side) || (RealSeasonUseApplies(g) && OutsPitched(own) < RealReliefOuts(own))) &&
        (!(inning >= 9 && !leading && close) || IsBullpenExhausted(g, side)))
        return false;
    if (!wantCloser && g.m_outs == 0 && (!situation::IsBlowout(g) || !leading)) return true;
    if ((!wantCloser || innings >= 1) && inning >= 5 &&
        (close || innings > 1 || (runnersOn && g.IsTrailingByOneToSeven(side))))
        return true;
    return !wantCloser && (inning == 8 || inning == 9) && (close || !leading);
}

}  // namespace

bool CGame::WantsPinchHitter(int side) {
    m_humanPickedReliever = 0;
    m_humanReliever = nullptr;
    CTeam* team = Team(side);
    m_currentTeam = team;
    const int slot = m_battingOrderSlot[side];
    if (!m_batter || slot < 0 || slot > 8 || IsPinchCode(team->m_battingOrder[slot].m_position)) return false;
    const bool pitcherDue = slot == m_pitcherSlot[side];
    // Before the seventh inning only the all-star game, a blowout or the pitcher due up opens a
    // rule: the rest of this pass asks nothing more.
    if (m_inning < 7 && !pitcherDue && m_gameNumber != ALL_STAR_GAME_NUMBER && !situation::IsBlowout(*this))
        return false;
    // While a real season is in play a hitter behind the pace of his real plate appearances is not
    // batted for by choice: the bench's better rated bats took the late turns of the weak-hitting
    // regulars who came up most, and with them plate appearances their year had given them.
    if (!pitcherDue && RealSeasonUseApplies(*this) && IsBehindRealPlateAppearances(*m_batter, *team)) return false;
    return PinchHitterRulesHold(*this, side, pitcherDue);
}

bool CGame::FindPinchHitter() {
    CTeam* team = m_currentTeam;
    m_humanReliever = nullptr;
    if (!m_batter || !m_pitcher) return false;
    const double bar = 1.1 * HitterMatchupValue(m_batter, m_pitcher);
    const RankValue rank = m_pitcher->m_throws == 'R' ? RANK_OFFENSE_VS_RIGHT : RANK_OFFENSE_VS_LEFT;
    const bool realSeason = IsRealSeasonInPlay();
    // The passes over the bench in one walk: the first pass takes the best of its bench over the
    // bar by value, and only when two share the best value the first of its ranking over the bar;
    // past the held pass, the first of the whole bench's ranking (the real season's most used).
    const bool held = BenchPasses(*this) == 2;
    CBenchHold hold = HoldOfPass(*this, team, 0);
    CFirstRankedOverBar byValue, firstPassRanked, benchRanked;
    // Most of the bench's lines are far from the processor: those of the players a few places on
    // are asked for while one is seen.
    const CObjectArray& players = team->m_players;
    WalkPrefetchingAhead(
        players.GetSize(), 4, [&](int i) { PrefetchBenchHitterCheck(*players.GetItem<CPlayer>(i)); },
        [&](int i) {
            CPlayer* p = players.GetItem<CPlayer>(i);
            if (!IsBenchHitter(p)) return;
            const bool overBar = HitterMatchupValue(p, m_pitcher) > bar;
            const CPlayingKey key = PlayingKey(*p, rank, realSeason);
            if (held) benchRanked.See(p, key, overBar);
            if (!hold.Admits(*p)) return;
            byValue.See(p, {0, key.second}, overBar);
            firstPassRanked.See(p, key, overBar);
        });
    g_sortDescending = 1;
    CPlayer* best = byValue.BestOver();
    if (best && byValue.BestShared()) best = firstPassRanked.First(team, m_pitcher, hold, bar);
    if (!best && held) {
        CBenchHold none;
        best = benchRanked.First(team, m_pitcher, none, bar);
    }
    team->m_candidates.RemoveAll();
    if (!best) return false;
    m_humanPickedReliever = 1;
    m_humanReliever = best;
    return true;
}

int CGame::BestPinchHitter() {
    CTeam* team = m_currentTeam;
    if (!m_pitcher) return 0;
    int id = 0;
    for (int pass = 0; pass < BenchPasses(*this) && id == 0; ++pass) {
        CBenchHold hold = HoldOfPass(*this, team, pass);
        GatherBenchHitters(team, m_pitcher, hold);
        id = team->m_candidates.GetSize() ? team->m_candidates.GetItem<CPlayer>(0)->m_playerId : 0;
        team->m_candidates.RemoveAll();
    }
    return id;
}

void CGame::MakePinchHitter(int side) {
    CTeam* team = Team(side);
    m_currentTeam = team;
    const int slot = m_battingOrderSlot[side];
    if (!m_batter || !HasAvailablePlayer(m_batter->m_gamePosition)) return;
    CPlayer* hitter = m_humanPickedReliever ? m_humanReliever : team->FindPlayer(BestPinchHitter());
    // The pitcher is only due a successor when somebody actually bats for him.
    if (hitter && !IsInBattingOrder(hitter->m_playerId, team) && MayEnterGame(hitter)) {
        if (slot == m_pitcherSlot[side]) m_needsNewPitcher[side] = 1;
        SubstitutePlayer(slot, hitter->m_playerId, POS_PH, team, side);
        m_panelActive = 0;
        ReportEvent(520000 + slot);
        m_panelActive = 0;
        m_panelLine = 1;
        m_batter = hitter;
        ++m_pinchHitters[side];
    }
    m_humanPickedReliever = 0;
}

bool CGame::WantsPinchRunner(int side) {
    CTeam* team = Team(side);
    m_currentTeam = team;
    if (!m_runner1 && !m_runner2) return false;
    if (m_inning < 8) return false;
    if (m_inning == 8 && CoinFlip()) return false;
    const bool onSecond = m_runner2 || !m_runner1;
    const CPlayer* runner = onSecond ? m_runner2 : m_runner1;
    const bool closeEnough = IsTied() || TrailMargin(side) == 1;
    const auto slowEnough = [runner] { return (runner->m_speed < 4 && RandomRange(5) == 1) || runner->m_speed < 3; };
    const bool alreadyPinch = runner->m_gamePosition == POS_PR;
    if (onSecond) {
        if (!HasAvailablePlayer(runner->m_gamePosition) || !closeEnough || !slowEnough() || alreadyPinch) return false;
    } else if (!closeEnough || !slowEnough() || alreadyPinch || !HasAvailablePlayer(runner->m_gamePosition)) {
        return false;
    }
    return !runner->m_isPitcher;
}

void CGame::MakePinchRunner(int side) {
    CTeam* team = Team(side);
    m_currentTeam = team;
    const bool onSecond = !m_runner1 || m_runner2;
    CPlayer* runner = onSecond ? m_runner2 : m_runner1;
    if (!runner) return;
    CObjectArray& candidates = team->m_candidates;
    candidates.RemoveAll();
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (p->m_status == STATUS_AVAILABLE) candidates.Add(p);
    }
    RankPlayersBy(candidates, RANK_RUNNING);
    const int slot = BattingSlotOf(team, runner->m_playerId);
    for (int i = 0; i < candidates.GetSize(); ++i) {
        const CPlayer* candidate = candidates.GetItem<CPlayer>(i);
        if (candidate->m_speed <= runner->m_speed) continue;
        if (slot >= 0) {
            SubstitutePlayer(slot, candidate->m_playerId, POS_PR, team, side);
            m_panelActive = 0;
            ReportEvent(onSecond ? 530000 : 530001);
            m_panelActive = 0;
            m_panelLine = 1;
        }
        break;
    }
    candidates.RemoveAll();
}
