// Pitching changes: when the computer takes its pitcher out, which reliever comes in, and the
// bookkeeping of the change itself (relief appearances, inherited runners, save chances).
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

// Staff slots of each bullpen role: mop-up, middle, setup, closer.
struct CStaffRange {
    int m_first;
    int m_last;
};
constexpr CStaffRange kRoleSlots[4] = {{5, 7}, {8, 11}, {12, 15}, {16, 17}};

bool InPostseason() { return g_league->m_inPostseason != 0; }

// The batter reached in the last plate appearance (single .. hit by pitch).
bool BatterReached(const CGame& game) { return game.m_lastOutcome <= OUT_HIT_BY_PITCH; }

// An empty slot (0) names nobody: it is not looked for among the players, whose every record
// the search would read.
void AddStaffRange(CTeam* team, const CStaffRange& range) {
    for (int slot = range.m_first; slot <= range.m_last; ++slot) {
        const int id = team->m_record.m_staff[slot];
        if (CPlayer* player = id != 0 ? team->FindPlayer(id) : nullptr) team->m_candidates.Add(player);
    }
}

template <class Keep>
void KeepOnly(CObjectArray& list, Keep keep) {
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (!keep(list.GetItem<CPlayer>(i))) list.RemoveAt(i);
}

// Value of a pitcher against this batter: his split value for the batter's side, a fifth more
// when he throws with the same hand; against a switch hitter the split of the side the batter
// takes against him, without a bonus.
int PitcherMatchupValue(const CPlayer* pitcher, const CPlayer* batter) {
    if (batter->m_bats == 'R') {
        const int value = pitcher->m_valueByRole[RANK_VS_RIGHT];
        return pitcher->m_throws == 'R' ? RoundHalfUp(value * 1.2) : value;
    }
    if (batter->m_bats == 'L') {
        const int value = pitcher->m_valueByRole[RANK_VS_LEFT];
        return pitcher->m_throws == 'L' ? RoundHalfUp(value * 1.2) : value;
    }
    return pitcher->m_valueByRole[pitcher->m_throws == 'R' ? RANK_VS_LEFT : RANK_VS_RIGHT];
}

void CountReliefGame(CPlayer* pitcher, int side, int monthIndex, bool fieldingGameBooked) {
    ++pitcher->m_pitGame.m_games;
    ++(InPostseason() ? pitcher->m_pitPostseason.m_games : pitcher->m_pitSeason.m_games);
    ++pitcher->m_pitThisWeek.m_games;
    if (InPostseason()) return;
    // Without the designated hitter the reliever came in through the batting order, which
    // already booked his game at pitcher; counting it here again gave him two.
    if (!fieldingGameBooked) ++pitcher->m_fielding[POS_P].m_games;
    ++pitcher->m_pitByMonth[monthIndex].m_games;
    ++(side == 0 ? pitcher->m_pitAway : pitcher->m_pitHome).m_games;
}

// The pitcher on the mound can pitch no more: batted or run for, thrown out, or replaced in the
// batting order after an injury. Hurt on the mound, he stays while nobody can relieve him.
bool HasLeftGame(const CPlayer* pitcher, const CTeam* team, bool throughOrder) {
    if (!pitcher) return false;
    if (pitcher->m_status == STATUS_REMOVED || pitcher->m_status == STATUS_EJECTED) return true;
    return throughOrder && !IsInBattingOrder(pitcher->m_playerId, team);
}

// The rotation is kept out of the bullpen; only when nobody else is left does its best starter
// who may still play come in.
int BestRotationStarter(CTeam* team) {
    CObjectArray& candidates = team->m_candidates;
    candidates.RemoveAll();
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (MayEnterGame(p) && !NotInRotation(team, p->m_playerId)) candidates.Add(p);
    }
    if (candidates.GetSize() == 0) return 0;
    RankPlayersBy(candidates, RANK_VALUE);
    const int id = candidates.GetItem<CPlayer>(0)->m_playerId;
    candidates.RemoveAll();
    return id;
}

}  // namespace

bool CanRelieve(const CPlayer* player, const CTeam* team) {
    return player->m_isPitcher && (player->m_status == STATUS_AVAILABLE || player->m_status == STATUS_TIRED) &&
           NotInRotation(team, player->m_playerId);
}

bool MayEnterGame(const CPlayer* player) {
    return player->m_status == STATUS_AVAILABLE || player->m_status == STATUS_TIRED ||
           player->m_status == STATUS_DAY_TO_DAY;
}

