// Every text inside its box: button captions within their buttons on every screen, names cut
// to their boxes, legends and headings where their layout puts them. The screens are drawn
// headlessly with long names; what they drew is read back through the text observer and the
// back buffer.
#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string>

#include "app/MainMenuScreen.h"
#include "core/Folders.h"
#include "gamescreens/GameOptionsScreen.h"
#include "gamescreens/GameScreenView.h"
#include "gamescreens/GameRosterScreen.h"
#include "gamescreens/GameScreenFixture.h"
#include "gamescreens/PregameShowScreen.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "model/ScheduleDay.h"
#include "season/screens/LeagueMenuScreen.h"
#include "season/screens/ScheduleScreen.h"
#include "setup/screens/EditLeagueStructureScreen.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "teamscreens/TeamOptionsScreen.h"
#include "teamscreens/TeamScreen.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Window.h"

namespace {

constexpr const char* kLongLeagueName = "Mississippi Valley League";   // 25 characters, the field's most
constexpr const char* kLongClubName = "Albuquerque Thunderbirds of New Mexico";
constexpr const char* kLongNickname = "Roadrunners";

// The text drawn last in the button's caption colours (released 100, pressed 5) at its centre
// and about its height, a start of its caption: what the button shows of it.
const CDrawnText* CaptionOf(const CScreenButton& button) {
    const auto& texts = DrawnTexts();
    const int centre = button.m_left + button.m_width / 2;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->m_x == centre && it->m_y >= button.m_top - 30 && it->m_y < button.m_bottom &&
            (it->m_color == 100 || it->m_color == 5) && !it->m_text.IsEmpty() &&
            std::strncmp(button.m_caption, it->m_text, std::strlen(it->m_text)) == 0)
            return &*it;
    return nullptr;
}

// Whether every button of the screen shows its caption whole, with its shadow, inside its
// rectangle: columns, and the font's cell between top and bottom.
void ExpectCaptionsInside(const CScreenButtonArray& buttons, const std::string& screen) {
    ASSERT_GT(buttons.GetSize(), 0) << screen;
    for (int i = 0; i < buttons.GetSize(); ++i) {
        const CScreenButton& b = *buttons.GetItem<CScreenButton>(i);
        const std::string name = screen + ", \"" + b.m_caption.c_str() + "\" " + std::to_string(b.m_left) + "," +
                                 std::to_string(b.m_top) + "-" + std::to_string(b.m_right) + "," + std::to_string(b.m_bottom);
        if (b.m_caption.IsEmpty()) continue;
        const CDrawnText* caption = CaptionOf(b);
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_STREQ(caption->m_text, b.m_caption) << name << ": shown whole";
        EXPECT_GE(caption->m_left, b.m_left) << name;
        EXPECT_LE(caption->m_right + 2, b.m_right) << name << ": its shadow included";
        EXPECT_GE(caption->m_y, b.m_top) << name;
        EXPECT_LE(caption->m_y + FontCellHeight(caption->m_font), b.m_bottom) << name;
    }
}

// A screen drawn and checked, each in turn from a clean script and no command.
struct CScreenCase {
    const char* screen;
    std::function<void()> draw;   // draws the screen and checks it
};

void DrawEach(std::span<const CScreenCase> cases) {
    for (const CScreenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        DrawnTexts().clear();
        c.draw();
        Headless::Reset();
        g_command = 0;
    }
}

