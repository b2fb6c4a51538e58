// Bunts told draw by draw, every digit of every bunt event; and the sacrifice played through the
// simulator, which tells the play before the runners move up.
#include <gtest/gtest.h>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;

using BuntPlays = BasesLoadedFixture;

// Runs the five tables of bunt events on loaded bases, where the runners go by Onfirst, Onsecond
// and Onthird. The last digits of an event choose its ending: 320000 moves the runner from first,
// 320001 the one from second, and 320012 moves both with the batter safe. BuntsPlayed, further
// down, uses no table; it lets ResolveBunt play the bunt and checks the log and the bases it
// leaves.
TEST_P(BuntPlays, ToldLineByLine) { RunCase(); }

// The second baseman covers first unless a row says otherwise. With the first baseman as cover, as
// in BeatenOutDownTheThirdBaseLineBothRunnersMove, the line about covering is left out.
std::function<void(CGame&)> FieldedBy(int position, int cover = POS_2B) {
    return [=](CGame& g) {
        g.m_fielderPos = position;
        g.m_fielderPos2 = cover;
    };
}
// The returned reference lets a row chain its own draws after the pitch. Draws that come before
// the pitch go into the argument, as in Pitch(d.Draw(2, 5)). The pitch prints a line, so a row
// that scripts it wraps its expected lines in Pitched.
CScriptedDraws& Pitch(CScriptedDraws& d) { return WatchedPbpFixture::QuietPitch(d); }
Lines Pitched(const Lines& more) {
    Lines lines = {WatchedPbpFixture::kQuietPitchLine};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
// A squeeze opens the same way whatever its three-way draw says: the rows below script 2, 1 and 3
// of 3 and all expect these lines. For the other bunts that draw picks the opening words.
const Lines kSqueezeOn = {"the squeeze-play is on ...", "Onthird is going home ...", "Bat opens to bunt ..."};
// Works on a copy of the opening lines, so the shared constant stays as it is, and lets Pitched
// put the pitch line in front.
Lines Squeezed(const Lines& more) {
    Lines lines = kSqueezeOn;
    lines.insert(lines.end(), more.begin(), more.end());
    return Pitched(lines);
}

// A draw ahead of the pitch settles how hard the play is: 2 of 5 leaves the first row routine, 1
// of 5 makes the second tough. The third has no such draw, as a bunt that is beaten out is told as
// tough anyway.
const CCommentCase kSacrifices[] = {
    {"SacrificeMovesTheRunnerFromFirst", FieldedBy(POS_P),
     [](CScriptedDraws& d) {
         // After the pitch, 1 of 3 is "will lay one down" and the first flip is "he bunts it". For
         // the pitcher a true flip means "to the mound"; a false one calls for another, true for
         // the left side and false for the right. 2 of 8 is "he picks it up".
         FullFielderName(Pitch(d.Draw(2, 5)).Draw(1, 3).Coin(true).Coin(true)).Draw(1, 6).Draw(2, 8).Draw(1, 7);
         // 2 of 20 is a throw without trouble, 1 of 5 words the out, and the false flip leaves out
         // the count of outs. The last flip words the runner's move.
         d.Draw(2, 20).Draw(1, 5).Coin(false).Coin(true);
     },
     Event(320000),
     Pitched({"Bat will lay one down ...", "he bunts it ...", "to the mound ...", "routine chance for Pete Arm ...",
              "he picks it up ...", "the throw to first ...", "Second is covering there ...", "and Bat is out at first.",
              "Onfirst moves along to second."})},
    {"AToughSacrificeDownTheFirstBaseLineMovesTheRunnerFromSecond", FieldedBy(POS_1B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d.Draw(1, 5)).Draw(2, 3).Coin(true).Coin(false)).Draw(1, 6).Draw(1, 5);
         // 1 of 10 names the fielder by his first name, "Fred", where 5 of 10 in other rows gives
         // the full name.
         d.Draw(1, 5).Draw(1, 10).Draw(8, 8).Draw(3, 7).Coin(true);
         // The 1 of 20 that means a poor throw in ThrownOutOnAThrowInTheDirt brings no such line
         // in this close play; the 5 of 5 after it goes straight to "REAL close call ...".
         d.Draw(1, 20).Draw(5, 5).Draw(1, 5).Draw(3, 5).Draw(2, 20).Draw(5, 10).Coin(false).Coin(true).Coin(false);
         d.Coin(true);
     },
     Event(320001),
     Pitched({"Bat opens to bunt ...", "he bunts it ...", "toward the bag at first ...",
              "a difficult task for Fred First ...", "Fred comes in fast ...", "he takes it in ...",
              "fires the ball to first ...", "Second is covering there ...", "REAL close call ...",
              "and Al Bat is out by half a step !", "That`s out number two.", "Onsecond advances to third."})},
    {"BeatenOutDownTheThirdBaseLineBothRunnersMove", FieldedBy(POS_3B, POS_1B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(3, 3).Coin(false).Coin(true)).Draw(1, 6).Draw(2, 5);
         d.Draw(3, 5).Draw(5, 10).Draw(5, 8).Draw(1, 7).Coin(false).Draw(1, 5);
         // 2 of 5 is the very close play, and two flips word the safe call and the praise. The
         // last two word the runners' moves, the lead runner's first.
         d.Draw(2, 5).Coin(false).Coin(true).Coin(false).Coin(false);
     },
     Event(320012),
     Pitched({"the sacrifice is on ...", "he puts it in play ...", "down the third-base line ...",
              "tough chance for Ted Third ...", "Ted Third charges it ...", "he gloves it ...", "hard throw to first ...",
              "OHH, a very close play ...", "He is SAFE !!", "Outstanding bunt !", "Onsecond gets to third on the play.",
              "Onfirst goes to second."})},
};
INSTANTIATE_TEST_SUITE_P(Sacrifice, BuntPlays, ::testing::ValuesIn(kSacrifices), CommentCaseName);