CPlayer* PlayerAtRandomPosition(const CObjectArray& list) {
    return list.GetItem<CPlayer>(RandomRange(list.GetSize()) - 1);
}

namespace {

// The rules for a reliever (his side has used more than one pitcher), tried in their order.
[[gnu::noinline]] bool ReliefPitcherIsDone(CGame& g, int side, const CPitcherDay& day) {
    const auto [innings, hits, runs, pitches, stamina] = day;
    const bool runnersOn = situation::RunnersOnBase(g) > 0;
    const bool emptyWithTwoOut = situation::BasesEmpty(g) && g.m_outs == 2;
    const bool leadingByOneToThree = situation::IsLeadingByOneToThree(g, side);
    uint8_t& wantCloser = g.m_wantCloser[side];
    if (g.m_gameNumber == ALL_STAR_GAME_NUMBER && innings >= 2) return true;
    if (pitches > stamina || (runs >= 3 && (!situation::IsBlowout(g) || CoinFlip()))) {
        wantCloser = 0;
        return true;
    }
    // The rules below take him out by choice, which a spent bullpen leaves to the tired and beaten.
    if (runs >= 2 && situation::IsCloseGame(g) && BatterReached(g) && !wantCloser) return !IsBullpenSpent(g, side);
    if (wantCloser && ((runs >= 3 && runnersOn) || innings >= 2)) {
        wantCloser = 0;
        return true;
    }
    if (wantCloser) return false;
    // A real season's reliever of long outings finishes his usual outing before the late-game
    // calls may take him out.
    const int outing = RealSeasonUseApplies(g) ? RealReliefOuts(g.m_pitcher) : 0;
    if (outing >= kLongReliefOuts && OutsPitched(g.m_pitcher) < outing) return false;
    if (((g.m_inning >= 8 && leadingByOneToThree && runnersOn && g.m_outs > 0 && RandomRange(5) == 1) ||
         (g.m_inning >= 9 && (leadingByOneToThree || situation::IsTied(g)) && !emptyWithTwoOut)) &&
        !IsBullpenSpent(g, side)) {
        wantCloser = 1;
        return true;
    }
    if (runs >= 2 && situation::IsCloseGame(g) && g.m_inning > 5) return !IsBullpenSpent(g, side);
    if ((leadingByOneToThree || situation::IsTied(g)) && g.m_inning >= 8 && runnersOn && g.FindMatchupReliever())
        return true;
    return (outing != 0 ? OutsPitched(g.m_pitcher) >= outing : innings >= 2) && BatterReached(g) && CoinFlip() &&
           !IsBullpenSpent(g, side);
}

// Whether the inning the side fields may be the last of a game of nine: the home side's ninth,
// and the visitors' eighth while they trail, after which they may bat once more and lose.
bool MayBeTheGamesLastInning(const CGame& g, int side) {
    return g.m_inning >= 9 || (side == 0 && g.m_inning == 8 && situation::TrailMargin(g, side) > 0);
}

}  // namespace

bool CGame::WantsPitchingChange(int side) {
    if (!PitchingRulesCallForChange(side)) return false;
    // With its bullpen exhausted a side keeps its pitcher, tired or beaten, within the bounds of
    // IsBullpenExhausted: any change would send in a pitcher past what his real season allows.
    // Its draws are made as ever; a pitcher who must go goes.
    const CPlayer* p = m_pitcher;
    if (m_needsNewPitcher[side] || !p || m_gameNumber == ALL_STAR_GAME_NUMBER) return true;
    const CPitcherDay day(p);
    return day.m_pitches > day.m_stamina + kExhaustedBullpenPitches || day.m_runs >= kExhaustedBullpenRuns ||
           !IsBullpenExhausted(*this, side);
}