class TextInBoxes : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        std::strcpy(g_league->m_name, kLongLeagueName);
        CSubLeague& sub = g_league->m_subLeagues[0];
        sub.m_divisionCount = 1;
        sub.m_firstTeam = 1;
        sub.m_lastTeam = 2;
        sub.m_teams[0][0] = 1;
        sub.m_teams[0][1] = 2;
        g_league->WriteFile();
        for (int number : {1, 2}) {
            CTeam team;
            team.ReadRecord(number);
            TextToField(kLongClubName, team.m_record.m_name, sizeof team.m_record.m_name);
            TextToField(kLongNickname, team.m_record.m_nickname, sizeof team.m_record.m_nickname);
            team.m_record.m_humanControlled = 1;
            team.WriteRecord(number);
        }
    }
    // A watched game whose set-up screens were passed with Esc.
    CGame& Game() {
        if (!m_game) {
            for (int screen = 0; screen < 6; ++screen) Headless::QueueKey(VK_ESCAPE);
            MakeWatchedGame();
            Headless::Reset();
        }
        return *m_game;
    }
    // The manager's screen at the first batter of the game, the away side batting.
    void ShowManagerScreen() {
        CGame& g = Game();
        g.m_inning = 1;
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        g.m_batter = g.PlayerInSlot(g.m_awayTeam, 0);
        g.m_pitcher = g.m_homeTeam->m_fielders[0];
        g.m_screenMode = 0;
        g.DrawScreen();
    }
    void DrawRoster(int side, int pitcherList, const std::string& form) {
        DrawnTexts().clear();
        CGameRosterScreen screen(&Game(), Game().Team(side), side, pitcherList);
        screen.Draw();
        ExpectCaptionsInside(screen.m_buttons, "game roster, " + form);
    }
};

}  // namespace

TEST_F(TextInBoxes, EveryCaptionFitsItsButton) {
    const std::filesystem::path program(g_programFolder.c_str());
    std::filesystem::create_directory(program / "Mississippi Valley League 1999.lg");
    std::filesystem::create_directory(program / "MMMMMMMMMMMMMMMMMMMMMMMMM.lg");

    const CScreenCase cases[] = {
        {"main menu", [] { CMainMenuScreen s; s.Draw(); ExpectCaptionsInside(s.m_buttons, "main menu"); }},
        {"create league", [] { CCreateLeagueScreen s; s.Draw(); ExpectCaptionsInside(s.m_buttons, "create league"); }},
        {"create league, custom page",
         [] {
             CCreateLeagueScreen s;
             s.m_customPage = 1;
             s.m_divisionCount = 3;
             s.Draw();
             ExpectCaptionsInside(s.m_buttons, "custom page");
         }},
        {"league chooser", [] { CChooseLeagueScreen s("CHOOSE LEAGUE"); ExpectCaptionsInside(s.m_buttons, "league chooser"); }},
        {"team chooser", [] { CChooseTeamScreen s("CHOOSE AWAY TEAM"); ExpectCaptionsInside(s.m_buttons, "team chooser"); }},
        {"league setup", [] { CLeagueSetupScreen s; s.Draw(); ExpectCaptionsInside(s.m_buttons, "league setup"); }},
        {"message box", [] { CMessageBox s("Overwrite the file ?", "", 1); ExpectCaptionsInside(s.m_buttons, "message box"); }},
        {"game options",
         [this] {
             CGameOptionsScreen s(&Game());
             s.Draw();
             ExpectCaptionsInside(s.m_buttons, "game options");
         }},
        {"game rosters, set-up",
         [this] {
             Game().m_setupPhase = 1;
             DrawRoster(0, 0, "set-up batters");
             DrawRoster(0, 1, "starting pitcher");
         }},
        {"game rosters, during play",
         [this] {
             Game().m_setupPhase = 0;
             Game().m_humanSubstitutions[0] = 1;
             DrawRoster(0, 0, "batters");
             Game().m_warmupRule = 0;
             DrawRoster(0, 1, "pitchers");
             Game().m_warmupRule = 1;
             DrawRoster(0, 1, "pitchers with warm-ups");
             Game().m_humanSubstitutions[0] = 0;
             DrawRoster(0, 0, "computer's substitutions");
         }},
        {"manager screen",
         [this] {
             ShowManagerScreen();
             ExpectCaptionsInside(ManagerScreenOf(Game()).m_buttons, "manager screen");
         }},
    };
    DrawEach(cases);
}

namespace {

// The pixels where two pictures differ, as a bounding box [left, right) x [top, bottom);
// an empty box (left == right) when they are the same.
struct CBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
CBox DifferenceBetween(const CSurface& a, const CSurface& b) {
    CBox box{a.Width(), a.Height(), 0, 0};
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    if (box.right == 0) box = CBox{};
    return box;
}

}  // namespace