// These events have no draw ahead of the pitch, and all three rows tell the chance as routine. The
// last digit picks the play: 0 is the out at second, 1 the tag at third, 2 the force at third
// after which the runner from first goes to second.
const CCommentCase kLeadRunnerRetired[] = {
    {"AtSecond", FieldedBy(POS_C),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(1, 3).Coin(true)).Draw(1, 6).Draw(2, 2).Draw(3, 8);
         // The first flip words the throw to the base: true is "he fires to", false in the row
         // below is "hard throw to".
         d.Coin(true).Coin(true).Draw(4, 5).Coin(false).Coin(true).Coin(true);
     },
     Event(330000),
     Pitched({"Bat will lay one down ...", "he bunts it ...", "in front of the plate ...", "easy play for Cal Catch ...",
              "he has it ...", "he fires to second ...", "Short is there ...", "it'll be close ...",
              "He`s out ! Good throw.", "Bat failed to bunt him along.", "Nevertheless he`s safe at first."})},
    {"TaggedAtThird", FieldedBy(POS_3B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(2, 3).Coin(false).Coin(true)).Draw(2, 6).Draw(4, 5).Draw(5, 10).Draw(1, 8);
         d.Coin(false).Coin(false).Coin(true).Coin(true).Coin(false);
     },
     Event(330001),
     Pitched({"Bat opens to bunt ...", "he puts it in play ...", "to third ...", "Ted Third will have a play ...",
              "Ted Third goes for it ...", "he fields it ...", "hard throw to third ...", "Short is there ...",
              "the tag ...", "IN time ! Good play.", "Bat failed to bunt Onsecond to third."})},
    {"ForcedAtThirdTheRunnerFromFirstGoesToSecond", FieldedBy(POS_P),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(3, 3).Coin(true).Coin(false).Coin(true)).Draw(6, 6).Draw(6, 8);
         d.Coin(true).Coin(false).Coin(false).Coin(false).Coin(true);
     },
     Event(330002),
     Pitched({"the sacrifice is on ...", "he bunts it ...", "left side of the mound ...",
              "Pete Arm should make the play ...", "he fields it cleanly ...", "he fires to third ...",
              "He`s out ! Good throw.", "Bat failed to move the lead-runner over to thrid.",
              "Nevertheless he`s safe at first.", "Onfirst goes over to second."})},
};
INSTANTIATE_TEST_SUITE_P(LeadRunnerRetired, BuntPlays, ::testing::ValuesIn(kLeadRunnerRetired), CommentCaseName);

