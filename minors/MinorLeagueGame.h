#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "game/GameSituation.h"
#include "game/OutcomeModel.h"
#include "model/ObjectArray.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Object.h"

struct CParkRecord;
struct CTeamRecord;

// The per-inning tallies hold innings 0..79; later innings of a very long game are left out.
constexpr int MINOR_INNINGS = 80;
// The pitcher's batting-order entry when he does not bat.
constexpr int NO_PITCHER_SLOT = 100;

// One text-free game between two clubs' minor-league squads of a level (1 AAA, 2 AA, 3 A),
// played after a counted regular-season game when the league simulates its minor leagues.
// The computer manages both sides. Nothing is shown and no file is written: the game leaves
// only the players' level rows, their pitches of the day and their statuses, in memory.
// Sides are 0 away, 1 home.
class CMinorLeagueGame : public CObject {
public:
    // Builds both squads (with filler players where a level is short), starters and lineups,
    // from the two organisations in Teams.dat and park 31 of Park.dat.
    CMinorLeagueGame(int homeTeam, int awayTeam, int level);
    // The same from the organisations' records and the park as the caller read them.
    CMinorLeagueGame(const CTeamRecord& home, const CTeamRecord& away, const CParkRecord& park, int level);
    // Settles the league players' statuses and the rates of their level rows, and gives up the
    // filler players as they are (kept for the fillers of the next games, which make them new),
    // whether the game ended or not.
    ~CMinorLeagueGame() override;
    CMinorLeagueGame(const CMinorLeagueGame&) = delete;
    CMinorLeagueGame& operator=(const CMinorLeagueGame&) = delete;

    // Plays from the first pitch to the last out, then settles the pitchers of record.
    void Play();

    // --- Set-up and teardown (MinorSetup.cpp) ---
    void SetUp(const CTeamRecord& home, const CTeamRecord& away, const CParkRecord& park);
    void SetUpTeams(const CTeamRecord& home, const CTeamRecord& away);
    void FillSquad(CTeam* squad);
    void CopyTendencies(int side);
    void AddFillerPlayer(CTeam* squad, int code);
    bool IsFiller(const CPlayer* player) const;
    void SetUpLineup(int side);
    void GiveRestDays(CTeam* squad, int chart);
    void EnterLineupBatters(CTeam* squad);
    // At the game's end: every league player's status settled, and of each league player who
    // batted, ran or pitched, the rates of his level rows made and no filler left as his
    // responsible pitcher; the pitchers' game lines cleared when the game was played out.
    void SettleLeagueStatus(CPlayer* player);
    void SettleLeaguePlayer(CPlayer* player);
    void SettleLeaguePitchers();
    CTeam* Squad(int side) const { return m_teams[side]; }
    CPlayer* FielderAt(int position) const;
    bool IsInBattingOrder(int playerId, const CTeam* squad) const;
    bool LineupHasPlayer(const CTeam* squad, int playerId) const { return IsInBattingOrder(playerId, squad); }
    CPlayer* PlayerAtEntry(const CTeam* squad, int entry) const;
    // PlayerAtEntry of the side's squad (the batter coming up, on deck, or a fielder taking a
    // position): the player last found at the entry, where he still holds its id, else the one
    // PlayerAtEntry finds now. A side's batters come up again and again, and an entry's player
    // changes only with a substitution; the squad holds one player to an id, and none leaves it
    // during the game.
    CPlayer* BatterAtEntry(int side, int entry) const {
        if (entry < 0 || entry > 8) return nullptr;
        CPlayer*& found = m_batterAtEntry[side][entry];
        if (!found || found->m_playerId != m_teams[side]->m_battingOrder[entry].m_playerId)
            found = PlayerAtEntry(m_teams[side], entry);
        return found;
    }
    int EntryOfPlayer(const CTeam* squad, int playerId) const;