// Drawn with a one-letter name and with a long one, the main menu differs only inside the
// Active League strip (395..655, 490..515), and the long name is shown as far as it fits.
TEST_F(TextInBoxes, LongLeagueNameStaysInsideTheActiveLeaguePanel) {
    const struct {
        const char* name;
        const char* shown;   // what the panel shows after "Active League : "
    } cases[] = {
        {kLongLeagueName, "Active League : Mississippi Valley League"},
        {"MMMMMMMMMMMMMMMMMMMMMMMMM", nullptr},
        {"WWWWWWWWWWWWWWWWWWWWWWWWW", nullptr},
    };
    std::strcpy(g_league->m_name, "A");
    {
        CMainMenuScreen menu;
        menu.Draw();
    }
    const CSurface shortName = g_backBuffer;
    for (const auto& c : cases) {
        std::strcpy(g_league->m_name, c.name);
        DrawnTexts().clear();
        CMainMenuScreen menu;
        menu.Draw();
        const CBox changed = DifferenceBetween(shortName, g_backBuffer);
        EXPECT_GE(changed.left, 395) << c.name;
        EXPECT_LE(changed.right, 655) << c.name;
        EXPECT_GE(changed.top, 490) << c.name;
        EXPECT_LE(changed.bottom, 515) << c.name;
        const CDrawnText* line = nullptr;
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_color == 6 && std::strncmp(text.m_text, "Active League : ", 16) == 0) line = &text;
        ASSERT_NE(line, nullptr) << c.name;
        if (c.shown) {
            EXPECT_STREQ(line->m_text, c.shown);
        } else {
            EXPECT_GT(line->m_text.GetLength(), 16 + 10) << c.name;   // cut, keeping what fits
        }
    }
}

// A title holding a long name stays in the title corner (0..300, 0..50), off neither edge of
// the window nor over the bar beside the corner: the league's setup console and a club's roster.
TEST_F(TextInBoxes, LongNamesStayInsideTheTitleCorner) {
    auto titleRows = [] {
        CSurface rows(800, 50);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 800; ++x) rows.SetPixel(x, y, g_backBuffer.GetPixel(x, y));
        return rows;
    };
    std::strcpy(g_league->m_name, "A");
    CLeagueSetupScreen setup;
    setup.Draw();
    const CSurface before = titleRows();
    std::strcpy(g_league->m_name, kLongLeagueName);
    setup.Draw();
    const CBox changed = DifferenceBetween(before, titleRows());
    EXPECT_GT(changed.right, 0);
    EXPECT_GE(changed.left, 4);
    EXPECT_LE(changed.right, 296);

    const CDrawnText* title = nullptr;
    DrawnTexts().clear();
    CGameRosterScreen roster(&Game(), Game().Team(0), 0, 0);
    roster.Draw();
    for (const CDrawnText& text : DrawnTexts())
        if (text.m_x == 150 && text.m_y == 30) title = &text;
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->m_left, 4);
    EXPECT_LE(title->m_right, 296);
}

// The legend of the roster screens was placed for a narrower face: every entry is drawn whole,
// ending before the next entry of its row begins.
TEST_F(TextInBoxes, RosterLegendEntriesDoNotOverlap) {
    for (const int warmupRule : {0, 1}) {
        Game().m_warmupRule = uint8_t(warmupRule);
        DrawnTexts().clear();
        CGameRosterScreen roster(&Game(), Game().Team(0), 0, 0);
        roster.Draw();
        std::vector<const CDrawnText*> legend;
        for (const CDrawnText& text : DrawnTexts())
            if ((text.m_y == 8 || text.m_y == 27) && text.m_x >= 310) legend.push_back(&text);
        ASSERT_EQ(legend.size(), warmupRule ? 8u : 7u);
        for (const CDrawnText* entry : legend) {
            EXPECT_NE(std::strchr(entry->m_text, ':'), nullptr);
            EXPECT_LE(entry->m_right, 800) << entry->m_text.c_str();
            for (const CDrawnText* other : legend)
                if (other->m_y == entry->m_y && other->m_x > entry->m_x) {
                    EXPECT_LT(entry->m_right, other->m_left) << entry->m_text.c_str() << " / " << other->m_text.c_str();
                }
        }
        for (const char* whole : {"WHITE : Available", "LIGHT RED : Unavailable", "ORANGE : Day-to-Day"})
            EXPECT_NE(LastDrawn(whole), nullptr) << whole;
    }
}