bool CGame::PitchingRulesCallForChange(int side) {
    m_humanPickedReliever = 0;
    m_humanReliever = nullptr;
    m_currentTeam = Team(side);
    if (m_needsNewPitcher[side]) return true;
    const CPlayer* p = m_pitcher;
    // A side without a pitcher on the mound needs one whatever the rules below say.
    if (!p) return true;
    const CPitcherDay day(p);
    if (m_pitchersUsed[side].GetSize() > 1) return ReliefPitcherIsDone(*this, side, day);

    // The starter.
    const auto [innings, hits, runs, pitches, stamina] = day;
    const int hook = m_tendencies[TEND_HOOK][side];
    if (m_gameNumber == ALL_STAR_GAME_NUMBER && innings == 3) return true;
    if (hits == 0) return false;
    const bool emptyWithTwoOut = situation::BasesEmpty(*this) && m_outs == 2;
    const bool leadingByOneToThree = situation::IsLeadingByOneToThree(*this, side);
    if (m_inning <= 8 && runs >= 5 - hook && BatterReached(*this) &&
        (!situation::IsLeading(*this, side) || situation::BasesLoaded(*this)) && !emptyWithTwoOut &&
        (p->m_pitEraGrade < 7 || CoinFlip()))
        return true;
    if (m_inning == 10) return true;
    // A real season's starter finishes the starts its draw gave him, barring a beating, and
    // leaves the others before an inning that may be the game's last.
    if (m_starterMayFinish[side]) return runs >= 6 && BatterReached(*this);
    // The rules below take him out by choice, before he tires, which a spent bullpen leaves undone.
    if (m_realStarter[side] && MayBeTheGamesLastInning(*this, side))
        return pitches > stamina || !IsBullpenSpent(*this, side);
    if (pitches < stamina + 10 - 10 * hook && situation::LeadMargin(*this, side) >= 4 && runs == 0) return false;
    uint8_t& wantCloser = m_wantCloser[side];
    if (m_inning >= 9 && leadingByOneToThree && (pitches - 5 * hook >= stamina || runs > 1) &&
        !IsBullpenSpent(*this, side)) {
        wantCloser = 1;
        return true;
    }
    if (m_inning == 9 && runs > 0 && BatterReached(*this) && leadingByOneToThree && !IsBullpenSpent(*this, side)) {
        wantCloser = 1;
        return true;
    }
    const bool runnersOn = situation::RunnersOnBase(*this) > 0;
    if (m_inning > 7 && leadingByOneToThree && runnersOn && pitches + 15 - 5 * hook >= stamina &&
        !IsBullpenSpent(*this, side))
        return true;
    return pitches > stamina;
}

int CGame::ChooseRelieverRole(int side) {
    uint8_t& wantCloser = m_wantCloser[side];
    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (IsBlowout()) return ROLE_MOP_UP;
        if (m_inning < 8) return ROLE_MIDDLE;
        if (m_inning == 8 && IsCloseGame()) return ROLE_SETUP;
        if (m_inning < 9 && !(m_outs > 0 && RunnersOnBase() > 0 && RandomRange(5) == 1)) return ROLE_MIDDLE;
        if (!IsLeadingByOneToThree(side)) return ROLE_MIDDLE;
        wantCloser = 1;
        return ROLE_CLOSER;
    }
    if (wantCloser) return ROLE_CLOSER;
    if (m_inning >= 9 &&
        ((IsTrailingByOneToThree(side) && CoinFlip()) || IsTied() || IsLeadingByOneToThree(side))) {
        wantCloser = 1;
        return ROLE_CLOSER;
    }
    if (IsBlowout()) return ROLE_MOP_UP;
    wantCloser = 0;
    return m_inning > 6 && !IsCloseGame() ? ROLE_SETUP : ROLE_MIDDLE;
}

void CGame::GatherRelievers(int role, int firstPass, int lastPass) {
    CTeam* team = m_currentTeam;
    if (role < ROLE_MOP_UP || role > ROLE_CLOSER) role = ROLE_MIDDLE;
    const bool paced = RealSeasonUseApplies(*this);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        const auto available = [team, pass, paced](const CPlayer* p) {
            return p->m_status == STATUS_AVAILABLE && (!paced || HasRealWorkloadLeft(p, team, pass));
        };
        for (int tried = role;; --tried) {
            team->m_candidates.RemoveAll();
            AddStaffRange(team, kRoleSlots[tried]);
            if (tried == ROLE_MIDDLE) {
                KeepOnly(team->m_candidates, available);
                if (team->m_candidates.GetSize() == 0) AddStaffRange(team, kRoleSlots[ROLE_SETUP]);
            }
            KeepOnly(team->m_candidates, available);
            if (team->m_candidates.GetSize() != 0) return;
            if (tried == ROLE_MOP_UP) break;
        }
        // While a real season is in play, a call that finds nobody of its role or below within
        // his pace goes to the roles above before anyone passes his pace: its setup men and
        // closer pitched in other innings too, and were left with their real games unused while
        // those of few real games pitched far past theirs.
        if (!paced || pass != 0) continue;
        for (int tried = role + 1; tried <= ROLE_CLOSER; ++tried) {
            team->m_candidates.RemoveAll();
            AddStaffRange(team, kRoleSlots[tried]);
            KeepOnly(team->m_candidates, available);
            if (team->m_candidates.GetSize() != 0) return;
        }
    }
}

