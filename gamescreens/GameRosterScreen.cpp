// The in-game roster screen's drawing: frame, legend, buttons by form, list, lineup card and
// the sorting of the list by its column headers.
#include "gamescreens/GameRosterScreen.h"

#include <iterator>
#include <span>
#include <vector>

#include "core/Helpers.h"
#include "game/Game.h"
#include "gamescreens/GameScreenText.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

// The constructor hands the address of this variable to CListScreen, so successive roster screens
// share one sort column instead of each starting afresh.
int g_rosterSortColumn = 20;

namespace {

struct LegendEntry {
    const char* text;
    int color;
    int x, y;
    // Entries with 1 and 0 may share a place on the screen: "Warming up" and "Ejected" both stand
    // at x 540, y 27, and Draw lets only one of them through.
    int warmupRule;   // 1 only with the rule, 0 only without, -1 always
};

// In two rows a cell of the font apart and above the frame's line (y 50), as the team editors'.
constexpr LegendEntry LEGEND[] = {
    {"WHITE : Available", 100, 310, 8, -1},         {"GREEN : In Lineup", 9, 410, 8, -1},
    {"LIGHT RED : Unavailable", 13, 530, 8, -1},    {"YELLOW : Tired", 6, 670, 8, -1},
    {"RED : Injured", 2, 310, 27, -1},              {"ORANGE : Day-to-Day", 12, 410, 27, -1},
    {"DARK GRAY : Warming up", 5, 540, 27, 1},      {"LIGHT BLUE : Ready to pitch", 7, 670, 27, 1},
    {"LIGHT BLUE : Ejected", 7, 540, 27, 0},
};

// The button with this command has a null caption in the forms; AddFormButtons fills it in from
// the kind of list being shown.
constexpr int LIST_TOGGLE = 6;

// Each row gives caption, left, top, right, bottom and command. Command numbers are shared between
// the forms, so 1 picks a player for a spot in all the forms that have it, and 4 changes the
// defense.
constexpr CButtonSpec STARTER_FORM[] = {
    {"Choose Todays Starting Pitcher", 1, 570, 400, 600, 1}, {"Continue", 401, 570, 800, 600, CMD_QUIT}};
// For a side whose substitutions are not made by a person: the lists can be looked at, but no
// button here changes the lineup.
constexpr CButtonSpec COMPUTER_FORM[] = {
    {nullptr, 150, 541, 400, 566, LIST_TOGGLE}, {"Back", 150, 570, 400, 600, CMD_QUIT},
};
constexpr CButtonSpec SETUP_BATTER_FORM[] = {
    {"Insert Player", 1, 570, 160, 600, 1},     {"Remove Player", 161, 570, 320, 600, 2},
    {"Exchange Players", 321, 570, 480, 600, 3}, {"Change Defense", 481, 570, 640, 600, 4},
    {"Continue", 641, 570, 800, 600, CMD_QUIT}};
constexpr CButtonSpec PLAY_BATTER_FORM[] = {
    {"Insert Player", 1, 570, 300, 600, 1}, {"Change Defensive Position", 301, 570, 600, 600, 4},
    {"OK", 601, 570, 800, 600, CMD_QUIT}, {nullptr, 150, 541, 400, 566, LIST_TOGGLE}};
constexpr CButtonSpec PLAY_PITCHER_FORM[] = {
    {"Insert Pitcher", 1, 570, 300, 600, 1}, {"Change Defensive Position", 301, 570, 600, 600, 4},
    {"OK", 601, 570, 800, 600, CMD_QUIT}, {nullptr, 150, 541, 400, 566, LIST_TOGGLE}};
// Six commands have to share the bottom row here, so the buttons are narrower than in the other
// forms; the list toggle keeps its own row above them, at y 541.
constexpr CButtonSpec WARMUP_PITCHER_FORM[] = {
    {"Insert Pitcher", 1, 570, 200, 600, 1},      {"Change Defensive Position", 201, 570, 400, 600, 4},
    {"Warm Up Pitcher", 401, 570, 520, 600, 200}, {"Sit Pitcher Down", 521, 570, 650, 600, 201},
    {"Bullpen", 651, 570, 720, 600, 202},         {"OK", 721, 570, 800, 600, CMD_QUIT},
    {nullptr, 150, 541, 400, 566, LIST_TOGGLE}};

// The commands 10 to 16 are translated by VIEW_COMMANDS and must not overlap the form commands.
// "Batting Stats 2" sends 16, which selects view 2 and with it the headers of VIEW2.
constexpr CButtonSpec BATTER_VIEWS[] = {
    {"Batting Stats", 10, 60, 110, 90, 10},    {"Batting Stats 2", 110, 60, 230, 90, 16},
    {"Batting Ratings", 230, 60, 340, 90, 11}, {"Pitching Stats", 340, 60, 460, 90, 12},
    {"General Info", 460, 60, 563, 90, 14},
};
constexpr CButtonSpec PITCHER_VIEWS[] = {
    {"Pitching Stats", 10, 60, 110, 90, 12},    {"Pitching Stats 2", 110, 60, 230, 90, 15},
    {"Pitching Ratings", 230, 60, 340, 90, 13}, {"Batting Stats", 340, 60, 460, 90, 10},
    {"General Info", 460, 60, 563, 90, 14},
};

// The list's view of each view command.
constexpr CViewCommand VIEW_COMMANDS[] = {{10, 1}, {11, 5}, {12, 3}, {13, 6}, {14, 7}, {15, 4}, {16, 2}};

// Two rows differ from the team screens': "Batting Stats 2" sorts by the ids 130 to 135, and
// "DR" of "General Info" starts at its place.
constexpr CColumnHeader VIEW2[] = {
    {"B", 22, 23, 0, 0},      {"T", 23, 23, 0, 0},      {"AB", 24, 30, 0, 0},     {"Avg", 30, 40, 0, 0},
    {"Obp", 130, 40, 0, 0},   {"Slg", 131, 40, 0, 0},   {"L Avg", 132, 45, 0, 0}, {"L Slg", 133, 45, 0, 0},
    {"R Avg", 134, 45, 0, 0}, {"R Slg", 135, 45, 0, 0}};
constexpr CColumnHeader VIEW7[] = {
    {"B", 22, 23, 0, 0},     {"T", 23, 23, 0, 0},   {"Age", 90, 30, 0, 0},  {"Sp", 91, 30, 0, 0},
    {"Sta", 92, 30, 0, 0},   {"BS", 93, 30, 0, 0},  {"BH", 94, 30, 0, 0},   {"Role", 95, 33, 30, 0},
    {"DR", 96, 30, 0, 0},    {"DS", 97, 30, 44, 0}, {"P", 100, 11, 0, 0},   {"C", 101, 11, 0, 0},
    {"1", 102, 11, 0, 0},    {"2", 103, 11, 0, 0},  {"3", 104, 11, 0, 0},   {"S", 105, 11, 0, 0},
    {"L", 106, 11, 0, 0},    {"C", 107, 11, 0, 0},  {"R", 108, 11, 0, 0}};

// Only views 2 and 7 have headers of their own here; any other view falls through to the headers
// of the team screens.
std::span<const CColumnHeader> RosterHeaders(int view) {
    if (view == 2) return VIEW2;
    if (view == 7) return VIEW7;
    return TeamListHeaders(view);
}

// Each row ties a header id of VIEW2 to its two comparators, one for season and one for real
// figures. An id changed in one table must be changed in the other.
constexpr CColumnSort ROSTER_BATTING_STATS2_SORTS[] = {
    {130, CmpPlayerSeasonOnBasePct, CmpPlayerRealOnBasePct},
    {131, CmpPlayerSeasonSluggingPct, CmpPlayerRealSluggingPct},
    {132, CmpPlayerSeasonBattingAvgVsLhp, CmpPlayerRealBattingAvgVsLhp},
    {133, CmpPlayerSeasonSluggingPctVsLhp, CmpPlayerRealSluggingPctVsLhp},
    {134, CmpPlayerSeasonBattingAvgVsRhp, CmpPlayerRealBattingAvgVsRhp},
    {135, CmpPlayerSeasonSluggingPctVsRhp, CmpPlayerRealSluggingPctVsRhp},
};

// The shared tables come first and the roster's own table is added to them, which is how the ids
// 130 to 135 get their comparators.
const std::span<const CColumnSort> ROSTER_SORTS[] = {CommonColumnSorts(), BattingGradeSorts(), PitchingStats2Sorts(),
                                                     ROSTER_BATTING_STATS2_SORTS};

constexpr int kLastHeader = 139;

// Texts of the card are cut where the next text of their row begins (end), or at the card's
// right edge.
void PutCardText(int x, int y, int color, const CString& text, int end = 793) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(color);
    // The width is what remains up to end: a name at x 630 with end 766 gets 136 pixels, a
    // position at x 770 with the default end gets 23.
    PutCutText(x, y, text, end - x);
}