// Only the thrown-out bunt takes a flip ahead of the pitch; false makes it the routine play told
// here. The hit is told as tough without one. Digit 2 has no telling, so its row scripts no draws
// and expects no lines.
const CCommentCase kBuntsForAHit[] = {
    {"BeatenOut", FieldedBy(POS_3B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(3, 3).Coin(true).Coin(false)).Draw(1, 6).Draw(5, 5);
         d.Draw(2, 5).Draw(5, 10).Draw(7, 8).Draw(1, 7).Coin(true).Draw(3, 5);
         d.Draw(1, 5).Coin(true).Coin(false);
     },
     Event(340000),
     Pitched({"Bat tries to bunt his way on ...", "he bunts it ...", "toward the bag at third ...",
              "that`s trouble for Ted Third ...", "Ted Third comes in ...", "he is up with it ...",
              "fires the ball to first ...", "Second is covering there ...", "close play ...", "SAFE !!",
              "Excellent bunt !"})},
    {"ThrownOutOnAThrowInTheDirt", FieldedBy(POS_C),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d.Coin(false)).Draw(1, 3).Coin(false)).Draw(1, 6).Draw(1, 2).Draw(4, 8).Draw(5, 7);
         // 1 of 20 brings the poor throw and 1 of 3 puts it in the dirt; 3 of 3 is the high one
         // among the ground-ball rows. The false flip at the end keeps the count of outs out.
         d.Draw(1, 20).Draw(1, 3).Coin(true).Coin(true).Draw(4, 5).Draw(5, 10).Coin(false);
     },
     Event(340001),
     Pitched({"Bat will lay one down ...", "he puts it in play ...", "in front of the plate ...",
              "no problem for Cal Catch ...", "he takes it ...", "throws to first ...", "Second is covering there ...",
              "the throw is in the dirt ...", "First scoops it nicely ...", "retiring Al Bat."})},
    {"AnotherDigitSaysNothing", nullptr, [](CScriptedDraws&) {}, Event(340002), {}},
};
INSTANTIATE_TEST_SUITE_P(BuntForAHit, BuntPlays, ::testing::ValuesIn(kBuntsForAHit), CommentCaseName);

// For an out at home the flip ahead of the pitch chooses the telling: false is the easy play, true
// the tough one. The run that scores has no such flip and is tough. MissedWithoutAPitchLine opens
// with words of its own, so it uses neither Pitch nor Squeezed.
const CCommentCase kSqueezes[] = {
    {"TheRunScoresWithAnExclamation", FieldedBy(POS_1B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d).Draw(2, 3).Coin(true).Coin(true)).Draw(1, 6).Draw(3, 5);
         d.Draw(5, 5).Draw(5, 10).Draw(2, 8).Coin(true).Draw(3, 5).Draw(4, 5);
     },
     Event(350000),
     Squeezed({"he bunts it ...", "down the first-base line ...", "a difficult play for Fred First ...",
               "coming in is Fred First ...", "he picks it up ...", "he throws home ...", "Catch takes it ...",
               "the slide ...", "the tag ...", "here is a close call ...", "Safe !!", "What a play !!",
               "Unbelievable !"})},
    {"OutAtHomeNotEvenClose", FieldedBy(POS_P),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d.Coin(false)).Draw(1, 3).Coin(false).Coin(false).Coin(false)).Draw(4, 6).Draw(1, 8);
         // A false flip at the plate leaves out the close call and ends with "It wasn`t even
         // close.". In the row below a true one is followed by a five-way draw, where 1 of 5 is
         // "close play ...".
         d.Coin(false);
     },
     Event(350001),
     Squeezed({"he puts it in play ...", "right side of the mound ...", "easy play for Pete Arm ...", "he fields it ...",
               "he is going home with it ...", "Catch takes it ...", "the slide ...", "the tag ...", "OUT !!",
               "It wasn`t even close."})},
    {"OutAtHomeOnACloseCall", FieldedBy(POS_3B),
     [](CScriptedDraws& d) {
         FullFielderName(Pitch(d.Coin(true)).Draw(3, 3).Coin(true).Coin(true)).Draw(1, 6).Draw(1, 5);
         d.Draw(3, 5).Draw(5, 10).Draw(1, 8).Coin(true).Draw(1, 5);
     },
     Event(350001),
     Squeezed({"he bunts it ...", "down the third-base line ...", "a difficult task for Ted Third ...",
               "Ted Third charges it ...", "he fields it ...", "he throws home ...", "Catch takes it ...",
               "the slide ...", "the tag ...", "close play ...", "OUT !!"})},
    {"MissedWithoutAPitchLine", nullptr, [](CScriptedDraws& d) { d.Draw(1, 5); }, Event(350002),
     {"Onthird is going for home ...", "the batter tries to lay one down ...", "but he misses it ...",
      "Catch tags the runner...", "OUT !!", "What a play !!", "The squeeze didn't work this time !", "Holy Cow !!"}},
};
INSTANTIATE_TEST_SUITE_P(Squeeze, BuntPlays, ::testing::ValuesIn(kSqueezes), CommentCaseName);