int CGame::PickReliever(int role, int hand) {
    CTeam* team = m_currentTeam;
    g_sortDescending = 1;
    // While a real season is in play the bullpen first looks among those its pace leaves work (of
    // the role called for and below it, then of the roles above), then among the starters between
    // their starts whose real season had them relieve, then among those within what their real
    // season allows, on the staff and then anywhere on the roster, rested and then tired, then
    // among the starters between their starts within it, and only then past it, where the
    // pitchers of the role it turns to go by the games they have left under what their real
    // season allows, the least past it first.
    constexpr int kLastPass = kWorkloadPasses - 1;
    bool pastTheirGames = false;
    if (RealSeasonUseApplies(*this) && ClubHasRealPitchers(*team)) {
        GatherRelievers(role, 0, 0);
        if (team->m_candidates.GetSize() == 0) {
            if (const int id = StarterBetweenStarts(*team)) return id;
            GatherRelievers(role, 1, kLastPass - 1);
        }
        if (team->m_candidates.GetSize() == 0) {
            if (const int id = PickAnyReliever(ReliefScope::RESTED_WITH_REAL_WORK)) return id;
            if (const int id = PickAnyReliever(ReliefScope::WITH_REAL_WORK)) return id;
            if (const int id = StarterBetweenStarts(*team, true)) return id;
            GatherRelievers(role, kLastPass, kLastPass);
            pastTheirGames = true;
        }
    } else {
        GatherRelievers(role, kLastPass, kLastPass);
    }
    if (team->m_candidates.GetSize() == 0) return PickAnyReliever();
    const RankValue matchup = hand == 2 ? RANK_VS_RIGHT : RANK_VS_LEFT;
    if (pastTheirGames) {
        RankByRealGamesLeft(team->m_candidates, *team, RankComparator(matchup));
    } else {
        RankPlayersBy(team->m_candidates, matchup);
    }
    const bool anyOfThem = !pastTheirGames && (role == ROLE_MOP_UP || (role == ROLE_MIDDLE && !IsCloseGame()));
    const CPlayer* chosen =
        anyOfThem ? PlayerAtRandomPosition(team->m_candidates) : team->m_candidates.GetItem<CPlayer>(0);
    team->m_candidates.RemoveAll();
    return chosen->m_playerId;
}

int CGame::PickAnyReliever(ReliefScope scope) {
    CTeam* team = m_currentTeam;
    CObjectArray& candidates = team->m_candidates;
    const bool blowout = IsBlowout();
    // While a real season is in play the first pass is tried at each strictness of the pace; asked
    // for those with real work left, only at the first two.
    const int paced = RealSeasonUseApplies(*this) ? kWorkloadPasses - 1 : 0;
    const int lastPass = scope == ReliefScope::ANYONE ? 3 : 0;
    for (int pass = -paced; pass < lastPass && candidates.GetSize() == 0; ++pass) {
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            CPlayer* p = team->m_players.GetItem<CPlayer>(i);
            if (!MayEnterGame(p) || !NotInRotation(team, p->m_playerId)) continue;
            if (scope == ReliefScope::RESTED_WITH_REAL_WORK && p->m_status != STATUS_AVAILABLE) continue;
            if (pass < 0 && !HasRealWorkloadLeft(p, team, pass + paced)) continue;
            if (pass < 2 && !p->m_isPitcher) continue;
            // A blowout saves the closers for another day.
            if (pass <= 0 && blowout && p->m_role == 3) continue;
            candidates.Add(p);
        }
    }
    if (candidates.GetSize() == 0) return 0;
    // Past what their real season allows, the one least past it goes first, as in PickReliever.
    if (scope == ReliefScope::ANYONE && paced != 0 && ClubHasRealPitchers(*team)) {
        RankByRealGamesLeft(candidates, *team, RankComparator(RANK_VALUE));
    } else {
        RankPlayersBy(candidates, RANK_VALUE);
    }
    const CPlayer* chosen = blowout ? PlayerAtRandomPosition(candidates) : candidates.GetItem<CPlayer>(0);
    candidates.RemoveAll();
    return chosen->m_playerId;
}

