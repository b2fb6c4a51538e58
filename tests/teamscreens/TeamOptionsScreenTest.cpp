/*
 * Drives the team options screen with queued clicks and keys, then checks the team record, the
 * texts drawn and the buttons. A test queues its input in the order the screen will use it, and
 * Run adds the final Leave and runs the screen until it closes. Text entries, the park chooser and
 * message boxes take their answers from the same queue, so each needs its own answer at the right
 * place. The screen edits the fixture's record in place; the last test goes through the team
 * screen to see the edit reach the stored record.
 */
#include "teamscreens/TeamOptionsScreen.h"

#include <cstring>
#include <string>

#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "teamscreens/TeamScreen.h"
#include "teamscreens/TeamScreenFixture.h"

namespace {

// Click points in the middle of the label buttons. Home Park spans x 20 to 150 and y 225 to 245,
// so its point is (85, 235); its value is drawn at (160, 225), level with the button's top edge.
constexpr int kLabelX = 85, kNameY = 85, kAbbreviationY = 145, kManagerY = 175, kControlY = 205, kParkY = 235;
constexpr int kStealY = 335, kHookY = 410;
// The bottom row spans y 570 to 597; x 150 falls in Export Team, which runs from 3 to 300.
constexpr int kBottomY = 585, kExportX = 150, kImportX = 450;

class TeamOptions : public TeamScreenTest {
protected:
    // A reference to the record the screen works on: set values before building the screen, which
    // draws them at once, and read the edits after Run.
    CTeamRecord& Record() { return m_team->m_record; }
    // Queues its Leave behind whatever the test has queued, so call it last. Running dry would
    // mean that a dialog used up an event meant for something else, and a g_command other than 0
    // would carry over into the next loop.
    void Run(CTeamOptionsScreen& screen) {
        Leave();
        screen.Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }
};

TEST_F(TeamOptions, FieldsStandBesideTheirButtons) {
    TextToField("Riverside Rams", Record().m_managerName, sizeof Record().m_managerName);
    Record().m_tendencyHook = 2;
    Record().m_tendencySteal = -2;
    CTeamOptionsScreen screen(m_team.get());
    EXPECT_TRUE(DrawnAt("Team Options", 150, 30));
    EXPECT_TRUE(DrawnAt("Club1", 160, 75));
    EXPECT_TRUE(DrawnAt("Riverside Rams", 160, 165));
    EXPECT_TRUE(DrawnAt("Computer", 160, 195));
    EXPECT_TRUE(DrawnAt("Neutral Park", 160, 225));
    EXPECT_TRUE(DrawnAt("Managerial Tendencies :", 20, 300));
    EXPECT_TRUE(DrawnAt("Almost Never", 160, 325));
    EXPECT_TRUE(DrawnAt("Very Quik", 160, 400));
    // A row holds command, caption, left, top, right and bottom. The index is the button's place
    // in the list, so inserting a button shifts the rows checked below.
    const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], (ButtonRow{1, "Export Team", 3, 570, 300, 597}));
    EXPECT_EQ(rows[2], (ButtonRow{CMD_QUIT, "Back", 601, 570, 799, 597}));
    EXPECT_EQ(rows[5], (ButtonRow{12, "Abbreviation :", 20, 135, 150, 155}));
    EXPECT_EQ(rows[8], (ButtonRow{15, "Home Park :", 20, 225, 150, 245}));
    EXPECT_EQ(rows[13], (ButtonRow{25, "Pitch Around :", 20, 425, 150, 445}));
}

TEST_F(TeamOptions, TendenciesCycleThroughTheirWords) {
    Record().m_tendencySteal = 0;
    Record().m_tendencyHook = 0;
    CTeamOptionsScreen screen(m_team.get());
    // The words stand in the order the clicks reach them. From 0 the value goes to 1 and 2, wraps
    // to -2, then passes -1 back to 0, so five clicks make a full round.
    const char* steal[] = {"Often", "Very Often", "Almost Never", "Not Often", "Normal"};
    const char* hook[] = {"Quik", "Very Quik", "Very Slow", "Slow", "Normal"};
    const int values[] = {1, 2, -2, -1, 0};
    for (int k = 0; k < 5; ++k) {
        // Building the screen already drew "Normal" in both places; without clearing, the last
        // pass would succeed even if nothing were redrawn.
        DrawnTexts().clear();
        ClickAt(kLabelX, kStealY);
        ClickAt(kLabelX, kHookY);
        Run(screen);
        EXPECT_EQ(Record().m_tendencySteal, values[k]);
        EXPECT_EQ(Record().m_tendencyHook, values[k]);
        EXPECT_TRUE(DrawnAt(steal[k], 160, 325)) << k;
        EXPECT_TRUE(DrawnAt(hook[k], 160, 400)) << k;
    }
}