// The card's box: light grey with a dark blue frame and its nine row lines, the title in red.
void DrawCardBox(int top, const char* title) {
    g_drawColor = 4;
    FillBox(605, top, 795, top + 200);
    g_drawColor = 1;
    DrawFrame(605, top, 795, top + 200);
    // The nine lines split the 200 pixels into ten rows of 20, the title and nine spots. With top
    // 55 they run from y 75 to 235.
    for (int i = 0; i < 9; ++i) DrawLine(605, top + 20 + 20 * i, 795, top + 20 + 20 * i);
    PutCardText(615, top, 2, title);
}

CString HandAndName(char hand, const CPlayer& player) { return CString(hand) + "  " + ShortName(player); }

}  // namespace

// These tops must agree with the rows DrawLineupCard draws from y 75: spot 1 is at 75, spot 9 at
// 75 + 160 = 235.
int LineupSpotTop(int spot) { return spot >= 1 && spot <= 9 ? 75 + 20 * (spot - 1) : 0; }

void ShowRosterPrompt(const char* text) { ShowHint(text); }

// The list flag is reduced to 0 or 1 before RebuildList reads it, and m_list is already null by
// its member initializer, so the first delete there does nothing.
CGameRosterScreen::CGameRosterScreen(CGame* game, CTeam* team, int side, int pitcherList)
    : CListScreen({ROSTER_SORTS, RosterHeaders, VIEW_COMMANDS, kLastHeader, &g_rosterSortColumn}),
      m_team(team), m_game(game), m_side(side), m_pitcherList(pitcherList ? 1 : 0) {
    RebuildList();
}

