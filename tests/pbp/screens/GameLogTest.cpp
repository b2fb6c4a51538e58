// The game log: its frame (half-inning headings, batter headings, summaries, the final score) and
// the scoring line of every event, written the same whether the game is watched or simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "ScriptedDraws.h"
#include "pbp/screens/PbpFixture.h"
#include "platform/Headless.h"
#include "platform/Paths.h"

namespace {

using Lines = std::vector<std::string>;

// Compares the text the game log receives with exact expected lines. The fixture sets up a known
// batter, runners, pitcher and center fielder; a table then feeds one event per row to EventLines,
// and single tests cover what needs more state, such as headings, summaries, ejections and home
// runs. Two tests check how an event code is split into its type and digits, on which the event
// lines depend. SeededGameLog instead plays whole simulated games, reads the file they leave and
// checks its structure and score.
class GameLog : public PbpFixture {
protected:
    // The base class has to run first, as it provides the game that G() returns. The surnames echo
    // the bases, so in the expected lines "Third scores." means the runner Tom Third, and "Third
    // steals second." is that same man taking second.
    void SetUp() override {
        PbpFixture::SetUp();
        CGame& g = G();
        g.m_batter = Batter(0);
        Name(g.m_batter, "Al", "Bat");
        // Slots 3 to 5 keep the runners distinct from the batter in slot 0; sharing a player would
        // let the later Name call overwrite the earlier one.
        g.m_runner1 = Batter(3);
        g.m_runner2 = Batter(4);
        g.m_runner3 = Batter(5);
        Name(g.m_runner1, "Ron", "First");
        Name(g.m_runner2, "Sam", "Second");
        Name(g.m_runner3, "Tom", "Third");
        // Steals, tag-ups and throws home speak of this runner, which is why their lines say
        // "Third" whatever base the event is about.
        g.m_eventRunner = g.m_runner3;
        g.m_pitcher = g.FielderAt(POS_P);
        Name(g.m_pitcher, "Pete", "Arm");
        // Throws from center are logged by surname ("Center throws home"), while most fielding
        // lines name the position.
        Name(g.FielderAt(POS_CF), "Cy", "Center");
    }
};

// One row of the event table: the code to report, the game fields it reads and the lines it must
// write.
struct CEventLogCase {
    const char* m_name;
    int m_code;
    // The scorer's position number, for example 6 for the shortstop. With 0 the line keeps its
    // wording but has no fielder: "Grounds out to ."
    int m_fielder;
    // The second man in a relay: 6 and 4 give "6-4-3". It stays 0 where no second fielder is
    // needed.
    int m_fielder2;
    // Direction of a ball to the outfield: 3 is left-center, 4 center, 5 right-center, and 8 the
    // gap in left-center.
    int m_airDirection;
    // 2 adds "shallow" and 3 adds "deep"; 0 adds neither.
    int m_depth;
    // Used by the ground singles, which take their direction from here and not from the air
    // direction: 2 goes to left, 5 to center.
    int m_groundDirection;
    // Serves two game fields. The value 4 marks the ground rule double; otherwise 9 gives "Lines
    // out", 8 "Popped out" and 0 "Flies out".
    int m_kind;
    // Empty for events that must leave no trace in the log.
    Lines m_lines;
};

// Fielders, directions and kinds as the simulator would leave them for each event.
const CEventLogCase kEventLogCases[] = {
    {"SwingingStrikeout", 0, 0, 0, 0, 0, 0, 0, {"1   Strikes out swinging."}},
    {"DroppedThirdStrike", 1, 0, 0, 0, 0, 0, 0, {"1   Strikes out swinging."}},
    {"Walk", 10000, 0, 0, 0, 0, 0, 0, {"1   Base on balls."}},
    {"IntentionalWalk", 10001, 0, 0, 0, 0, 0, 0, {"1   Intentional walk."}},
    {"HitByPitch", 10002, 0, 0, 0, 0, 0, 0, {"1   Hit by pitch."}},
    {"Interference", 10003, 0, 0, 0, 0, 0, 0, {"1   Catchers interference."}},
    {"GroundSingle", 41050, 5, 0, 0, 0, 2, 0, {"1   SINGLES to left."}},
    {"GroundSingleUpTheMiddle", 41060, 6, 0, 0, 0, 5, 0, {"1   SINGLES to center"}},
    {"AirSingle", 42000, 8, 0, 3, 2, 0, 0, {"1   SINGLES to shallow left-center."}},
    {"InfieldSingle", 43060, 6, 0, 0, 0, 0, 0, {"1   Reaches on INFIELD-HIT."}},
    {"DoubleDownTheThirdBaseLine", 52100, 7, 0, 0, 0, 0, 0, {"1   DOUBLES down the left field line."}},
    {"DoubleDownTheFirstBaseLine", 52200, 9, 0, 0, 0, 0, 0, {"1   DOUBLES down the right field line."}},
    {"GroundRuleDouble", 51000, 8, 0, 5, 3, 0, 4, {"1   GROUND RULE DOUBLE to deep right-center."}},
    {"DoubleInTheGap", 51000, 8, 0, 8, 0, 0, 0, {"1   DOUBLES to the gap in left-center."}},
    {"TripleDownTheLine", 62100, 7, 0, 0, 0, 0, 0, {"1   TRIPLES down the left field line."}},
    {"TripleToCenter", 61000, 8, 0, 4, 0, 0, 0, {"1   TRIPLES to center field."}},
    {"GroundOut", 80000, 6, 0, 0, 0, 0, 0, {"1   Grounds out to the shortstop."}},
    {"GroundOutWithoutFielder", 80000, 0, 0, 0, 0, 0, 0, {"1   Grounds out to ."}},
    {"CatcherForcesAtHome", 80002, 2, 0, 0, 0, 0, 0,
     {"1   Hits into fielders choice to the catcher, Third out at home."}},
    {"LineOut", 90000, 4, 0, 0, 0, 0, 9, {"1   Lines out to the second baseman."}},
    {"PopOut", 90000, 2, 0, 0, 0, 0, 8, {"1   Popped out to the catcher."}},
    {"FlyOut", 90000, 8, 0, 4, 3, 0, 0, {"1   Flies out to deep center field."}},
    {"RunnerToSecond", 131000, 0, 0, 0, 0, 0, 0, {"1   Third to second."}},
    {"RunnerScores", 133000, 0, 0, 0, 0, 0, 0, {"1   Third scores."}},
    {"GroundTriplePlay", 140001, 5, 0, 0, 0, 0, 0, {"1   Grounded into TRIPLE play, 5-3-2 ."}},
    {"UnassistedTriplePlay", 140002, 6, 0, 0, 0, 0, 0, {"1   Lines into TRIPLE play, U6 !"}},
    {"FlyTriplePlay", 140004, 8, 6, 0, 0, 0, 0, {"1   Flies into TRIPLE play, 8-6-3 !"}},
    {"DoublePlay", 150020, 6, 4, 0, 0, 0, 0, {"1   Grounded into double play, 6-4-3 ."}},
    {"DoublePlayStepOnSecond", 150021, 4, 0, 0, 0, 0, 0, {"1   Grounded into double play, U4-3 ."}},
    {"DoublePlayHome", 150023, 1, 0, 0, 0, 0, 0, {"1   Grounded into double play, 1-2-3 ."}},
    {"ForceAtSecond", 160000, 5, 0, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the third baseman, First out at 2nd base."}},
    {"DoublePlayTry", 176413, 6, 4, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the shortstop, First out at 2nd base."}},
    {"DoublePlayTryBegunAtThird", 170040, 5, 0, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the third baseman, Second out at 3rd base."}},
    {"DoublePlayTryBegunAtHome", 170050, 1, 2, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the pitcher, Third out at home."}},
    {"ForceAtThird", 180010, 6, 0, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the shortstop, Second out at 3rd base."}},
    {"ForceAtHome", 220000, 1, 0, 0, 0, 0, 0,
     {"1   Grounds into fielders choice to the pitcher, Third out at home."}},
    {"RunnerHitByBall", 190001, 0, 0, 0, 0, 0, 0, {"1   First called out for being hit with the batted ball !"}},
    {"ScoresWithoutThrow", 200000, 8, 0, 0, 0, 0, 0, {"1   Third tries to score ...", "1   He scores without a throw."}},
    {"TagsUpAndScores", 201010, 8, 0, 0, 0, 0, 0,
     {"1   Third tags up at third ...", "1   Center throws home ...", "1   Third scores !"}},
    {"OutAtHome", 202000, 8, 0, 0, 0, 0, 0,
     {"1   Third tries to score ...", "1   Center throws home ...", "1   Third is out at home !"}},
    {"ReachesThird", 200001, 8, 0, 0, 0, 0, 0,
     {"1   Third tries to advance to third ...", "1   He reaches third base safely without a throw."}},
    {"SafeAtThirdAfterTagUp", 201011, 8, 0, 0, 0, 0, 0,
     {"1   Third tags up at second ...", "1   Center throws to third ...", "1   SAVE at third base."}},
    {"OutAtThird", 202001, 8, 0, 0, 0, 0, 0,
     {"1   Third tries to advance to third ...", "1   Center throws to third ...", "1   OUT at third base."}},
    {"OutAtFirstOnAnOutfieldHit", 211000, 9, 0, 0, 0, 0, 0, {"1   Bat thrown out at first by the rightfielder !"}},
    {"StretchingASingle", 212000, 8, 0, 0, 0, 0, 0,
     {"1   Bat thrown out at second by the centerfielder while trying to stretch a single into a double."}},
    {"StretchingADouble", 213000, 7, 0, 0, 0, 0, 0,
     {"1   Bat thrown out at third by the leftfielder while trying to stretch a double into a triple."}},
    {"CutOffSafeAtSecond", 240041, 8, 0, 0, 0, 0, 0, {"1   Third scores.", "1   First to second."}},
    {"CutOffOutAtSecond", 240062, 8, 0, 0, 0, 0, 0, {"1   Third scores.", "1   First thrown out at second."}},
    {"FieldingErrorInfield", 251000, 6, 0, 0, 0, 0, 0, {"1   Reaches on a fielding error by the shortstop."}},
    {"ThrowingErrorToFirst", 252001, 5, 0, 0, 0, 0, 0, {"1   Reaches on a throwing error by the third baseman."}},
    {"ThrowingErrorGetsAway", 252012, 4, 0, 0, 0, 0, 0,
     {"1   Reaches second base on a throwing error by the second baseman."}},
    {"OutfieldError", 260000, 7, 0, 0, 0, 0, 0, {"1   Reaches base on an error by the leftfielder."}},
    {"OutfieldErrorBallGetsBy", 261000, 9, 0, 0, 0, 0, 0, {"1   Reaches second base on an error by the rightfielder."}},
    {"ErrorOnThrowHome", 270004, 8, 0, 0, 0, 0, 0, {"1   Throwing error to home by the centerfielder."}},
    {"ErrorOnThrowToThird", 270003, 9, 0, 0, 0, 0, 0, {"1   Throwing error to third by the rightfielder."}},
    {"NoJumpNoSteal", 280000, 0, 0, 0, 0, 0, 0, {}},
    {"StealOfSecond", 281000, 0, 0, 0, 0, 0, 0, {"1   Third steals second."}},
    {"StealWithThrowAway", 281001, 0, 0, 0, 0, 0, 0,
     {"1   Third steals second.", "1   Throwing error by the catcher, runner to third."}},
    {"CaughtAtSecond", 282000, 0, 0, 0, 0, 0, 0, {"1   Third caught stealing at second."}},
    {"UnassistedLineDrivePlayAtFirst", 291000, 3, 0, 0, 0, 0, 0, {"1   Lines into double play, U3 !"}},
    {"UnassistedLineDrivePlayAtThird", 293000, 5, 0, 0, 0, 0, 0, {"1   Lines into double play, U5 !"}},
    {"LineDriveThrowToSecond", 292001, 6, 0, 0, 0, 0, 0, {"1   Lines into double play at second base !"}},
    {"LineDriveSecondStepsOn", 292002, 4, 0, 0, 0, 0, 0, {"1   Lines into double play, U4 !"}},
    {"FlyDoubledOffSecond", 292003, 8, 0, 0, 0, 0, 0, {"1   Flies into double play, 8-4 !"}},
    {"StealOfThird", 301000, 0, 0, 0, 0, 0, 0, {"1   Third steals third."}},
    {"StealOfThirdScores", 301001, 0, 0, 0, 0, 0, 0,
     {"1   Third steals third.", "1   Throwing error by the catcher, runner scores."}},
    {"DoubleSteal", 301010, 0, 0, 0, 0, 0, 0, {"1   Third steals third.", "1   First steals second."}},
    {"CaughtAtThirdInDoubleSteal", 302010, 0, 0, 0, 0, 0, 0,
     {"1   Third caught stealing at third.", "1   First steals second."}},
    {"SacrificeBothRunners", 320002, 0, 0, 0, 0, 0, 0,
     {"1   SAC BUNT.", "1   Second advances to third.", "1   First advances to second."}},
    {"BuntSingleRunnerOnSecond", 320011, 0, 0, 0, 0, 0, 0, {"1   BUNT SINGLE.", "1   Second advances to third."}},
    {"BuntForceAtSecond", 330000, 0, 0, 0, 0, 0, 0, {"1   Bunted into fielders choice, First out at second."}},
    {"BuntForceAtThird", 330002, 0, 0, 0, 0, 0, 0,
     {"1   Bunted into fielders choice, Second out at third.", "1   First save at second."}},
    {"BuntSingle", 340000, 1, 0, 0, 0, 0, 0, {"1   BUNT SINGLE."}},
    {"BuntGroundOut", 340001, 1, 0, 0, 0, 0, 0, {"1   Grounded out to the pitcher via a bunt."}},
    {"SqueezeSafe", 350000, 0, 0, 0, 0, 0, 0, {"1   SQUEEZE BUNT, runner SAFE at home !"}},
    {"SqueezeOut", 350001, 0, 0, 0, 0, 0, 0, {"1   SQUEEZE BUNT, runner out at home !"}},
    {"SqueezeMissed", 350002, 0, 0, 0, 0, 0, 0, {"1   SQUEEZE BUNT MISSED, runner out at home !"}},
    {"HitAndRunMissed", 360000, 0, 0, 0, 0, 0, 0, {"1   HIT&RUN missed, runner out at home !"}},
    {"WildPitch", 370000, 0, 0, 0, 0, 0, 0, {"1   Wild pitch."}},
    {"PassedBall", 380000, 0, 0, 0, 0, 0, 0, {"1   Passed ball."}},
    {"Balk", 390000, 0, 0, 0, 0, 0, 0, {}},
    {"PickedOffFirst", 401000, 0, 0, 0, 0, 0, 0, {"1   First picked off at first base."}},
    {"PickedOffSecond", 403000, 0, 0, 0, 0, 0, 0, {"1   Second picked off at second base."}},
    {"CatcherPicksOff", 405000, 0, 0, 0, 0, 0, 0, {"1   Second picked off at second base by the catcher."}},
    {"FoulBunt", 410000, 0, 0, 0, 0, 0, 0, {}},
    {"IntoSecondAfterDouble", 420000, 0, 0, 0, 0, 0, 0, {}},
    {"PinchHitter", 520003, 0, 0, 0, 0, 0, 0, {}},
    {"PinchRunner", 530001, 0, 0, 0, 0, 0, 0, {}},
    {"AfterHit", 600001, 0, 0, 0, 0, 0, 0, {}},
    {"Brawl", 650000, 0, 0, 0, 0, 0, 0, {}},
    {"TypeWithoutLine", 20000, 0, 0, 0, 0, 0, 0, {}},
};

// Takes the cast from GameLog and adds the parameter here, so the plain GameLog tests stay free of
// one.
class GameLogEvents : public GameLog, public ::testing::WithParamInterface<CEventLogCase> {};

TEST_P(GameLogEvents, WriteTheirScoringLines) {
    const CEventLogCase& c = GetParam();
    CGame& g = G();
    g.m_fielderPos = c.m_fielder;
    g.m_fielderPos2 = c.m_fielder2;
    g.m_hitDirection = c.m_airDirection;
    g.m_ballDepth = c.m_depth;
    // Air and ground directions go to separate fields, so a row can show which of the two its
    // event uses.
    g.m_infieldDirection = c.m_groundDirection;
    g.m_hitQuality = c.m_kind;
    // Only kind 4 belongs in the hit kind; the quality written just above is then taken back to 0,
    // so the row does not set both.
    g.m_hitKind = c.m_kind == 4 ? 4 : 0;
    if (c.m_kind == 4) g.m_hitQuality = 0;
    EXPECT_EQ(EventLines(c.m_code), c.m_lines);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryType, GameLogEvents, ::testing::ValuesIn(kEventLogCases),
                         [](const ::testing::TestParamInfo<CEventLogCase>& info) { return info.param.m_name; });

// Logging these hits also writes game state. Starting from 4, center, 52100 must leave 1 for the
// left field line and 62200 must leave 7 for the right field line; the hundreds digit tells the
// two lines apart.
TEST_F(GameLog, DoublesAndTriplesDownTheLineSetTheDirectionForTheCommentary) {
    G().m_hitDirection = 4;
    EventLines(52100);
    EXPECT_EQ(G().m_hitDirection, 1);
    EventLines(62200);
    EXPECT_EQ(G().m_hitDirection, 7);
}

struct CHomeRunCase {
    int m_runnersOn;
    int m_direction;
    const char* m_line;
};

// The number of runs is the runners plus the batter, so one man on gives "2-RUN" and three give
// the grand slam.
TEST_F(GameLog, HomeRunsNameTheirRunsDirectionAndDistanceAndGoDeep) {
    constexpr CHomeRunCase kCases[] = {
        {0, 4, "1   SOLO HOMERUN to deep center field. (415feet)"},
        {1, 1, "1   2-RUN HOMERUN down the left field line. (415feet)"},
        {2, 2, "1   3-RUN HOMERUN to deep left field. (415feet)"},
        {3, 9, "1   GRAND SLAM HOMERUN to the gap in right-center. (415feet)"},
    };
    // Saved before the loop, because the first case empties all the bases and later cases need the
    // same runners back.
    CPlayer* const runners[3] = {G().m_runner1, G().m_runner2, G().m_runner3};
    for (const CHomeRunCase& c : kCases) {
        G().m_runner1 = c.m_runnersOn >= 1 ? runners[0] : nullptr;
        G().m_runner2 = c.m_runnersOn >= 2 ? runners[1] : nullptr;
        G().m_runner3 = c.m_runnersOn >= 3 ? runners[2] : nullptr;
        G().m_hitDirection = c.m_direction;
        // Cleared for each case, so the 3 found afterwards was set by that case's event and not
        // left by the one before.
        G().m_ballDepth = 0;
        G().m_homeRunFeet = 415;
        // The direction is also the code's thousands digit: direction 4 gives 74080, which is type
        // 7 with digits 4, 0, 8, 0.
        EXPECT_EQ(EventLines(70000 + c.m_direction * 1000 + 80), Lines{c.m_line});
        EXPECT_EQ(G().m_ballDepth, 3);
    }
}

// Code 0 is the strikeout that the table logs as "swinging". Either an ejection or the wording
// flag turns it into "looking", and only the ejection adds a second line.
TEST_F(GameLog, AnEjectedBatterIsLoggedLookingWithTheEjection) {
    G().m_batterEjected = 1;
    EXPECT_EQ(EventLines(0), (Lines{"1   Strikes out looking.", "1   He gets ejected for argueing the call."}));
    // Cleared so that the second check rests on the wording flag alone.
    G().m_batterEjected = 0;
    G().m_strikeoutWording = 1;
    EXPECT_EQ(EventLines(0), Lines{"1   Strikes out looking."});
}

TEST_F(GameLog, SubstitutionsNameTheNewPlayerAndAPitchingChangeRestartsThePanel) {
    CGame& g = G();
    g.m_currentTeam = g.Team(g.m_fieldingSide);
    // A reference into the order, so each change of position below is seen by the next event
    // without fetching the entry again.
    CLineupEntry& entry = g.m_currentTeam->m_battingOrder[2];
    CPlayer* fielder = g.m_currentTeam->FindPlayer(entry.m_playerId);
    Name(fielder, "Ned", "New");
    entry.m_position = POS_C;
    EXPECT_EQ(EventLines(510002), Lines{"1   New C  : Ned New."});
    // A slot held by the pitcher writes nothing here; event 500000 announces a new pitcher with a
    // line of its own.
    entry.m_position = POS_P;
    EXPECT_EQ(EventLines(510002), Lines{});
    EXPECT_EQ(EventLines(510009), Lines{}) << "a slot beyond the nine";

    // Raised by hand so that the 0 after the pitching change shows the event cleared it.
    g.m_panelActive = 1;
    EXPECT_EQ(EventLines(500000), Lines{"1   New pitcher : Pete Arm."});
    EXPECT_EQ(g.m_panelActive, 0);

    // Without an injured player the event is silent; with one, the log gives his full name, unlike
    // the panel's surname.
    g.m_injuredPlayer = nullptr;
    EXPECT_EQ(EventLines(700005), Lines{});
    g.m_injuredPlayer = g.m_runner2;
    EXPECT_EQ(EventLines(700005), Lines{"1   Sam Second was injured."});
}

TEST_F(GameLog, TheBatterHeadingPrecedesTheFirstLoggedEventOfHisPlateAppearance) {
    CGame& g = G();
    // The batter is taken from the slot the game holds as current, because the heading's position
    // comes from the batting-order entry. A batter from another slot would not match the "P" set
    // below.
    const int slot = g.m_battingOrderSlot[g.m_battingSide];
    g.m_batter = Batter(slot);
    Name(g.m_batter, "Al", "Bat");
    g.Team(g.m_battingSide)->m_battingOrder[slot].m_position = POS_P;
    // Zero means his heading is still to be written. The first event that brings it uses it up, so
    // the four reports yield one heading.
    g.m_batter->m_loggedIntro = 0;
    const Lines lines = LogLinesOf([&] {
        g.ReportEvent(99);      // the continue prompt writes nothing, not even the heading
        g.ReportEvent(530001);  // a pinch runner writes no line but brings the heading
        g.ReportEvent(370000);
        g.ReportEvent(10000);
    });
    // The empty line and the heading come from the pinch runner's event, which has no line of its
    // own; the wild pitch and the walk then follow without a second heading.
    EXPECT_EQ(lines, (Lines{"", "5  P  Al Bat :", "1   Wild pitch.", "1   Base on balls."}));
}

TEST_F(GameLog, NamesAreWrittenWithoutLinkMarksOrControlCharacters) {
    // The literal is split in two because a hex escape takes every hex digit after it, and the "a"
    // of "at" is one.
    Name(G().m_batter, "Al", "B\xA7" "at\x01");
    EXPECT_EQ(EventLines(212000), Lines{"1   Bat thrown out at second by  while trying to stretch a single into a double."});
}

struct CSummaryCase {
    // The first three are the half-inning's own counts and the last two the clubs' totals in the
    // game; the summary prints them on separate lines.
    int m_runs, m_hits, m_errors, m_awayRuns, m_homeRuns;
    Lines m_lines;
};

TEST_F(GameLog, HalfInningSummariesCountInWordsAndNameTheLeaderFirst) {
    // Zero is written "no", one as a word in the singular, and larger counts in figures. At a
    // level score Club2, the home side, is named first.
    const CSummaryCase kCases[] = {
        {0, 0, 0, 0, 0, {"", "5  Inning over ... no runs, no hits, no errors.", "5  Score : Club2 0, Club1 0", "~"}},
        {1, 1, 1, 1, 0, {"", "5  Inning over ... one run, one hit, one error.", "5  Score : Club1 1, Club2 0", "~"}},
        {2, 1, 0, 2, 5, {"", "5  Inning over ... 2 runs, one hit, no errors.", "5  Score : Club2 5, Club1 2", "~"}},
        {12, 9, 3, 3, 3, {"", "5  Inning over ... 12 runs, 9 hits, 3 errors.", "5  Score : Club2 3, Club1 3", "~"}},
    };
    CGame& g = G();
    for (const CSummaryCase& c : kCases) {
        g.m_inning = 95;  // a marathon game reads the last row of the innings tables
        // The counts go to the last row while the inning says 95, so the expected text appears
        // only if the log limits its index to the table.
        g.m_inningRuns[GAME_INNINGS - 1][g.m_battingSide] = c.m_runs;
        g.m_inningHits[GAME_INNINGS - 1][g.m_battingSide] = c.m_hits;
        // Errors stand under the fielding club, the other two counts under the batting club.
        g.m_inningErrors[GAME_INNINGS - 1][g.m_fieldingSide] = c.m_errors;
        g.m_teamTotals[0].m_runs = c.m_awayRuns;
        g.m_teamTotals[1].m_runs = c.m_homeRuns;
        EXPECT_EQ(EventLines(610000), c.m_lines);
    }
    // Uses the totals left by the last case, 3 to 3, so the final line follows the same home-first
    // order when level.
    EXPECT_EQ(EventLines(620000), (Lines{"", "~", "5  Game over. Score : Club2 3, Club1 3", "~"}));
}

TEST_F(GameLog, HalfInningHeadingsCarryTheOrdinalOfTheInning) {
    CGame& g = G();
    // 11 and 21 are the telling pair: both end in 1, but only 21 takes "st".
    const std::pair<int, const char*> kCases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}, {21, "21st"}};
    for (const auto& [inning, ordinal] : kCases) {
        g.m_inning = inning;
        // Odd innings put side 1 at bat, which is the home club and the bottom half; even innings
        // give the top half. Both halves are covered without a second loop.
        g.m_battingSide = inning % 2;
        const std::string half = inning % 2 ? "bottom of" : "top of";
        const std::string club = inning % 2 ? "Club2" : "Club1";
        EXPECT_EQ(LogLinesOf([&] { g.LogHalfInningHeader(0); }),
                  (Lines{"5  Batting : " + club + ", " + half + " " + ordinal + ".", "1    Pitching : Pete Arm"}));
    }
}

TEST_F(GameLog, WithTheOptionOffNothingIsWritten) {
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 0;
    // A heading is now due, so the check that the flag stays 0 shows that a log switched off does
    // not mark the heading as written.
    G().m_batter->m_loggedIntro = 0;
    EXPECT_EQ(LogLinesOf([&] { G().ReportEvent(370000); }), Lines{});
    EXPECT_EQ(G().m_batter->m_loggedIntro, 0);
}

// Type and digits as the code's decimal writing gives them: the type is all before the last four
// digits; a negative code (none is reported) splits as a signed division does.
TEST_F(GameLog, EventCodesSplitIntoTheirTypeAndFourDigits) {
    // The values sit around the places where the digit count changes, and at both ends of int.
    // INT_MAX, 2147483647, splits into type 214748 and digits 3, 6, 4, 7.
    const int kCodes[] = {0,      1,       9,       10,      99,      10003,   41050,    212000,  320011,
                          703214, 999999,  1000000, 1234567, INT_MAX, -1,      -212000,  -98765,  INT_MIN};
    for (const int code : kCodes) {
        SCOPED_TRACE(code);
        G().StoreEventFields(code);
        // Signed division drops the fraction towards zero, so every part of a negative code is
        // negative or zero: -98765 gives -9 and -8, -7, -6, -5.
        const int digits[5] = {code / 10000, code % 10000 / 1000, code % 1000 / 100, code % 100 / 10, code % 10};
        const int stored[5] = {G().m_eventType, G().m_eventDigit1, G().m_eventDigit2, G().m_eventDigit3, G().m_eventDigit4};
        EXPECT_TRUE(std::equal(std::begin(digits), std::end(digits), std::begin(stored)));
        // A second check that uses the decimal text instead of the same division. Negative codes
        // are left out, as the minus sign would upset the positions.
        if (code >= 0) {
            const std::string text = std::to_string(code);
            // Pads short codes on the left: 99 becomes "0099", while 41050 keeps its last four,
            // "1050", and leaves type 4.
            const std::string last4 = std::string(4 - std::min<size_t>(4, text.size()), '0') + text.substr(text.size() - std::min<size_t>(4, text.size()));
            EXPECT_EQ(G().m_eventType, text.size() > 4 ? std::stoi(text.substr(0, text.size() - 4)) : 0);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(stored[i + 1], last4[size_t(i)] - '0') << i;
        }
    }
}

// Every last four digits a code can have, under types small and large, splits as the code's
// decimal writing gives it.
TEST_F(GameLog, EveryRestOfACodeSplitsIntoItsFourDigits) {
    // 214747 is the largest type for which all ten thousand rests fit an int: its highest code is
    // 2147479999, and one type more would overflow.
    const int kTypes[] = {0, 1, 9, 70, 99, 214747};
    for (const int type : kTypes) {
        for (int rest = 0; rest < 10000; ++rest) {
            const int code = type * 10000 + rest;
            G().StoreEventFields(code);
            const int digits[5] = {type, rest / 1000, rest / 100 % 10, rest / 10 % 10, rest % 10};
            const int stored[5] = {G().m_eventType, G().m_eventDigit1, G().m_eventDigit2, G().m_eventDigit3, G().m_eventDigit4};
            // Stops at the first mismatch, so one broken rule does not print thousands of
            // failures.
            ASSERT_TRUE(std::equal(std::begin(digits), std::end(digits), std::begin(stored))) << code;
        }
    }
}

// Reads in binary so that line ends are compared as they were written. A file that cannot be
// opened also gives an empty string, so a test expecting emptiness has to check separately that
// the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A whole game simulated quickly, from its first rule to its final score.
class SeededGameLog : public FixtureLeagueTest {
protected:
    SeededGameLog() : FixtureLeagueTest(true, 4242) {}
    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
    }
    // Plays one game and returns its log's text, leaving the score in m_away and m_home for the
    // caller. Each game number has its own file, so a test should use a number of its own.
    std::string PlayGame(int gameNumber, bool logs) {
        // Set before the game is constructed, so the option holds for the whole of its life.
        g_league->m_simOptions[SIMOPT_GAME_LOGS] = logs ? 1 : 0;
        {
            // The inner scope destroys the game before its log is read, so nothing it still holds
            // open or unwritten can cut the text short.
            CGame game(2, 1, 1, 0, gameNumber);
            EXPECT_TRUE(game.m_setupComplete);
            game.Play();
            // Copied out here because the totals go away with the game at the end of this scope.
            m_away = game.m_teamTotals[0].m_runs;
            m_home = game.m_teamTotals[1].m_runs;
        }
        return ReadFile(std::string(ResolvePath(LeagueFilePath(("box\\log" + std::to_string(gameNumber) + ".txt").c_str()))));
    }
    int m_away = 0;
    int m_home = 0;
};

// The seed and the game number fix the play, so a change in the order of draws or in any wording
// shows up as a difference from the golden text.
TEST_F(SeededGameLog, AQuickGameWritesTheGoldenLog) {
    const std::string log = PlayGame(7, true);
    ExpectGolden(log, "game_log.txt");
}

TEST_F(SeededGameLog, WithLogsOffTheFileIsThereAndEmpty) {
    EXPECT_EQ(PlayGame(8, false), "");
    // Needed beside the check above, since a missing file would also read as empty.
    EXPECT_TRUE(FileExists(LeagueFilePath("box\\log8.txt")));
}

// Keeps empty lines, which the log uses as separators, and drops whatever follows the last
// newline: "a\n\nb" gives "a" and "". A log that ends with a newline therefore yields no empty
// line at the end.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(SeededGameLog, EveryGameLogAddsUpToItsFinalScore) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const Lines lines = SplitLines(PlayGame(20 + n, true));
        // Fatal on purpose: the first line and the last four are taken below without further
        // checks.
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines.front(), "~");
        int headings = 0, summaries = 0, batters = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix.
            if (line.rfind("5  Batting : ", 0) == 0) {
                ++headings;
                EXPECT_EQ(lines[i + 1].rfind("1    Pitching : ", 0), 0u);
            }
            if (line.rfind("5  Inning over ... ", 0) == 0) ++summaries;
            // Batter headings share the "5  " prefix with summaries and scores, and the colon at
            // the end tells them apart. The pitching line starts with "1" and never gets this far.
            if (line.size() > 5 && line.back() == ':' && line.rfind("5  ", 0) == 0 && line.find("Batting") == std::string::npos) {
                ++batters;
                EXPECT_EQ(lines[i - 1], "") << "a batter heading follows an empty line";
            }
        }
        // Every half-inning but the last has its summary; a home club ahead after the top of the
        // ninth does not bat, and the last heading is then that of the top half.
        EXPECT_EQ(summaries, m_home > m_away && summaries == headings ? headings : headings - 1);
        // Three outs take at least three batters. The bound is on the sum for the game, so a
        // single half-inning is not checked by it.
        EXPECT_GE(batters, 3 * headings);
        // The winner comes first, with the scores taken from the game object, so the log's text is
        // checked against the game's own totals.
        const std::string final = m_away > m_home ? "5  Game over. Score : Club1 " + std::to_string(m_away) + ", Club2 " +
                                                        std::to_string(m_home)
                                                  : "5  Game over. Score : Club2 " + std::to_string(m_home) +
                                                        ", Club1 " + std::to_string(m_away);
        // The log must end with these four lines and nothing after them, the same ending that
        // event 620000 writes by itself.
        EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"", "~", final, "~"}));
    }
}

}  // namespace
