#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/Journal.h"
#include "core/NewsFile.h"
#include "game/GameLogFile.h"
#include "game/GameView.h"
#include "game/LogLine.h"
#include "game/OutcomeModel.h"
#include "model/InjuryType.h"
#include "model/ObjectArray.h"
#include "model/Player.h"
#include "model/ScheduleRecord.h"
#include "platform/File.h"
#include "platform/Object.h"
#include "platform/String.h"

class CTeam;
class CRecordBook;
struct CRecordCheck;
class CRecordTakerOnce;
struct CParkRecord;
struct CPlayerRecord;
struct CUnwatchedPlayHolds;

// The innings tables hold innings 0..79; a game tied beyond them keeps its later innings
// in the last row instead of writing past the tables.
constexpr int GAME_INNINGS = 80;

// Plate-appearance outcomes.
enum Outcome {
    OUT_SINGLE = 1, OUT_DOUBLE = 2, OUT_TRIPLE = 3, OUT_HOME_RUN = 4, OUT_WALK = 5,
    OUT_HIT_BY_PITCH = 6, OUT_STRIKEOUT = 7, OUT_BATTERY_PLAY = 8, OUT_INTERFERENCE = 9, OUT_BALL_IN_PLAY = 10
};

// Managers' calls.
enum GameCall {
    CALL_PITCH = 17, CALL_PITCH_AROUND = 18, CALL_INTENTIONAL_WALK = 19,
    CALL_SWING_AWAY = 21, CALL_BUNT = 22, CALL_HIT_AND_RUN = 23, CALL_STEAL_SECOND = 25,
    CALL_STEAL_THIRD = 26, CALL_SQUEEZE = 27, CALL_DOUBLE_STEAL = 28,
    ALIGN_INFIELD_IN = 30, ALIGN_OUTFIELD_IN = 31, ALIGN_GUARD_LINES = 33, CALL_HOLD_RUNNER = 34,
    ALIGN_CORNERS_IN = 35, ALIGN_NORMAL = 36
};

// Fielding positions.
enum Position { POS_P = 1, POS_C, POS_1B, POS_2B, POS_3B, POS_SS, POS_LF, POS_CF, POS_RF, POS_DH, POS_PH, POS_PR };

// Player status bytes.
enum PlayerStatus {
    STATUS_AVAILABLE = 0, STATUS_PLAYING, STATUS_REMOVED, STATUS_EJECTED, STATUS_TIRED, STATUS_INJURED,
    STATUS_DAY_TO_DAY
};

// One line of the play-by-play panel.
class CPbpLine : public CObject {
public:
    explicit CPbpLine(const CString& text) : m_text(text) {}
    CString m_text;
};

// One side's runs, hits and errors of the game.
struct CSideTotals {
    int32_t m_runs;
    int32_t m_hits;
    int32_t m_errors;
};

// One game in progress: both teams, the park, the score, the base-out-count state and the calls.
// Sides are 0 away, 1 home. Created, played once with Play and deleted; the destructor closes it.
// The plate appearances and plays after which a game ends whatever its score (see EndRunawayGame).
constexpr int MAX_GAME_TURNS = 1000;

class CGame : public CObject {
public:
    CGame(int homeTeam, int awayTeam, int quickSim, int exhibition, int gameNumber);
    ~CGame() override;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;
    // Games are made one after another: each takes the place the last one left (GameSetup.cpp).
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment);

private:
    // A game is one save: everything it writes, from the first pitch to its end in the
    // destructor, reaches the files together or not at all. Declared first, so that it is open
    // before anything else is made and ends after everything else is gone.
    CLeagueSave m_save;