// The screen is the sole owner of its list, which is why the header forbids copying it.
CGameRosterScreen::~CGameRosterScreen() { delete m_list; }

// Replaces the list object, so a pointer got earlier from ShownList is dangling afterwards. The
// new list starts in view 3 (pitching stats) for pitchers or view 1 (batting stats) for position
// players.
void CGameRosterScreen::RebuildList() {
    delete m_list;
    m_list = new CPlayerList(10, 120, 610, 537, m_pitcherList ? 7 : 8, m_team, false, 0);
    m_list->m_view = m_pitcherList ? 3 : 1;
}

// True only while today's starter is being chosen; it selects both the short button form and the
// two-row card.
bool CGameRosterScreen::PitcherChoice() const { return m_pitcherList && m_game->m_setupPhase; }

bool CGameRosterScreen::IsBattingSide() const { return m_team == m_game->Team(m_game->m_battingSide); }

void CGameRosterScreen::Draw() {
    const CGame& game = *m_game;
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_eckeSurface, 0, 0, 300, 50, 0);
    g_drawColor = 1;
    FillBox(301, 0, 800, 50);
    g_drawColor = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);

    SelectFontIndex(9);
    std::vector<CLegendEntry> legend;
    // With the warm-up rule on, eight entries pass this test; with it off, seven do.
    for (const LegendEntry& entry : LEGEND)
        if (entry.warmupRule < 0 || entry.warmupRule == (game.m_warmupRule ? 1 : 0))
            legend.push_back({entry.text, entry.color, entry.x, entry.y});
    PutLegend(legend);
    SetAlign(6);
    SetTextColorIndex(6);
    PutTitleText(FieldToText(m_team->m_record.m_name, sizeof m_team->m_record.m_name));

    // The old buttons go first, since Draw runs again on the same screen and would otherwise add a
    // second set on top of them.
    ClearButtons();
    AddFormButtons();
    if (m_pitcherList)
        AddButtons(PITCHER_VIEWS);
    else
        AddButtons(BATTER_VIEWS);
    AddOrderButtons(95, 115, 10, 285, 286, 563);
    AddColumnHeaders();
    FocusFirst();

    m_list->Draw();
    DrawLineupCard();
    FlipScreen();
}