    // --- Predicates: the score and the bases, asked many times a plate appearance, inline ---
    bool BasesLoaded() const { return situation::BasesLoaded(*this); }
    bool BasesEmpty() const { return situation::BasesEmpty(*this); }
    bool IsTied() const { return situation::IsTied(*this); }
    bool IsLeading(int side) const { return situation::IsLeading(*this, side); }
    bool IsLeadingByOneToThree(int side) const { return situation::IsLeadingByOneToThree(*this, side); }
    bool IsTrailingByOneToThree(int side) const { return situation::IsTrailingByOneToThree(*this, side); }
    bool IsTrailingByOneToFive(int side) const { return TrailMargin(side) >= 1 && TrailMargin(side) <= 5; }
    bool IsBlowout() const { return situation::IsBlowout(*this); }
    bool IsCloseGame() const { return situation::IsCloseGame(*this); }
    bool RunnerInScoringPositionOnly() const { return situation::RunnerInScoringPositionOnly(*this); }
    int RunnersOnBase() const { return situation::RunnersOnBase(*this); }
    int LeadMargin(int side) const { return situation::LeadMargin(*this, side); }
    int TrailMargin(int side) const { return situation::TrailMargin(*this, side); }
    // (MinorLoop.cpp)
    bool OnDeckBatterIsWeaker() const;
    // The minor leagues have no real season: their managers walk batters as the rules say.
    bool IntentionalWalksAllowed(int) const { return true; }

    // --- The loop and the outcome (MinorLoop.cpp, MinorOutcome.cpp) ---
    void NextBatter();
    // Once a half-inning: kept out of NextBatter, which runs after every plate appearance.
    [[gnu::noinline]] void ChangeSides();
    int PitchOutcome();
    void MakeCount(int outcome);
    void ResolvePlateAppearance(int outcome);
    bool TryBunt();
    void ResolveOutcome(int outcome);
    void CreditPlateAppearanceRuns();
    void CreditHit(int kind);

    // --- Computer calls (MinorCalls.cpp) ---
    void MakeComputerCall(int kind);
    void ChoosePitchingCall();
    void ChooseDefensiveAlignment();
    void ChooseOffensiveCall();

    // --- Pitchers of record and the end (MinorRecord.cpp) ---
    // Asked after every plate appearance and play, where the lead mostly stands as it was: that
    // is settled inline, and only a change of the lead is taken out of line.
    void UpdateLeadAndPitchersOfRecord() {
        const int state = situation::LeadState(*this);
        if (state != m_leadState) ChangeLead(state);
    }
    // The lead is now state (0 away, 1 home, 2 tied): the pitchers of record follow it.
    void ChangeLead(int state);
    void FinishGame();