bool CGame::BatterCountsAsRightHanded() {
    const int side = m_battingSide;
    const CPlayer* batter = PlayerInSlot(Team(side), m_battingOrderSlot[side]);
    if (!batter) return false;
    return batter->m_bats == 'R' ||
           (batter->m_bats == 'S' && batter->m_valueByRole[RANK_VS_RIGHT] > batter->m_valueByRole[RANK_VS_LEFT]);
}

bool CGame::FindMatchupReliever() {
    CTeam* team = m_currentTeam;
    CObjectArray& candidates = team->m_candidates;
    m_humanReliever = nullptr;
    const CPlayer* batter = m_batter;
    if (!batter || !m_pitcher) return false;
    const bool paced = RealSeasonUseApplies(*this);
    const auto fit = [team, paced](const CPlayer* p) {
        return p->m_status == STATUS_AVAILABLE && p->m_isPitcher && p->m_gameStamina > 15 &&
               NotInRotation(team, p->m_playerId) && (!paced || HasRealWorkloadLeft(p, team, 0));
    };
    candidates.RemoveAll();
    AddStaffRange(team, kRoleSlots[ROLE_SETUP]);
    KeepOnly(candidates, fit);
    if (candidates.GetSize() == 0) {
        AddStaffRange(team, kRoleSlots[ROLE_MIDDLE]);
        KeepOnly(candidates, fit);
    }
    if (candidates.GetSize() == 0) {
        for (int i = 0; i < team->m_players.GetSize(); ++i)
            if (fit(team->m_players.GetItem<CPlayer>(i))) candidates.Add(team->m_players.GetAt(i));
    }
    if (candidates.GetSize() == 0) return false;

    RankValue order = RANK_VS_LEFT;
    if (batter->m_bats == 'R' ||
        (batter->m_bats == 'S' && batter->m_valueByRole[RANK_VS_RIGHT] < batter->m_valueByRole[RANK_VS_LEFT]))
        order = RANK_VS_RIGHT;
    RankPlayersBy(candidates, order);
    const double bar = 1.2 * PitcherMatchupValue(m_pitcher, batter);
    for (int i = 0; i < candidates.GetSize(); ++i) {
        CPlayer* candidate = candidates.GetItem<CPlayer>(i);
        if (PitcherMatchupValue(candidate, batter) > bar) {
            m_humanPickedReliever = 1;
            m_humanReliever = candidate;
            candidates.RemoveAll();
            return true;
        }
    }
    candidates.RemoveAll();
    return false;
}

bool CGame::HasAvailablePlayer(int position) {
    const CTeam* team = m_currentTeam;
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
        if (position == POS_P && CanRelieve(p, team)) return true;
        if (p->m_isPitcher || p->m_status != STATUS_AVAILABLE) continue;
        if (position >= POS_DH && position <= POS_PR) return true;
        if (position >= POS_P && position <= POS_RF && p->m_range[position] > 0) return true;
    }
    return false;
}

namespace {

// Asks for what a reliever's first plate appearance reads of him, far from the processor for one
// who has not pitched yet: his shares against either side of the plate in the park, and the rows
// of his tally that his first credit adds to.
[[gnu::always_inline]] inline void PrefetchComingReliever(const CPlayer& reliever, const CParkRecord* park) {
    for (const bool batsLeft : {false, true}) reliever.PrefetchMatchupShares(true, batsLeft, park);
    for (const auto& row : reliever.m_creditTally.m_pitching) PrefetchEnds(row);
}

}  // namespace