public:
    void Play();

    // --- Set-up (GameSetup.cpp) ---
    void PickStartingPitcher(int side);
    void BuildLineup(int side);
    bool LineupsPlayable();
    void CheckStartingPitcher(int side);
    int PickPlayerForPosition(int position);
    void FillComputerLineup();
    void SetPitcherStamina(CPlayer* player);
    void AdjustStartersForm();
    int WallHeight(int direction) const;
    int FenceDistance(int direction) const;

    // --- Loop (GameLoop.cpp) ---
    // Play's steps of a game's start and of the user jumping in, kept out of its loop.
    [[gnu::noinline]] void BeginUnwatchedPlay(CUnwatchedPlayHolds& holds);
    [[gnu::cold, gnu::noinline]] void JumpIn(CUnwatchedPlayHolds& holds);
    void NextBatter();
    void EndRunawayGame();
    void UpdateWarmups();
    void UpdateLeadAndPitchersOfRecord();
    void AskPitchingCall();
    void AskDefensiveAlignment();
    void AskOffensiveCall();
    void ShowSituation();

    // Predicates (GamePredicates.cpp).
    bool BasesLoaded() const;
    bool BasesEmpty() const;
    bool IsTied() const;
    bool IsLeadingByOneToThree(int side) const;
    bool IsLeading(int side) const;
    bool IsTrailingByOneToThree(int side) const;
    bool IsBlowout() const;
    bool IsCloseGame() const;
    bool RunnerInScoringPositionOnly() const;
    int RunnersOnBase() const;
    int LeadMargin(int side) const;
    int TrailMargin(int side) const;
    bool OnDeckBatterIsWeaker() const;
    // Whether the side's manager may walk a batter on purpose (RealSeasonUse.h).
    bool IntentionalWalksAllowed(int side) const { return m_intentionalWalks[side] != 0; }
    void ComputeGameTime();
    CPlayer* FielderAt(int position) const;
    CTeam* Team(int side) const { return side == 0 ? m_awayTeam : m_homeTeam; }
    // Row of the innings tables for the current inning (the last row past the tables' end).
    int InningRow() const;

    // --- Notes, log, jump-in (GameNotes.cpp) ---
    // A line of the game log: its opening, then what is appended to it (CLogLine).
    template <size_t N>
    CLogLine WriteLogLine(const char (&opening)[N]) {
        return CLogLine(m_logFile, opening);
    }
    // A line of the game log of the given pieces, its opening first (CGameLogFile::WriteLine).
    template <class... Pieces>
    void LogLine(const Pieces&... pieces) {
        m_logFile.WriteLine(pieces...);
    }
    void CheckJumpIntoGame();

    // --- Outcome model (OutcomeModel.cpp) ---
    int PitchOutcome();
    // The chances of the batter's plate appearance against the pitcher, before the calls and
    // the pitcher's fatigue move them.
    COutcomeChances MatchupChances(CPlayer& batter, CPlayer& pitcher, bool pitcherLeft, bool batsLeft);
    void MakeCount(int outcome);

    // --- Resolution (PlateAppearance.cpp) ---
    int ResolvePlateAppearance(int outcome);
    int ResolveStrikeout();
    void CreditScoringRunners(bool withRbi);

    // --- Balls in play (BallInPlay.cpp, OutPlays.cpp) ---
    void ResolveBallInPlay();
    void ResolveAirBall(bool again);
    bool ResolveAirDoublePlays();
    void ResolveGroundBall(bool again);
    void StoreRepeat(int outcome, bool outfield);
    int RangeOfFielder(int position) const;
    void ResolveGroundOut();
    void CreditBatterOut(int outs);
    void CreditGroundedIntoDoublePlay();
    void ResolveForceAtSecond(int afterDoublePlayRoll);
    void ResolveForceAtThird(int afterDoublePlayRoll);
    void ResolveForceAtHome(int afterDoublePlayRoll);
    void ResolveDoublePlay();
    void ResolveGroundTriplePlay();
    void ResolveLineDriveDoublePlay(int base);
    void ResolveLineDriveTriplePlay();

    // --- Baserunning (Baserunning.cpp, Throws.cpp) ---
    bool WalkOffReached() const;
    void ScoreRunnerFromThird();
    void AdvanceRunnersFromSecond(int mode);
    void AdvanceRunnersFromFirst(int mode);
    void AdvanceAllRunners();
    bool AskRunnerAdvance(int base, int tagUp);
    void AttemptScoreFromThird(int tagUp);
    void AttemptThirdFromSecond(int tagUp);
    bool AttemptSecondOnThrow(int result);
    void ThrowOutStretchingBatter(int base);
    bool ResolveError(int position, int catchOnly, int base);

    // --- Offensive plays (OffensivePlays.cpp, Bunts.cpp) ---
    bool AttemptStealSecond();
    bool AttemptStealThird(int doubleSteal);
    bool ResolveHitAndRun();
    bool CheckWildPitchPassedBallBalk(int kind);
    bool CheckPickoff();
    bool ResolveBunt(int kind);
    void DrawStealPitch();
    bool RunnerStaysPut(int turnEndEvent);
    void CountStealAgainstCatcher(CPlayer* catcher);
    void CreditRunsWithoutRbi();
    int RangeAtOwnPosition(int position) const;
    bool BuntGoesFoul(int timesRating);

    // --- Hits (Hits.cpp, HomeRuns.cpp) ---
    void ResolveSingle();
    void ResolveDouble();
    void ResolveTriple();
    void ResolveHomeRun();
    void ResolveGroundSingle();
    void ResolveOutfieldSingle();
    void ResolveDoubleDownLine();
    void ResolveDoubleToOutfield();
    bool FielderReachesHit(int position, int rangePosition, int draw, int threshold5, int threshold4);
    void PlaceOutfieldHit(int direction);
    void LogHit(CHitEvent (&log)[5], int countBefore);
    void StoreReachedHit(bool outfield, bool fromDouble);

    // --- End of game (GameEnd.cpp) ---
    bool WriteGameExchangeFile();
    CString GameExchangeFilePath() const;

    // --- Computer manager in the game (ComputerManager*.cpp) ---
    // The manager's calls and checks before each pitch, and what he does a few times a game, are
    // functions of their own, called from Play's loop: inlined into it, they spread the code that
    // every pitch runs over more of the instruction cache.
    void LoadManagerTendencies();
    void MakeComputerCall(int kind);
    [[gnu::noinline]] void ChoosePitchingCall();
    [[gnu::noinline]] void ChooseDefensiveAlignment();
    [[gnu::noinline]] void ChooseOffensiveCall();
    [[gnu::noinline]] bool WantsPitchingChange(int side);
    // The manager's rules for taking his pitcher out, before an exhausted bullpen has its say.
    bool PitchingRulesCallForChange(int side);
    [[gnu::noinline]] void ChangePitcher(int side);
    bool HasAvailablePlayer(int position);
    int ChooseRelieverRole(int side);
    int PickReliever(int role, int hand);
    void GatherRelievers(int role, int firstPass, int lastPass);
    // Who PickAnyReliever may take: anyone, or only pitchers with real work left (rested, or
    // rested or tired).
    enum class ReliefScope { ANYONE, RESTED_WITH_REAL_WORK, WITH_REAL_WORK };
    int PickAnyReliever(ReliefScope scope = ReliefScope::ANYONE);
    bool BatterCountsAsRightHanded();
    bool FindMatchupReliever();
    void AnnounceDefensiveChanges();
    void SubstitutePlayer(int slot, int playerId, int position, CTeam* team, int side);
    void SetLineupPosition(int slot, int position, CTeam* team, int side);
    bool IsLineupComplete(CTeam* team, int strict);
    void MarkLineupStatus(CTeam* team);
    [[gnu::noinline]] bool WantsPinchHitter(int side);
    [[gnu::noinline]] void MakePinchHitter(int side);
    [[gnu::noinline]] bool WantsPinchRunner(int side);
    [[gnu::noinline]] void MakePinchRunner(int side);
    [[gnu::noinline]] void AutoFixLineup();
    [[gnu::noinline]] void MakeDefensiveReplacements(int side);
    int FirstUncoveredPosition();
    int FindBenchPlayer(int position);
    [[gnu::cold, gnu::noinline]] void ReplaceInjuredRunner();
    [[gnu::cold, gnu::noinline]] void ReplaceRunnerOnFirst();
    [[gnu::cold, gnu::noinline]] void ReplaceBatter(int slot);
    [[gnu::cold, gnu::noinline]] void ReplaceInjuredFielder();
    [[gnu::cold, gnu::noinline]] void ReplacePitcher();

    // --- Commentary and game log (pbp/) ---
    // Event reporting (EventReporting.cpp): the log first, then in a watched game the panel.
    void ReportEvent(int event);
    void ShowCommentary(int event);
    void WriteEventLog(int event);
    void StoreEventFields(int event);
    bool KeepsGameLogs() const;
    // The panel of a watched game (PbpLines.cpp): the lines of the plate appearance, which the
    // view shows as they come.
    void ClearPbpPanel() { m_view->ClearPbpPanel(); }
    void ShowPbpLine(const CString& text);
    void ShowContinuePrompt() { m_view->ShowContinuePrompt(); }
    void WaitAndRestartPanel();
    CString PlayerName(const CPlayer* player);
    void Exclaim();
    void SwingPhrase();
    // The game log's frame (GameLog.cpp) and its scoring lines (GameLogLines.cpp).
    // Names as the log writes them (CLogNames).
    CLogSpan<32> LoggedFullName(const CPlayer* player) { return m_logFile.Names().FullName(player); }
    CLogSpan<32> LoggedLastName(const CPlayer* player) { return m_logFile.Names().LastName(player); }
    CLogSpan<64> LoggedTeamName(const CTeam* team) { return m_logFile.Names().TeamName(team); }
    CLogSpan<32> FielderName(int position) const;
    CLogSpan<32> HitDirectionText() const;
    CLogSpan<32> GroundDirectionText() const;
    void LogScoreLine(std::string_view opening);
    CLogSpan<32> LoggedFielder() const;
    // A scoring line of the batter who is up.
    template <class... Pieces>
    void LogEvent(const Pieces&... pieces) {
        m_logFile.WriteLine("1   ", pieces...);
    }
    void LogBatterIntro();
    void LogHalfInningHeader(int unused);
    void LogHalfInningSummary();
    void LogGameEnd();
    void LogStrikeout();
    void LogWalk();
    void LogSingle();
    void LogDouble();
    void LogTriple();
    void LogHomeRun();
    void LogGroundOut();
    void LogFlyOut();
    void LogRunnerAdvance();
    void LogTriplePlay();
    void LogDoublePlay();
    void LogForce(const CPlayer* runner, std::string_view where);
    void LogForceAtSecond();
    void LogDoublePlayTry();
    void LogForceAtThird();
    void LogForceAtHome();
    void LogRunnerHitByBall();
    void LogRunnerToThirdOrHome();
    void LogBatterStretch();
    void LogRunnerToSecond();
    void LogThrowingError();
    void LogFieldingError();
    void LogErrorOnThrowHome();
    void LogSteal(std::string_view stole, std::string_view caught, std::string_view throwAway);
    void LogStealSecond();
    void LogStealThird();
    void LogLineDriveDoublePlay();
    void LogBuntSingleOrSacrifice();
    void LogBuntFieldersChoice();
    void LogBuntOut();
    void LogSqueeze();
    void LogRunnerCaught();
    void LogWildPitch();
    void LogPassedBall();
    void LogPickoff();
    void LogPitchingChange();
    void LogNewFielder();
    void LogInjury();
    // Commentary: the pitch, strikeouts, walks (Pitch-, Strikeout-, WalkCommentary.cpp).
    void CommentPitch();
    void CommentDelivery();
    void CommentStrikeout();
    void CommentStrikeoutCall();
    void CommentArgument();
    void CommentStrikeoutCount();
    void CommentStrikeoutRecords();
    void CommentWalk();
    void CommentBallFour();
    CString WalkText(const char* pattern, int count);
    // Introductions (GameOpening.cpp, BatterIntro.cpp).
    void CommentGameOpening(bool reliever);
    bool CommentRelieverIntro();
    void CommentSeriesOpening();
    void CommentAllStarOpening();
    void CommentRegularOpening();
    void CommentSeasonSeries(const CString& away, const CString& home);
    void CommentStarterIntro();
    void CommentStarterPostseason();
    void CommentStarterSeason();
    CString ParkName() const;
    void CommentBatterIntro();
    void CommentBatterToday();
    void CommentBatterSituation();
    void CommentBatterSplits();
    void CommentBatterYesterday();
    void CommentBatterStreaks();
    void CommentBatterRanks();
    // Substitutions, injuries, the brawl, the half-inning and the game's end
    // (PersonnelCommentary.cpp, InningCommentary.cpp).
    // Balls in play: the ground-ball and air-ball building blocks (GroundBallPhrases.cpp,
    // AirBallPhrases.cpp), the infield outs (InfieldOutCommentary.cpp), fly outs, runner advances
    // and errors (FlyOutCommentary.cpp).
    void ShowOrHoldPhrase(const CString& phrase);
    void ShowDirectionLine(const CString& direction);
    CString FielderCallName();
    void GrounderPhrase();
    void GrounderChancePhrase();
    void CommentPickup();
    void CommentThrow();
    void CommentOutAtBase(int base);
    void CommentOutAtFirst();
    void CommentClosePlay();
    void FlyBallPhrase();
    void FlyDirectionPhrase();
    void CommentFielderPursuit();
    void CommentSecondOutfielder();
    void CommentGreatCatch();
    void CommentHustle();
    void PitchAndSwing();
    void GrounderOpening();
    void ShowSafeLines();
    void ShowOutTwoLine();
    void ShowMaybeTwoLine();
    void ShowDoublePlayChance();
    void CommentGroundOut();
    void CommentOffThePitcher();
    void CommentForceAtSecond();
    void CommentForceAtThird();
    void CommentForceAtHome();
    void CommentDoublePlayTry();
    void CommentDoublePlay();
    void CommentRelayedDoublePlay();
    void CommentTriplePlay();
    void AnnounceError();
    void AnnounceErrorShort();
    void AnnounceErrorShort(int position);
    void CommentFlyOut();
    void CommentRunnerAdvance();
    void CommentThrowingError();
    void CommentFieldingError();
    void CommentErrorOnThrowHome();
    // Hits (HitCommentary.cpp).
    void GroundHitPhrase();
    void CommentSingle();
    void CommentGroundSingle();
    void CommentAirSingle();
    void CommentLinerOverTheInfield();
    void CommentInfieldSingle();
    void CommentDouble();
    void CommentAtTheWall(const CString& name, int variant);
    void ShowWallLine(const CString& name);
    void CommentPastTheFielder(bool threeWays);
    void CommentTriple();
    void FinishTriple(bool closePlayAlways);
    void CommentDownTheLine(bool third);
    void CommentBallToTheWall(const CString& name);
    void ShowGoingForThree(const CString& name);
    void CommentRunnerToSecondOnThrow();
    // Runners taking extra bases (RunnerCommentary.cpp) and steals (StealCommentary.cpp).
    void ShowSafeCall();
    void ShowOutCall(const char* out);
    void ShowRunnerSent(const CString& runner, bool home);
    void ShowThrowIn(const CString& fielder, bool home);
    void ShowRelayLine();
    void CommentTagAtBase(const CString& fielder, const CString& runner);
    void CommentRunnerToThirdOrHome();
    void CommentRunnerToSecond();
    void CommentBatterStretch();
    void CommentPlayAtThird();
    void CommentStealSecond();
    void CommentStealThird();
    void CommentSteal(bool third);
    void CommentStealTagPlay(const CPlayer* baseFielder);
    // Bunts (BuntCommentary.cpp).
    void CommentBuntAttempt(int kind);
    void CommentBuntFielded(int kind);
    void ShowBuntBeatenOut();
    void CommentBuntSingleOrSacrifice();
    void CommentBuntFieldersChoice();
    void CommentBuntOut();
    void CommentSqueeze();
    void CommentRunnerCaught();
    void CommentFoulBunt();
    // Wild pitches, passed balls, pickoffs and rare outs (RarePlayCommentary.cpp).
    void CommentWildPitch();
    void CommentPassedBall();
    void CommentPickoff();
    void CommentPickoffPlay(const CPlayer* runner, const CPlayer* cover, bool out, int safeOdds, bool beatsThrow);
    void CommentRunnerHitByBall();
    void CommentLineDriveDoublePlay();
    // Home runs (HomeRunCommentary.cpp).
    void CommentHomeRun();
    void CommentHomeRunFlight();
    void ShowHomeRunLines(const char* const* lines);
    void CommentHomeRunDistance();
    // After a hit: the batter, his counts and records, the score (AfterHitCommentary.cpp,
    // BatterRemarks.cpp).
    void CommentAfterHit();
    bool IsWalkOff() const;
    void CommentFirstHit();
    void CommentFirstHomeRun();
    void CommentHittingStreak();
    void CommentBatterGameSummary();
    void CommentScore();
    CPlayer* AnnouncedPlayer(int* position) const;
    void CommentInjury();
    void CommentPitchingChange();
    void CommentNewFielder();
    void CommentPinchHitter();
    void CommentBrawl();
    void CommentHalfInningSummary();
    void CommentGameEnd();
    void CommentShutoutPitcher(int winner, int loser);
    void CommentSeriesEnd(int winner, int loser);

    // --- Services of the statistics (gamestats/) ---
    // A batter's and a pitcher's credit, inline where a play names its changes (game/PlayCredits.h),
    // each finished out of line (gamestats/) with the notes of its changes (CreditNote).
    [[gnu::always_inline]] inline void CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi,
                                                     int bb, int k, int hbp, int ibb, int ci, int gdp, int sh, int sf);
    [[gnu::always_inline]] inline void CreditPitching(int bf, int ab, int outs, int h, int b1, int b2, int b3, int hr,
                                                      int r, int er, int bb, int k, int hbp, int unused, int wp,
                                                      int bk, CPlayer* pitcher);
    void FinishBattingCredit(const int* changes, unsigned notes);
    void FinishPitchingCredit(CPlayer& pitcher, const int* changes, unsigned notes);
    void CreditRunner(int runs, int stolenBases, int caughtStealing, CPlayer* runner);
    // In a league game nobody watches, the credits to the lines nothing reads before its end
    // (the week's, the venue's, the month's and the hands') are summed per player and added to
    // those lines once, at the game's end or when anyone may look (gamestats/CreditTallies.cpp):
    // the lines end with the bytes that adding every credit in its turn would have left.
    // The player's tally while credits are tallied, or null: then the credit goes to his lines
    // at once. A credit that takes something back (a fly out turned into a sacrifice fly) is
    // never tallied; what he had tallied is added first.
    CCreditTally* CreditTallyOf(CPlayer& player, bool takesSomethingBack) {
        if (!m_tallyCredits) return nullptr;
        if (takesSomethingBack || !player.m_creditTally.m_listed) [[unlikely]]
            return OpenOrCloseCreditTally(player, takesSomethingBack);
        return &player.m_creditTally;
    }
    CCreditTally* OpenOrCloseCreditTally(CPlayer& player, bool takesSomethingBack);
    // Adds every tally to its lines and stops tallying for the rest of the game.
    void EndCreditTallies();
    // A credit's outs to the defensive innings of the fielding side's fielders. While credits
    // are tallied they are summed as long as the same fielders stand at the same positions, and
    // added when that changes or the tallies end (gamestats/PitchingAccounting.cpp).
    void CreditDefensiveOuts(int outs);
    void AddSummedDefensiveOuts(int side);
    void CreditFielding(int position, int assists, int putouts, int errors, int doublePlays);
    bool CheckInjury(CPlayer* player, int kind);
    const CInjuryType* PickInjuryType(int kindCode, int days);
    void ReportInjury(CPlayer* player, CTeam* team, int kind);
    // Record checks during play (gamestats/RecordChecks.cpp): one check of a player's count
    // against the book, and one announcement.
    void CheckPlayerRecord(CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                           CRecordTakerOnce& taker);
    void PostRecordNews(CTeam& club, const CString& leagueText, const CString& teamText);
    void RankLeaguePlayers();
    void ComputeAttendance();
    // Once a game, out of Play's loop.
    [[gnu::noinline]] void PickPlayerOfTheGame();
    [[gnu::noinline]] void ProcessGameEnd();
    void UpdateTeamRecords();
    void CreditDecisions();
    void ReportGameFeats();
    void SettleGameFinances();
    void WriteBoxScore(int leagueGame);

    // --- The game's end in the minor leagues (minors/) ---
    // The two organisations' games of the day at AAA, AA and A, played by the minor-league engine
    // first of all at the end of a counted regular-season game when the league simulates them.
    void PlayClubsMinorLeagueGames() const;

    // --- What a watched game shows and asks (GameView.h) ---
    CGameView& View() { return *m_view; }
    void DrawScreen() { m_view->DrawScreen(); }
    void DrawLineScore() { m_view->DrawLineScore(); }
    int RunScreen() { return m_view->RunScreen(); }
    // Waits for one key press or one click.
    void WaitForKeyOrClick() { m_view->WaitForKeyOrClick(); }

    // Small helpers shared by the plays.
    void Redraw();
    void RestartPanel();
    // An injury on a play: its report, the continue prompt (always for PROMPT_ALWAYS, never for
    // PROMPT_NEVER, else when that side's substitutions are the user's), the forced replacement,
    // a redraw.
    static constexpr int PROMPT_ALWAYS = -1;
    static constexpr int PROMPT_NEVER = -2;
    [[gnu::cold, gnu::noinline]] void HandleInjury(int event, int promptSide, void (CGame::*replace)());
    bool TryBuntCall(int& outcome);
    int BattingSlotOf(CTeam* team, int playerId) const;
    CPlayer* PlayerInSlot(CTeam* team, int slot) const;
    void ClearPlayDetails();

    // What the game shows and asks while it is watched: for its whole life, from the set-up to
    // the end in the destructor.
    std::unique_ptr<CGameView> m_view = MakeGameView(*this);
    CObjectArray m_pbpLines;
    CInjuryTypeArray m_injuryCandidates;
    uint8_t m_quickSim = 0;
    uint8_t m_batsRight = 0;
    uint8_t m_keepBatter = 0;
    uint8_t m_stealAttempted = 0;
    uint8_t m_setupPhase = 0;
    uint8_t m_pitchingChangePending = 0;
    uint8_t m_warmupRule = 0;
    uint8_t m_panelActive = 0;
    uint8_t m_simUntil = 0;
    uint8_t m_backToPitch = 0;
    uint8_t m_gameOver = 0;
    uint8_t m_started = 0;
    int m_turns = 0;  // passes of the play loop: plate appearances and the plays between them
    uint8_t m_skipPrompt = 0;
    uint8_t m_redraw = 0;
    uint8_t m_runnersInScoringPosition = 0;
    uint8_t m_noRbi = 0;
    uint8_t m_closeAndLate = 0;
    CPlayerArray m_scoringRunners;
    CObArray m_slotPlayers[2][9];
    CObArray m_pitchersUsed[2];
    CPlayer* m_runner1 = nullptr;
    CPlayer* m_runner2 = nullptr;
    CPlayer* m_runner3 = nullptr;
    CPlayer* m_batter = nullptr;
    int32_t m_repeatOutcome = 0;
    CRecordBook* m_recordBook = nullptr;
    CGameLogFile m_logFile;
    CParkRecord* m_park = nullptr;
    COutcomeSharesKept m_outcomeShares;  // the shares of the game's plate appearances
    int32_t m_lastOutcome = 0;
    int32_t m_prevOutcome = 0;
    int32_t m_gameNumber = 0;
    int32_t m_halfInningsBegun = 1;
    int32_t m_simUntilInning = 0;
    int32_t m_panelLine = 1;
    int32_t m_screenMode = 0;
    int32_t m_fielderPos = 0;
    int32_t m_fielderPos2 = 0;
    int32_t m_eventType = 0;
    int32_t m_eventDigit1 = 0;
    int32_t m_eventDigit2 = 0;
    int32_t m_eventDigit3 = 0;
    int32_t m_eventDigit4 = 0;
    uint8_t m_humanOffense[2] = {};
    uint8_t m_humanDefense[2] = {};
    uint8_t m_humanSubstitutions[2] = {};
    uint8_t m_humanBaseRunning[2] = {};
    uint8_t m_needsNewPitcher[2] = {};
    uint8_t m_wantCloser[2] = {};
    // While a real season is in play: whether the side's starter pitches as his real season had
    // him, and whether this is a start he may finish (RealSeasonUse.h).
    uint8_t m_realStarter[2] = {};
    uint8_t m_starterMayFinish[2] = {};
    uint8_t m_intentionalWalks[2] = {1, 1};
    uint8_t m_injuryOnSide[2] = {};
    uint8_t m_humanPickedReliever = 0;
    uint8_t m_savedHumanFlags[8] = {};
    uint8_t m_setupComplete = 0;
    uint8_t m_sellout = 0;
    uint8_t m_recordsChanged = 0;
    bool m_tallyCredits = false;
    // The players with a tally, in the order of their first tallied credit.
    static constexpr int kMostTalliedPlayers = 64;
    CPlayer* m_talliedPlayers[kMostTalliedPlayers] = {};
    int m_talliedCount = 0;
    // By fielding side, the outs summed for its fielders at positions P to RF (open: summing).
    struct CSummedDefensiveOuts {
        CPlayer* m_fielders[9] = {};
        int m_outs = 0;
        bool m_open = false;
    };
    CSummedDefensiveOuts m_summedDefensiveOuts[2];
    // Set by every record announcement that the commentary remarks on after a hit; the
    // commentary clears it.
    uint8_t m_newRecordHolder = 0;
    CTeam* m_awayTeam = nullptr;
    CTeam* m_homeTeam = nullptr;
    CTeam* m_currentTeam = nullptr;
    int32_t m_outcome = 0;
    int32_t m_balls = 0;
    int32_t m_strikes = 0;
    int32_t m_newFielders[9] = {};
    int32_t m_outs = 0;
    int32_t m_pbpSpeed = 0;
    uint8_t m_quit = 0;
    uint8_t m_playMade = 0;
    uint8_t m_seriesDecider = 0;
    uint8_t m_restarted = 0;
    CPlayer* m_winningPitcher = nullptr;
    CPlayer* m_losingPitcher = nullptr;
    CPlayer* m_eventRunner = nullptr;
    CPlayer* m_sidePitcher[2] = {};
    CPlayer* m_humanReliever = nullptr;
    CSideTotals m_teamTotals[2] = {};
    int32_t m_battingSide = 0;
    int32_t m_fieldingSide = 1;
    int32_t m_pitchingCall = 0;
    int32_t m_offensiveCall = 0;
    int32_t m_defensiveAlignment = 0;
    int32_t m_battingOrderSlot[2] = {};
    int32_t m_seriesWins[2] = {};
    int32_t m_tendencies[6][2] = {};
    int32_t m_inning = 1;
    int32_t m_strikeoutsThisInning = 0;
    int32_t m_runsThisPlay = 0;
    int32_t m_leadState = 2;
    uint8_t m_reachedOnInterference = 0;
    uint8_t m_errorInInning = 0;
    uint8_t m_exhibition = 0;
    uint8_t m_jumpedIn = 0;
    // A game no one watches posts its news, the play's and the game end's, at the end of the
    // game, each file's lines at once; the user jumping in ends it.
    std::optional<CNewsBatch> m_newsBatch;
    CPlayer* m_pitcher = nullptr;
    CPlayer* m_playerOfTheGame = nullptr;
    CPlayer* m_savePitcher = nullptr;
    int32_t m_seriesGameNumber = 0;
    int32_t m_winsNeeded = 0;
    int32_t m_playoffRound = 0;
    int32_t m_gameMinutes = 0;
    int32_t m_attendance = 0;
    int32_t m_inningRuns[GAME_INNINGS][2] = {};
    int32_t m_inningHits[GAME_INNINGS][2] = {};
    int32_t m_inningErrors[GAME_INNINGS][2] = {};
    int32_t m_priorBalls = 0;
    int32_t m_priorStrikes = 0;
    int32_t m_pitcherSlot[2] = {};
    uint8_t m_repeatFlag = 0;
    uint8_t m_injuryOnPlay = 0;
    uint8_t m_useDH = 0;
    uint8_t m_countedPostseason = 0;

    // Details of single plays (hit and ball-in-play descriptors, strikeout wording...).
    int32_t m_monthIndex = 0;
    uint8_t m_skipSingleCredit = 0;
    uint8_t m_batterEjected = 0;
    uint8_t m_strikeoutWording = 0;
    uint8_t m_hitAndRunMissed = 0;
    uint8_t m_advanceOnThrow = 0;
    uint8_t m_pitcherCoversFirst = 0;
    uint8_t m_firstBasemanAlone = 0;
    int32_t m_infieldDirection = 0;
    int32_t m_hitDirection = 0;
    int32_t m_ballDepth = 0;
    int32_t m_hitQuality = 0;
    int32_t m_hitKind = 0;
    int32_t m_homeRunFeet = 0;
    // Where the fielder of a ground ball throws, for the commentary: 2 second, 3 first, 4 home,
    // 5 third. Set with the play; nothing in the simulation reads it.
    int32_t m_throwTarget = 0;
    int32_t m_repeatFielderPos = 0;
    int32_t m_repeatDirection = 0;
    uint8_t m_repeatOutfield = 0;
    uint8_t m_repeatFromDouble = 0;
    CPlayer* m_injuredPlayer = nullptr;

    // The two clubs' player records as they stood before the game: a game that does not count
    // puts exactly these back, and leaves every other player in memory as it is.
    std::vector<CPlayerRecord> m_savedRecords;
    std::vector<CPlayer*> m_savedPlayers;

    // The computer manager's in-game calls and substitutions
    bool FindPinchHitter();
    int BestPinchHitter();
    bool IsTrailingByOneToSeven(int side);
    int SlotOfPosition(int position);
    bool DhNotInLineup();
    int FindWeakerFielder(CPlayer* player);
    int DepthChartReplacement(int position);
    // The first and last steps of AutoFixLineup: slots that lost their player get one, and the
    // walk over the slots fills the open positions.
    void FillSlotsWithoutPlayers();
    void FillOpenPositions();
    // A forced replacement of the batting side's player in a batting-order slot.
    void ReplaceInOrder(int slot);
    // Pinch hitters each side sent up in this game.
    int32_t m_pinchHitters[2] = {};
};

// Whether the id is one of the nine run-time batting-order entries.
bool IsInBattingOrder(int playerId, const CTeam* team);
// Index (2, 3 or 4) of the first of pitch counts 2..4 above 20, 0 when none is.
int HeavyPitchDay(const CPlayer* player);
void ResetPlayersForExhibition(CTeam* team);
void RaiseSubstituteInOrder(int firstSlot, CTeam* team);