// Long names are cut to their columns: the in-game lineup before its Pos column, the roster
// list before its first value column (its position codes before the names), the lineup card
// before its positions, the game options' club name inside its panel.
TEST_F(TextInBoxes, LongNamesAreCutToTheirColumns) {
    for (const int id : {1, 2}) {
        CPlayer* player = FindPlayer(id);
        TextToField("Wojciechowski-Hernandez", player->m_lastName, sizeof player->m_lastName);
        TextToField("Alexander", player->m_firstName, sizeof player->m_firstName);
    }
    WriteAllPlayers();
    CGame& g = Game();
    DrawnTexts().clear();
    ShowManagerScreen();
    int lineupNames = 0, cutNames = 0;
    for (const CDrawnText& text : DrawnTexts())
        if (text.m_x == 27 && text.m_y >= 412) {
            ++lineupNames;
            EXPECT_LT(text.m_right, 120) << text.m_text.c_str();   // "Pos" values start at 120
            cutNames += std::strncmp(text.m_text, "A. Wojc", 7) == 0;   // cut, not dropped
        }
    EXPECT_EQ(lineupNames, 9);
    EXPECT_EQ(cutNames, 2);

    g.m_setupPhase = 0;
    for (const int pitcherList : {0, 1}) {
        DrawnTexts().clear();
        CGameRosterScreen roster(&g, g.Team(0), 0, pitcherList);
        roster.Draw();
        // Rows of the list: code at 17, name at 40, values right-aligned or centred after them.
        for (const CDrawnText& text : DrawnTexts()) {
            if (text.m_y < 140 || text.m_y > 520 || text.m_x >= 600) continue;
            if (text.m_x == 17) {
                EXPECT_LT(text.m_right + 2, 40) << "code " << text.m_text.c_str();
            }
            if (text.m_x != 40) continue;
            for (const CDrawnText& value : DrawnTexts())
                if (value.m_y == text.m_y && value.m_x > 40 && value.m_x < 600 && value.m_color != 0) {
                    EXPECT_LT(text.m_right, value.m_left) << text.m_text.c_str() << " / " << value.m_text.c_str();
                }
        }
        // The lineup card: names from 630, positions at 770.
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_x == 630 && text.m_y >= 80 && text.m_y < 260) {
                EXPECT_LT(text.m_right, 770) << text.m_text.c_str();
            }
    }

    DrawnTexts().clear();
    CGameOptionsScreen options(&g);
    options.Draw();
    for (const int top : {100, 220}) {
        const CDrawnText* name = nullptr;
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_x == 350 && text.m_y == top) name = &text;
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->m_right, 548);   // the panel 250..550
        EXPECT_EQ(std::strncmp(name->m_text, kLongClubName, 10), 0);
    }
}