    // --- Statistics credits (the batter's and the pitcher's below the class, the rest MinorCredits.cpp) ---
    [[gnu::always_inline]] void CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb,
                                              int k, int hbp, int sh, int sf);
    [[gnu::always_inline]] void CreditPitching(int bf, int ab, int outs, int h, int b2, int b3, int hr, int r, int er,
                                               int bb, int k, int hbp, int wp, int bk, CPlayer* pitcher);
    void CreditOuts(int outs) { CreditPitching(0, 0, outs, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher); }
    void CreditRunner(int runs, int stolenBases, int caughtStealing, CPlayer* runner);
    void CreditFielding(int errors);
    void ComputeMinorBattingRates(CPlayer* player, int level);
    void ComputeMinorPitchingRates(CPlayer* player, int level);
    // The rates of the player's rows credited since they were last made.
    void ComputeOwedRates(CPlayer* player);
    // The row of the per-inning tallies of the inning being played; -1 past the last.
    int InningRow() const { return m_inning >= 0 && m_inning < MINOR_INNINGS ? m_inning : -1; }

    // --- Pitching staff (MinorPitching.cpp) ---
    void ChooseStartingPitcher(int side);
    void SetPitchLimit(CPlayer* pitcher);
    bool IsRested(const CPlayer* pitcher) const;
    int LastHeavyWorkDay(const CPlayer* pitcher) const;
    CPlayer* PickStartingPitcherFallback();
    bool WantsPitchingChange(int side);
    bool WantsStarterChanged(int side);
    bool WantsRelieverChanged(int side);
    int ChooseBullpenRole(int side);
    void BuildBullpenList(int role);
    int PickReliever(int role, int hand);
    int PickAnyReliever();
    bool FindMatchupReliever();
    bool BatterHitsRight() const;
    void ChangePitcher(int side);

    // --- Substitutions and repairs (MinorSubstitutions.cpp, MinorLineupRepair.cpp) ---
    void SubstitutePlayer(int entry, int playerId, int code, CTeam* squad, int side);
    void SetLineupPosition(int entry, int code, CTeam* squad, int side);
    bool IsLineupComplete(const CTeam* squad, bool strict) const;
    int FirstMissingPosition() const;
    int SlotOfPosition(int position) const;
    bool HasAvailableSubstitute(int code) const;
    int PickPlayerForPosition(int position);
    int PickPositionReplacement(int position);
    int PickAnyBenchPlayer() const;
    void FillLineupHoles();
    bool WantsPinchHitter(int side);
    bool PitcherDueUpWantsPinchHitter(int side);
    bool FindBetterPinchHitter();
    int PickPinchHitter();
    void MakePinchHitter(int side);
    bool WantsPinchRunner(int side);
    void MakePinchRunner(int side);
    void RepairDefence();
    void MakeDefensiveReplacements(int side);
    int DefensiveReplacementFor(int position) const;
    int WeakerFielderPosition(const CPlayer* player) const;
    int EntryWithoutFielderPosition(int skipEntry) const;

    // --- Runner moves, errors and throws (MinorBaserunning.cpp) ---
    void AdvanceRunnerFromFirst(int kind);
    void AdvanceRunnerFromSecond(int kind);
    void ScoreRunnerFromThird();
    void AdvanceAllRunners();
    void ScorePlayRuns();
    // Asked after every plate appearance, where mostly nobody scored: that is settled inline.
    void BookScoringRunners(bool battedIn) {
        if (m_scoringRunners.GetSize() != 0) BookRuns(battedIn);
    }
    // The runs of the scoring runners, one or more.
    void BookRuns(bool battedIn);
    bool CheckError(int position, bool onCatch, int base);
    void ChargeError(int bases);
    void RunnerFromThirdTries(bool tagUp);
    void RunnerFromSecondTries(bool tagUp);
    bool TrailingRunnerToSecond(int result);
    void ThrowOutStretchingBatter(int base);
    void BatterToFirst() { m_runner1 = m_batter; }

    // --- Offensive plays (MinorOffense.cpp) ---
    void DrawPriorPitch();
    void AddPriorPitchToCount();
    bool AttemptStealSecond();
    bool AttemptStealThird(bool doubleSteal);
    bool ResolveHitAndRun();
    bool CheckWildPitchPassedBallBalk(int kind);
    // Wild pitch, passed ball and balk in turn, as the loop checks them before a pitch.
    bool CheckBatteryPlays();
    void RedrawCountForBatteryPlay();
    bool ResolveBunt(int kind);
    void ResolveSacrifice();
    void ResolveBuntForHit();
    void ResolveSqueeze();
    void BuntFouledOff();

    // --- Hits and strikeouts (MinorHits.cpp) ---
    void ConvertPlay(int outcome, int fielderPos, int direction, bool inAir, bool fromDouble);
    void ResolveSingle();
    void ResolveGroundSingle();
    void ResolveOutfieldSingle();
    void ResolveDouble();
    void ResolveDoubleToOutfield();
    void ResolveDoubleDownLine();
    void ScoreOnExtraBaseHit();
    void ResolveTriple();
    void ResolveHomeRun();
    void ResolveStrikeout();
    int RangeOfFielder(int position) const;

    // --- Ball in play (MinorBallInPlay.cpp) ---
    void ResolveBallInPlay();
    void ResolveAirBall();
    bool ResolveAirDoublePlays();
    void ResolveGroundBall();
    void ResolveGroundOut();
    void ResolveForceAtSecond(bool fewerThanTwoOuts);
    void ResolveForceAtThird(bool fewerThanTwoOuts);
    void ResolveForceAtHome(bool flag);
    void ResolveGroundTriplePlay();
    void ResolveDoublePlay();
    void ResolveLineDriveDoublePlay(int base);
    void ResolveLineDriveTriplePlay();
    void CreditBatterOut(int outs);

    // Flags of the plate appearance.
    uint8_t m_batterBatsRight = 0;
    uint8_t m_batterOutStretching = 0;
    uint8_t m_callNextBatter = 0;
    uint8_t m_stealDecided = 0;
    uint8_t m_setupPhase = 0;
    uint8_t m_gameOver = 0;
    uint8_t m_noRbi = 0;
    int m_turns = 0;                 // plate appearances and plays so far (see MAX_GAME_TURNS)
    CPlayerArray m_scoringRunners;   // not owning: who scored on the current play, in order
    CObArray m_pitchersUsed[2];      // not owning: each side's pitchers, the starter first
    CObArray m_batters;              // not owning: who entered either batting order, some twice
    CPlayer* m_runner1 = nullptr;
    CPlayer* m_runner2 = nullptr;
    CPlayer* m_runner3 = nullptr;
    CPlayer* m_batter = nullptr;
    // A play converted into another, resolved again (hits and balls in play).
    int32_t m_redoFielderPos = 0;
    int32_t m_redoDirection = 0;
    int32_t m_redoOutcome = 0;
    uint8_t m_redoInAir = 0;
    uint8_t m_redoFromDouble = 0;
    uint8_t m_redoPending = 0;
    // The park the ratings are scaled by; null for a league whose park record is all zero.
    CParkRecord* m_park = nullptr;
    const CParkRecord* m_parkInPlay = nullptr;
    int32_t m_lastOutcome = 10;
    int32_t m_prevOutcome = 10;
    // The batted ball of the current play.
    int32_t m_fielderPos = 0;
    int32_t m_fielderPos2 = 0;
    int32_t m_flyDepth = 0;
    int32_t m_groundDirection = 0;
    int32_t m_airDirection = 0;
    int32_t m_ballStrength = 0;
    int32_t m_ballType = 0;
    uint8_t m_pitcherPinchHit[2] = {};
    // While the game is played (m_pinchBoundsKept), the highest value a search for a better pinch
    // hitter gives one of each side's hitters fit to pinch hit against a left-handed pitcher, a
    // right-handed one and any other, each made by a search that finds nobody: while it is played
    // nobody gets fit, and no hitter's value changes, so that no later search finds more.
    uint8_t m_pinchBoundsKept = 0;
    std::optional<int> m_bestPinchValue[2][3];
    uint8_t m_closerIn[2] = {};
    uint8_t m_playerPicked = 0;
    uint8_t m_teamsReady = 0;
    CTeam* m_teams[2] = {};          // owned: the two squads, handed on to later games at the end
    CTeam* m_currentTeam = nullptr;
    int32_t m_outcome = 0;
    int32_t m_balls = 0;
    int32_t m_strikes = 0;
    int32_t m_outs = 0;
    uint8_t m_playMade = 0;
    CPlayer* m_winningPitcher = nullptr;
    CPlayer* m_losingPitcher = nullptr;
    CPlayer* m_pickedPlayer = nullptr;
    struct CSideTotals {
        int32_t m_runs;
        int32_t m_hits;
        int32_t m_errors;
    };
    CSideTotals m_teamTotals[2] = {};
    int32_t m_battingSide = 0;
    int32_t m_fieldingSide = 1;
    int32_t m_pitchingCall = 0;
    int32_t m_offensiveCall = 0;
    int32_t m_defensiveAlignment = 0;
    int32_t m_battingOrderSlot[2] = {};
    mutable CPlayer* m_batterAtEntry[2][9] = {};  // not owning: BatterAtEntry's last finds
    int32_t m_tendencies[6][2] = {};
    int32_t m_inning = 1;
    int32_t m_leadState = 2;
    uint8_t m_batterReachedOnError = 0;
    uint8_t m_twoOutError = 0;
    CPlayer* m_pitcher = nullptr;
    int32_t m_inningRuns[MINOR_INNINGS][2] = {};
    int32_t m_inningHits[MINOR_INNINGS][2] = {};
    int32_t m_inningErrors[MINOR_INNINGS][2] = {};
    int32_t m_priorBalls = 0;
    int32_t m_priorStrikes = 0;
    int32_t m_pitcherLineupSlot[2] = {};
    int32_t m_level = 1;
    // The shares and chances of the game's plate appearances and its pitchers' battery bars,
    // kept while it is played.
    COutcomeSharesKept m_outcomeShares;
    // The filler players of both squads (owned), numbered from m_nextFillerId on above every id
    // of the league, which tells them apart from the league's players (IsFiller).
    CPlayerArray m_fillers;
    int32_t m_nextFillerId = 0;
};