struct AbbreviationCase {
    const char* name;
    const char* typed;   // null: Esc
    // The start of the field, ending zeros included, as it has to be after the answer.
    const char bytes[5];
};

class TeamOptionsAbbreviation : public TeamOptions, public ::testing::WithParamInterface<AbbreviationCase> {};

// Three characters at most, and nothing of a longer old abbreviation left behind; Esc keeps it.
TEST_P(TeamOptionsAbbreviation, TypedAbbreviationReplacesTheWholeField) {
    const AbbreviationCase& c = GetParam();
    // Four letters, one more than can be typed, so a D left at index 3 shows that the old text was
    // not wiped.
    TextToField("ABCD", Record().m_abbreviation, sizeof Record().m_abbreviation);
    CTeamOptionsScreen screen(m_team.get());
    ClickAt(kLabelX, kAbbreviationY);
    // With Esc two Leaves are queued: this one ends the text entry, the one in Run closes the
    // screen.
    if (c.typed)
        Type(c.typed);
    else
        Leave();
    Run(screen);
    EXPECT_EQ(std::memcmp(Record().m_abbreviation, c.bytes, 5), 0) << FieldToText(Record().m_abbreviation, 50);
    // The rest of the field has to be zero too, since the record is exported as raw bytes.
    for (size_t i = 5; i < sizeof Record().m_abbreviation; ++i) EXPECT_EQ(Record().m_abbreviation[i], 0) << i;
}

// The last argument turns each case's name into the end of the test's name, so names have to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, TeamOptionsAbbreviation,
                         ::testing::Values(AbbreviationCase{"Three", "XYZ", {'X', 'Y', 'Z', 0, 0}},
                                           AbbreviationCase{"Ten", "ABCDEFGHIJ", {'A', 'B', 'C', 0, 0}},
                                           AbbreviationCase{"Two", "QR", {'Q', 'R', 0, 0, 0}},
                                           AbbreviationCase{"Esc", nullptr, {'A', 'B', 'C', 'D', 0}}),
                         [](const ::testing::TestParamInfo<AbbreviationCase>& info) { return std::string(info.param.name); });

TEST_F(TeamOptions, EscKeepsTheNameAndAnEmptyAnswerEmptiesIt) {
    CTeamOptionsScreen screen(m_team.get());
    // Leave cancels the entry and keeps the name, while Type("") further down is a real answer of
    // no characters and clears it.
    ClickAt(kLabelX, kNameY);
    Leave();
    Run(screen);
    EXPECT_EQ(FieldToText(Record().m_name, sizeof Record().m_name), "Club1");
    ClickAt(kLabelX, kManagerY);
    Type("Casey Stengel");
    ClickAt(kLabelX, kNameY);
    Type("");
    Run(screen);
    EXPECT_EQ(FieldToText(Record().m_name, sizeof Record().m_name), "");
    EXPECT_EQ(FieldToText(Record().m_managerName, sizeof Record().m_managerName), "Casey Stengel");
}

TEST_F(TeamOptions, ControlFlipsOnly) {
    CTeamOptionsScreen screen(m_team.get());
    ClickAt(kLabelX, kControlY);
    Run(screen);
    EXPECT_EQ(Record().m_humanControlled, 1);
    EXPECT_TRUE(DrawnAt("Human Manager", 160, 195));
    ClickAt(kLabelX, kControlY);
    Run(screen);
    EXPECT_EQ(Record().m_humanControlled, 0);
}