// A club's name, nickname and manager typed at their fields' whole width stay in their places:
// the club options' values inside their panel (ending at 400), the club screen's heading lines
// inside the picture, the standings' and the league structure editor's rows before their wins.
TEST_F(TextInBoxes, ClubNamesAtTheirFieldsWidthStayInTheirPlaces) {
    const std::string wide(49, 'W');
    CTeam club;
    club.ReadRecord(1);
    for (char* field : {club.m_record.m_name, club.m_record.m_nickname, club.m_record.m_managerName})
        TextToField(wide.c_str(), field, sizeof club.m_record.m_name);
    club.WriteRecord(1);
    club.ReadRecord(2);
    TextToField("", club.m_record.m_nickname, sizeof club.m_record.m_nickname);
    TextToField(wide.c_str(), club.m_record.m_name, sizeof club.m_record.m_name);
    club.WriteRecord(2);
    // Each text drawn at x from y on (its shadow 2 to the right) ends by right, and is the field's.
    const auto expectWithin = [](int x, int fromY, int toY, int right, const std::string& where) {
        int found = 0;
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_x == x && text.m_y >= fromY && text.m_y <= toY && std::strncmp(text.m_text, "WWW", 3) == 0) {
                ++found;
                EXPECT_LE(text.m_right, right) << where << " at " << text.m_y;
            }
        EXPECT_GT(found, 0) << where;
    };
    CTeam team;
    team.ReadRecord(1);
    DrawnTexts().clear();
    { CTeamOptionsScreen options(&team); }
    expectWithin(160, 75, 165, 398, "club options");
    DrawnTexts().clear();
    { CTeamScreen screen(&team); }
    expectWithin(310, 7, 25, 798, "club screen heading");
    DrawnTexts().clear();
    { CLeagueMenuScreen menu; }
    expectWithin(35, 100, 560, 165, "standings");
    DrawnTexts().clear();
    { CEditLeagueStructureScreen editor; editor.Draw(); }
    expectWithin(35, 100, 560, 165, "league structure");

    // The schedule's first column of boxes (x 50 to 270): a played game's clubs end before their
    // runs (x 180), its pitcher of record and the all-star game's sub-leagues before the buttons
    // (x 210).
    CPlayer* winner = FindPlayer(1);
    TextToField("Wojciechowski-Hernandez", winner->m_lastName, sizeof winner->m_lastName);
    WriteAllPlayers();
    for (CSubLeague& subLeague : g_league->m_subLeagues) TextToField(wide.c_str(), subLeague.m_name, 25);
    CScheduleDay day;
    day.Read(g_league->m_currentDay);
    day.m_record.m_dayNumber = int16_t(g_league->m_currentDay);
    CScheduleSlot& played = day.m_record.m_slots[0];
    played = CScheduleSlot{};
    played.m_gameNumber = 1;
    played.m_awayTeam = 1;
    played.m_homeTeam = 2;
    played.m_played = 1;
    played.m_awayRuns = 12;
    played.m_homeRuns = 3;
    played.m_innings = 13;
    played.m_winningPitcher = 1;
    day.m_record.m_slots[1] = CScheduleSlot{};
    day.m_record.m_slots[1].m_gameNumber = 5000;
    day.Write(g_league->m_currentDay);
    DrawnTexts().clear();
    { CScheduleScreen schedule; }
    int clubs = 0, others = 0;
    for (const CDrawnText& text : DrawnTexts()) {
        if (text.m_x >= 270 || text.m_y < 80 || text.m_y > 200) continue;
        const bool club = text.m_y < 150 && std::strstr(text.m_text, "WWW") != nullptr;
        const bool other = std::strstr(text.m_text, "Wojc") != nullptr || (text.m_y >= 150 && std::strstr(text.m_text, "WWW"));
        clubs += club;
        others += other;
        if (club) {
            EXPECT_LE(text.m_right, 178) << text.m_text.c_str();
        }
        if (other) {
            EXPECT_LE(text.m_right, 208) << text.m_text.c_str();
        }
    }
    EXPECT_EQ(clubs, 2);
    EXPECT_EQ(others, 3);
}