void CGame::ChangePitcher(int side) {
    CTeam* team = Team(side);
    m_currentTeam = team;
    CPlayer* outgoing = team->m_fielders[0];
    // Without the designated hitter the reliever comes in through the pitcher's batting slot; a
    // pitcher who has no slot is changed as with the designated hitter.
    const int slot = m_pitcherSlot[side];
    const bool throughOrder = !m_useDH && slot >= 0 && slot <= 8;
    // A pitcher who has left the game is replaced by whoever is left, down to a position player,
    // a starter of the rotation or the man who took his place in the order: he never returns.
    const bool mustReplace = HasLeftGame(outgoing, team, throughOrder);
    if (!HasAvailablePlayer(POS_P) && !m_humanSubstitutions[side] && !mustReplace) return;

    CPlayer* reliever = nullptr;
    // The pinch-hitter search leaves its find preset when the pitcher due up stays in to bat;
    // an injured or ejected pitcher of the other side must not be relieved by that hitter.
    const bool presetOfOtherSide =
        m_humanReliever && team->FindPlayer(m_humanReliever->m_playerId) != m_humanReliever;
    if (m_humanPickedReliever && !presetOfOtherSide) {
        reliever = m_humanReliever;
    } else {
        const int hand = BatterCountsAsRightHanded() ? 2 : 1;
        const int role = ChooseRelieverRole(side);
        reliever = team->FindPlayer(PickReliever(role, hand));
    }
    if (!reliever && mustReplace) reliever = team->FindPlayer(BestRotationStarter(team));
    const bool fromSlot = !reliever && mustReplace && throughOrder && PlayerInSlot(team, slot);
    if (fromSlot) reliever = PlayerInSlot(team, slot);
    // A reliever the batting order refuses (already in it, or no longer able to play) does not
    // come in, and nothing of the change is booked for him.
    if (!reliever || reliever == outgoing ||
        (throughOrder && !fromSlot && (!MayEnterGame(reliever) || IsInBattingOrder(reliever->m_playerId, team)))) {
        m_humanPickedReliever = 0;
        return;
    }
    PrefetchComingReliever(*reliever, m_park);

    const int runnersOn = RunnersOnBase();
    if (!InPostseason()) {
        if (outgoing) outgoing->m_pitSeason.m_runnersLeft += runnersOn;
        reliever->m_pitSeason.m_inheritedRunners += runnersOn;
        ++reliever->m_pitSeason.m_reliefAppearances;
    }
    reliever->m_warmingUp = 0;

    if (fromSlot) {
        SetLineupPosition(slot, POS_P, team, side);
    } else if (throughOrder) {
        SubstitutePlayer(slot, reliever->m_playerId, POS_P, team, side);
    } else {
        if (outgoing && outgoing->m_status != STATUS_INJURED) outgoing->m_status = STATUS_REMOVED;
        reliever->m_gamePosition = POS_P;
        reliever->m_gamePositionsPlayed[0] = POS_P;
        if (reliever->m_status != STATUS_INJURED) reliever->m_status = STATUS_PLAYING;
        team->m_fielders[0] = reliever;
        m_sidePitcher[side] = reliever;
        if (side == m_fieldingSide) m_pitcher = reliever;
        m_pitchersUsed[side].Add(reliever);
    }
    CountReliefGame(reliever, side, m_monthIndex, throughOrder);

    const int lead = LeadMargin(side);
    if (IsLeadingByOneToThree(side) || (lead > 0 && lead <= runnersOn + 2)) {
        if (!InPostseason()) ++reliever->m_pitSeason.m_saveOpportunities;
        reliever->m_saveSituation = 1;
        reliever->m_saveChance = 1;
    }
    m_strikeoutsThisInning = 0;
    // Every new pitcher of the side in the field is announced before the next pitch, whoever
    // brought him in: the game log names him and the play-by-play tells it.
    if (side == m_fieldingSide && !m_setupPhase && m_outs < 3) m_pitchingChangePending = 1;
    m_needsNewPitcher[side] = 0;
    m_humanPickedReliever = 0;
}

namespace {

// The changes of the pass told: the new pitcher, then (of a computer's side) each new fielder,
// and in a watched game the pause after them. Rare, so kept apart from the pass's own code.
[[gnu::cold, gnu::noinline]] void TellDefensiveChanges(CGame& game, bool computer) {
    game.m_panelActive = 0;
    if (game.m_pitchingChangePending) {
        game.ReportEvent(500000);
        game.m_redraw = 1;
        game.m_pitchingChangePending = 0;
    }
    for (int slot = 0; slot < 9 && computer; ++slot) {
        if (!game.m_newFielders[slot]) continue;
        game.ReportEvent(510000 + slot);
        game.m_redraw = 1;
    }
    if (!game.m_quickSim) {
        game.ReportEvent(99);
        game.WaitForKeyOrClick();
        game.m_pbpLines.DeleteAll();
    }
}

}  // namespace

// The user's own changes in the field are not told back to him, but for his new pitcher.
void CGame::AnnounceDefensiveChanges() {
    const bool computer = !m_humanSubstitutions[m_fieldingSide];
    if (!computer && !m_pitchingChangePending) return;
    const int32_t* f = m_newFielders;
    const bool newFielders = (f[0] | f[1] | f[2] | f[3] | f[4] | f[5] | f[6] | f[7] | f[8]) != 0;
    if (m_pitchingChangePending || (computer && newFielders)) [[unlikely]]
        TellDefensiveChanges(*this, computer);
    m_panelActive = 0;
    m_panelLine = 1;
}