void CGameRosterScreen::AddFormButtons() {
    const CGame& game = *m_game;
    std::span<const CButtonSpec> form;
    // The order of the tests matters. The starter's choice comes first, so it gets its form even
    // for a computer-run side; and the last branch needs no test of the set-up phase, because a
    // pitcher list in that phase has already been taken here.
    if (PitcherChoice())
        form = STARTER_FORM;
    else if (!game.m_humanSubstitutions[m_side])
        form = COMPUTER_FORM;
    else if (!m_pitcherList)
        form = game.m_setupPhase ? std::span<const CButtonSpec>(SETUP_BATTER_FORM) : PLAY_BATTER_FORM;
    else
        form = game.m_warmupRule ? std::span<const CButtonSpec>(WARMUP_PITCHER_FORM) : PLAY_PITCHER_FORM;
    for (const CButtonSpec& b : form) {
        // A null caption marks the toggle, which names the list it leads to and not the one on the
        // screen.
        const char* caption = b.caption ? b.caption : m_pitcherList ? "Show Batter List" : "Show Pitcher List";
        AddButton(b.left, b.top, b.right, b.bottom, b.command, 0, caption);
    }
}

void CGameRosterScreen::DrawLineupRows(const CTeam* team, int top, int nextBatter) {
    for (int slot = 0; slot < 9; ++slot) {
        const int y = top + 20 * slot;
        // The number is drawn before the player is looked up, so an empty spot still shows its
        // number, with name and position left blank.
        PutCardText(610, y, 2, IntToText(slot + 1) + ")");
        const CLineupEntry& entry = team->m_battingOrder[slot];
        const CPlayer* player = team->FindPlayer(entry.m_playerId);
        if (!player) continue;
        // nextBatter is a 0-based slot, as m_battingOrderSlot holds it; that row alone is drawn in
        // color 2.
        const int color = slot == nextBatter ? 2 : 0;
        PutCardText(630, y, color, HandAndName(player->m_bats, *player), 766);
        PutCardText(770, y, color, PositionAbbrev(entry.m_position));
    }
}

void CGameRosterScreen::DrawLineupCard() {
    const CGame& game = *m_game;
    if (PitcherChoice()) {
        g_drawColor = 4;
        FillBox(605, 60, 795, 100);
        g_drawColor = 1;
        DrawFrame(605, 60, 795, 100);
        DrawLine(605, 80, 795, 80);
        PutCardText(620, 60, 2, "Starting Pitcher");
        // m_fielders is indexed by position code less one, hence the subtraction; the entry may be
        // null while no pitcher is chosen.
        if (const CPlayer* starter = m_team->m_fielders[POS_P - 1])
            PutCardText(610, 80, 0, "1)  " + HandAndName(starter->m_throws, *starter));
        return;
    }
    DrawCardBox(55, "Lineup");
    DrawLineupRows(m_team, 75, game.m_battingOrderSlot[m_side]);

    // Sides are numbered 0 and 1, so 1 - m_side is the other one.
    const int otherSide = 1 - m_side;
    const CTeam* other = game.Team(otherSide);
    SelectFontIndex(6);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(615, 270, "Opposing Pitcher :");   // right of the list's box (10..610), as the card titles
    if (const CPlayer* pitcher = other->m_fielders[POS_P - 1]) {
        SetTextColorIndex(100);
        PutShadowText(610, 290, CutToWidth(6, HandAndName(pitcher->m_throws, *pitcher), 186));
    }
    // Before the first pitch there are no runners and the opposing order is not shown, so the card
    // ends here.
    if (game.m_setupPhase) return;
    // The side in the field sees whom it has to face, the side at bat sees its own runners; both
    // use the same area below the opposing pitcher.
    if (!IsBattingSide()) {
        DrawCardBox(355, "Opposing Lineup");
        DrawLineupRows(other, 375, game.m_battingOrderSlot[otherSide]);
        return;
    }
    const CPlayer* runners[] = {game.m_runner1, game.m_runner2, game.m_runner3};
    const char* const bases[] = {"1st BASE : ", "2nd BASE : ", "3rd BASE : "};
    // A row of the font's cell each, as the lineup's rows.
    for (int base = 0; base < 3; ++base) {
        PutCardText(615, 330 + 20 * base, 6, bases[base]);
        // The base's label stays when nobody is on it, and only the name is left out.
        if (runners[base]) PutCardText(690, 330 + 20 * base, 100, ShortName(*runners[base]));
    }
}