// A batter's and a pitcher's credits: the pitcher's game line and level row, the batter's level
// row alone (nothing in a game reads a batter's game line, which the game's end clears). Always
// inline: each call names its counts as constants, most of them 0, which add nothing where it is
// made.
inline void CMinorLeagueGame::CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb,
                                            int k, int hbp, int sh, int sf) {
    if (InningRow() >= 0) m_inningHits[InningRow()][m_battingSide] += h;
    CBattingLine& line = m_batter->m_batMinors[m_level - 1];
    line.m_plateAppearances += pa;
    line.m_atBats += ab;
    line.m_hits += h;
    line.m_strikeouts += k;
    line.m_doubles += b2;
    line.m_triples += b3;
    line.m_homeRuns += hr;
    line.m_rbi += rbi;
    line.m_walks += bb;
    line.m_hitByPitch += hbp;
    line.m_sacrificeHits += sh;
    line.m_sacrificeFlies += sf;
    line.m_totalBases += b1 + 2 * b2 + 3 * b3 + 4 * hr;
    m_batter->m_minorBattingRatesOwed = 1;
}

inline void CMinorLeagueGame::CreditPitching(int bf, int ab, int outs, int h, int b2, int b3, int hr, int r, int er,
                                             int bb, int k, int hbp, int wp, int bk, CPlayer* pitcher) {
    CPitchingLine& game = pitcher->m_pitGame;
    CPitchingLine& level = pitcher->m_pitMinors[m_level - 1];
    for (CPitchingLine* line : {&game, &level}) {
        line->m_battersFaced += bf;
        line->m_atBats += ab;
        line->m_hits += h;
        line->m_doubles += b2;
        line->m_triples += b3;
        line->m_homeRuns += hr;
        line->m_runs += r;
        line->m_earnedRuns += er;
        line->m_walks += bb;
        line->m_strikeouts += k;
        line->m_hitBatsmen += hbp;
        line->m_inningsThirds += outs;
    }
    game.m_wildPitches += wp;
    game.m_balks += bk;
    // The game line starts its thirds over at each whole inning; the row carries the rest.
    if (game.m_inningsThirds >= 3) {
        ++game.m_inningsPitched;
        game.m_inningsThirds = 0;
    }
    if (level.m_inningsThirds >= 3) {
        ++level.m_inningsPitched;
        level.m_inningsThirds -= 3;
    }
    pitcher->m_minorPitchingRatesOwed = 1;
}

// The three games (AAA, AA, A) between two organisations after a counted major-league game,
// from the organisations' records as the game read them from Teams.dat (nothing in a game moves
// a player between levels) and park 31 read once for the three.
void PlayMinorLeagueGames(const CTeamRecord& home, const CTeamRecord& away);