// Pitch itself serves as the script where a row needs no draws after the pitch. With m_runner3
// null the name comes out empty, and the blank that followed it stays at the start of the line.
// The foul bunts expect no pitch line; their flip picks two lines or one, and 1 of 10 in the short
// form gives the first name alone.
const CCommentCase kMisses[] = {
    {"HitAndRunMissed", nullptr, Pitch, Event(360000),
     Pitched({"Bat swings and misses !", "Onthird is a dead duck ...", "Catch tags him for the out ! Weird play."})},
    {"AMissingRunnerHasAnEmptyName", [](CGame& g) { g.m_runner3 = nullptr; }, Pitch, Event(360000),
     Pitched({"Bat swings and misses !", " is a dead duck ...", "Catch tags him for the out ! Weird play."})},
    {"FoulBuntInTwoLines", nullptr, [](CScriptedDraws& d) { WatchedPbpFixture::FullName(d.Coin(true)); }, Event(410000),
     {"Al Bat wasn't able to put the ball in play.", "Two strikes on the batter ..."}},
    {"FoulBuntInOneLine", nullptr, [](CScriptedDraws& d) { d.Coin(false).Draw(1, 10); }, Event(410000),
     {"Al fouled off two bunt attempts ..."}},
};
INSTANTIATE_TEST_SUITE_P(Missed, BuntPlays, ::testing::ValuesIn(kMisses), CommentCaseName);

// The simulator tells the bunt with the runners where they stood, then moves them up.
class BuntsPlayed : public PbpFixture {
protected:
    // The base SetUp has to run first, since the lines after it write into the game and its
    // batter. Nobody is put on base here: each test places the runners it needs.
    void SetUp() override {
        PbpFixture::SetUp();
        G().m_offensiveCall = CALL_BUNT;
        G().m_batter->m_loggedIntro = 1;
        G().m_batter->m_speed = 0;
        first = Batter(5);
        second = Batter(6);
        Name(first, "Rob", "Onfirst");
        Name(second, "Rob", "Onsecond");
        // Both runners are charged to the pitcher now in the game, so neither is left without a
        // responsible pitcher when ResolveBunt runs.
        first->m_responsiblePitcher = second->m_responsiblePitcher = G().m_pitcher;
    }
    // Plain pointers to players fetched by Batter in SetUp; this class does not delete them.
    CPlayer* first = nullptr;
    CPlayer* second = nullptr;
};

TEST_F(BuntsPlayed, ASacrificeIsLoggedWithTheRunnersItMoved) {
    G().m_runner1 = first;
    G().m_runner2 = second;
    // A rating of 5 goes with the 50 of 100 that puts the bunt down. The other test pairs 0 with
    // 100 of 100, which does not, so rating and roll have to be changed together.
    G().m_batter->m_sacrificeBunt = 5;
    Lines lines;
    {
        CScriptedDraws draws;
        // Count 0-0, the pitcher fields it (30), put down (50), not foul (1), first baseman covers.
        draws.Draw(1, 2).Draw(1, 2).Draw(30, 100).Draw(50, 100).Draw(1, 100).Coin(true);
        lines = LogLinesOf([&] { G().ResolveBunt(0); });
        // Checked while the script is still in scope. It catches a bunt that took fewer draws than
        // planned, which the log lines alone might not show.
        EXPECT_TRUE(draws.AllUsed());
    }
    // Each runner appears twice, first in the telling of the sacrifice and then in the move
    // itself. Both times the runner from second comes first, which frees his base for the man
    // behind him.
    EXPECT_EQ(lines, (Lines{"1   SAC BUNT.", "1   Onsecond advances to third.", "1   Onfirst advances to second.",
                            "1   Onsecond to third.", "1   Onfirst to second."}));
    // The final true flip chose the cover, and the choice is still in the game after ResolveBunt
    // returns.
    EXPECT_EQ(G().m_fielderPos2, POS_1B);
}

TEST_F(BuntsPlayed, TheLeadRunnerOutAtThirdIsLoggedByName) {
    G().m_runner2 = second;
    G().m_batter->m_sacrificeBunt = 0;
    Lines lines;
    {
        CScriptedDraws draws;
        // Count 0-0, the pitcher fields it (30), not put down (100), not foul (1).
        draws.Draw(1, 2).Draw(1, 2).Draw(30, 100).Draw(100, 100).Draw(1, 100);
        // The script ends with the foul roll: on this failed sacrifice no flip is made for who
        // covers first.
        lines = LogLinesOf([&] { G().ResolveBunt(0); });
        EXPECT_TRUE(draws.AllUsed());
    }
    EXPECT_EQ(lines, (Lines{"1   Bunted into fielders choice, Onsecond out at third."}));
    // The bases are checked as well as the log: the retired runner has left second, and the batter
    // stands on first, which was not filled by this test.
    EXPECT_EQ(G().m_runner2, nullptr);
    EXPECT_EQ(G().m_runner1, G().m_batter);
}

}  // namespace