// The park chooser closed with the window chooses nothing: the home park stays.
TEST_F(TeamOptions, HomeParkComesFromTheChooser) {
    // Gives the chooser a second park to pick; the fixture's club starts with park 1.
    CParkRecord second{};
    std::strcpy(second.m_name, "Second Park");
    second.Write(2);
    CTeamOptionsScreen screen(m_team.get());
    ClickAt(kLabelX, kParkY);
    Headless::QueueClose();
    Run(screen);
    EXPECT_EQ(Record().m_homePark, 1);
    ClickAt(kLabelX, kParkY);
    ClickAt(135, 100 + 27 + 12);   // park 2
    Run(screen);
    EXPECT_EQ(Record().m_homePark, 2);
    EXPECT_TRUE(DrawnAt("Second Park", 160, 225));
}

// Export writes the record as edited; an import brings it back whole.
TEST_F(TeamOptions, ExportAndImportGoThroughTheExchangeFile) {
    // The name is set to "Exported" before the export and to "Renamed" after it, so finding
    // "Exported" at the end can only come from the file. The two Yes answers close the export and
    // import boxes.
    TextToField("Exported", Record().m_name, sizeof Record().m_name);
    CTeamOptionsScreen screen(m_team.get());
    ClickAt(kExportX, kBottomY);
    Yes();
    ClickAt(kLabelX, kNameY);
    Type("Renamed");
    ClickAt(kImportX, kBottomY);
    Yes();
    Run(screen);
    EXPECT_GT(TimesDrawn("Export done :"), 0);
    EXPECT_GT(TimesDrawn("Import done !"), 0);
    EXPECT_EQ(FieldToText(Record().m_name, sizeof Record().m_name), "Exported");
}

// A damaged file is refused with its fault named, and the club stays as it was.
TEST_F(TeamOptions, ADamagedFileIsRefusedWithItsFault) {
    const struct {
        const char* fault;
        void (*damage)(CTeamRecord&);
    } cases[] = {
        {"Invalid file : team name damaged", [](CTeamRecord& r) { std::memset(r.m_name, 0xFF, sizeof r.m_name); }},
        {"Invalid file : market out of range", [](CTeamRecord& r) { r.m_marketSize = 200; }},
        {"Invalid file : organisation differs", [](CTeamRecord& r) { std::swap(r.m_rosterSlots[0], r.m_rosterSlots[1]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        CTeam exported;
        // The copy keeps the team number, so the damaged file lands on the path the screen imports
        // from.
        exported.m_record = Record();
        c.damage(exported.m_record);
        ASSERT_EQ(exported.ExportTeam(), TeamExchangeResult::ExportDone);
        const CTeamRecord before = Record();
        // The closing message is the same in each case, so the text of an earlier case would
        // satisfy the check if it were not cleared.
        DrawnTexts().clear();
        CTeamOptionsScreen screen(m_team.get());
        ClickAt(kImportX, kBottomY);
        Yes();
        Run(screen);
        EXPECT_GT(TimesDrawn(c.fault), 0);
        EXPECT_GT(TimesDrawn("Import not completed !"), 0);
        EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0);
    }
}

// However long a typed name, it keeps its ending zero: the club's own export is taken back.
TEST_F(TeamOptions, ALongTypedNameStillMakesAFileTheImportTakes) {
    // Longer than the name field can hold: 49 of the 60 letters are kept. Without room for the
    // ending zero the import would refuse the name as damaged.
    const std::string longName(60, 'N');
    CTeamOptionsScreen screen(m_team.get());
    ClickAt(kLabelX, kNameY);
    Type(longName.c_str());
    ClickAt(kLabelX, kManagerY);
    Type(longName.c_str());
    ClickAt(kExportX, kBottomY);
    Yes();
    ClickAt(kImportX, kBottomY);
    Yes();
    Run(screen);
    EXPECT_EQ(FieldToText(Record().m_name, sizeof Record().m_name), longName.substr(0, 49).c_str());
    EXPECT_GT(TimesDrawn("Import done !"), 0);
}

TEST_F(TeamOptions, TheTeamScreenWritesTheOptionsOnLeaving) {
    CTeamScreen team(m_team.get());
    // This click opens the options from the team screen; the one at x 700 is the options' Back
    // button, and Leave then closes the team screen.
    ClickAt(710, kBottomY);
    ClickAt(kLabelX, kNameY);
    Type("Harbor City");
    ClickAt(700, kBottomY);
    Leave();
    RunToTheEnd(team);
    // Reads club 1 into a fresh object, so the name has to come from storage and not from m_team.
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(FieldToText(stored.m_record.m_name, sizeof stored.m_record.m_name), "Harbor City");
}

}  // namespace