namespace {

// An area of the screen [left, right) x [top, bottom): a button, a list, a line.
struct CArea {
    int left, top, right, bottom;
    std::string what;
};

bool Overlap(const CArea& a, const CArea& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const CArea& inner, const CArea& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

// A text as the drawing shows it: its columns and its font's cell, its shadow included.
struct CShownText {
    const CDrawnText* drawn;
    CArea area;
};

// Every text of the drawing once (a text drawn again where it stood counts once), a shadow
// (the black copy drawn at (+2, +2) just before its text) taken into its text's area. Blank
// texts take no room.
std::vector<CShownText> ShownTexts() {
    const auto& texts = DrawnTexts();
    const auto copyAt = [&](size_t i, size_t j, int dx) {
        return texts[j].m_text == texts[i].m_text && texts[j].m_x == texts[i].m_x + dx && texts[j].m_y == texts[i].m_y + dx;
    };
    std::vector<CShownText> shown;
    for (size_t i = 0; i < texts.size(); ++i) {
        const CDrawnText& t = texts[i];
        if (std::string(t.m_text.c_str()).find_first_not_of(' ') == std::string::npos) continue;
        if (i + 1 < texts.size() && copyAt(i, i + 1, -2)) continue;
        const int shadow = i > 0 && copyAt(i, i - 1, 2) ? 2 : 0;
        const CArea area{t.m_left, t.m_y, t.m_right + shadow, t.m_y + FontCellHeight(t.m_font) + shadow, t.m_text.c_str()};
        const bool again = std::any_of(shown.begin(), shown.end(), [&](const CShownText& s) {
            return s.drawn->m_text == t.m_text && s.drawn->m_x == t.m_x && s.drawn->m_y == t.m_y;
        });
        if (!again) shown.push_back({&t, area});
    }
    return shown;
}

// Whether the text is the button's caption (or the start of it) drawn on the button.
bool IsCaptionOf(const CShownText& text, const CScreenButton& button) {
    const CString& caption = button.m_caption;
    return text.drawn->m_x == button.m_left + button.m_width / 2 && !caption.IsEmpty() &&
           std::strncmp(caption, text.drawn->m_text, std::strlen(text.drawn->m_text)) == 0;
}

// Nothing the screen drew overlaps: no text runs into another text, into a button that is not
// its own, across a line, or partly into a region (a list) whose own texts lie wholly in it.
void ExpectNothingOverlaps(const CScreenButtonArray& buttons, const std::vector<CArea>& lines,
                           const std::vector<CArea>& regions, const std::string& screen) {
    const std::vector<CShownText> texts = ShownTexts();
    ASSERT_FALSE(texts.empty()) << screen;
    for (size_t i = 0; i < texts.size(); ++i) {
        const CShownText& text = texts[i];
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(Overlap(text.area, texts[j].area)) << screen << ": \"" << text.area.what << "\" / \""
                                                             << texts[j].area.what << "\"";
        for (int b = 0; b < buttons.GetSize(); ++b) {
            const CScreenButton& button = *buttons.GetItem<CScreenButton>(b);
            const CArea area{button.m_left, button.m_top, button.m_right, button.m_bottom, button.m_caption.c_str()};
            if (!Overlap(text.area, area)) continue;
            EXPECT_TRUE(IsCaptionOf(text, button)) << screen << ": \"" << text.area.what << "\" over the button \""
                                                  << area.what << "\"";
        }
        for (const CArea& line : lines)
            EXPECT_FALSE(Overlap(text.area, line)) << screen << ": \"" << text.area.what << "\" across " << line.what;
        for (const CArea& region : regions)
            EXPECT_TRUE(!Overlap(text.area, region) || Within(text.area, region))
                << screen << ": \"" << text.area.what << "\" partly over " << region.what;
    }
}

// The title bar's gold rule (y 45 to 48 right of the corner) and the frame's line at y 50; the
// team editors paint the bar over and keep the line.
const std::vector<CArea> TITLE_BAR_LINES = {{301, 45, 800, 48, "the title bar's gold line"},
                                           {0, 50, 800, 51, "the frame's line"}};

}  // namespace

// The screens whose texts ran into each other, their buttons or their lines, drawn with long
// names: each text stands clear of every other text, of every button but its own, of the
// title bar's lines and of the list it is not part of.
TEST_F(TextInBoxes, NoTextOverlapsATextAButtonOrALine) {
    for (int number : {1, 2}) {
        CTeam team;
        team.ReadRecord(number);
        TextToField("Bartholomew Fitzgerald", team.m_record.m_managerName, sizeof team.m_record.m_managerName);
        team.m_record.m_wins = 101;
        team.m_record.m_losses = 61;
        team.WriteRecord(number);
    }
    for (const int id : {1, 2}) {
        CPlayer* player = FindPlayer(id);
        TextToField("Wojciechowski-Hernandez", player->m_lastName, sizeof player->m_lastName);
    }
    WriteAllPlayers();
    CTeam club;
    club.ReadRecord(1);
    club.BuildOrganisationList();
    const CScreenCase cases[] = {
        {"team screen",
         [&] {
             CTeamScreen s(&club);
             DrawnTexts().clear();
             s.Draw();
             ExpectNothingOverlaps(s.m_buttons, TITLE_BAR_LINES, {{100, 150, 700, 567, "the roster list"}}, "team screen");
         }},
        {"pitching staff",
         [&] {
             CPitchingStaffScreen s(&club);
             DrawnTexts().clear();
             s.Draw();
             ExpectNothingOverlaps(s.m_buttons, {TITLE_BAR_LINES[1]}, {{10, 120, 610, 537, "the pitchers' list"}},
                                   "pitching staff");
         }},
        {"league setup",
         [] {
             CLeagueSetupScreen s;
             s.Draw();
             ExpectNothingOverlaps(s.m_buttons, {}, {}, "league setup");
         }},
        {"schedule of an internet league",
         [] {
             for (int i = 0; i < g_players.GetSize(); ++i) {
                 CPlayer* player = g_players.GetItem<CPlayer>(i);
                 TextToField("Wojciechowski-Hernandez", player->m_lastName, sizeof player->m_lastName);
             }
             WriteAllPlayers();
             // The two clubs meet on the current day.
             CScheduleDay day;
             day.Read(g_league->m_currentDay);
             day.m_record.m_dayNumber = int16_t(g_league->m_currentDay);
             day.m_record.m_slots[0].m_gameNumber = 1;
             day.m_record.m_slots[0].m_awayTeam = 1;
             day.m_record.m_slots[0].m_homeTeam = 2;
             day.m_record.m_slots[0].m_played = 0;
             day.Write(g_league->m_currentDay);
             for (int number : {1, 2}) {
                 CTeam team;
                 team.ReadRecord(number);
                 team.m_record.m_nextStarter = 1;
                 team.m_record.m_staff[0] = uint16_t(team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first]);
                 team.WriteRecord(number);
             }
             g_league->m_internetLeague = 1;
             CScheduleScreen s;
             DrawnTexts().clear();
             s.Draw();
             // The lines of a game stand a font's cell apart as the box has room for: here only
             // the buttons are checked, which the starters' lines ran under.
             for (const CShownText& text : ShownTexts())
                 for (int b = 0; b < s.m_buttons.GetSize(); ++b) {
                     const CScreenButton& button = *s.m_buttons.GetItem<CScreenButton>(b);
                     const CArea area{button.m_left, button.m_top, button.m_right, button.m_bottom, ""};
                     EXPECT_TRUE(!Overlap(text.area, area) || IsCaptionOf(text, button))
                         << "\"" << text.area.what << "\" over the button \"" << button.m_caption.c_str() << "\"";
                 }
             // The starters were named.
             EXPECT_TRUE(std::any_of(DrawnTexts().begin(), DrawnTexts().end(),
                                     [](const CDrawnText& t) { return std::strstr(t.m_text, ".Wojc") != nullptr; }));
             g_league->m_internetLeague = 0;
         }},
        {"game rosters",
         [this] {
             // Every form: set-up batters and starter, batters and pitchers during play (with and
             // without warm-ups), and the computer's substitutions.
             const struct {
                 int setupPhase, humanSubstitutions, warmupRule, pitcherList;
                 const char* form;
             } forms[] = {{1, 1, 0, 0, "set-up batters"}, {1, 1, 0, 1, "starting pitcher"},
                          {0, 1, 0, 0, "batters"},        {0, 1, 0, 1, "pitchers"},
                          {0, 1, 1, 1, "pitchers with warm-ups"}, {0, 0, 1, 0, "computer's substitutions"}};
             // Runners with long names on every base, beside the bases' labels of the batting side.
             Game().m_runner1 = Game().m_runner3 = FindPlayer(1);
             Game().m_runner2 = FindPlayer(2);
             for (const auto& f : forms) {
                 Game().m_setupPhase = uint8_t(f.setupPhase);
                 Game().m_humanSubstitutions[0] = uint8_t(f.humanSubstitutions);
                 Game().m_warmupRule = uint8_t(f.warmupRule);
                 CGameRosterScreen s(&Game(), Game().Team(0), 0, f.pitcherList);
                 DrawnTexts().clear();
                 s.Draw();
                 ExpectNothingOverlaps(s.m_buttons,
                                       {TITLE_BAR_LINES[1], {300, 0, 301, 50, "the title corner's edge"}},
                                       {{10, 120, 610, 537, "the roster list"}}, std::string("game roster, ") + f.form);
             }
         }},
    };
    DrawEach(cases);
}
