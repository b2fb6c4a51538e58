/*
 * Lays out full-screen choosers for parks, teams, divisions and league folders, and returns the
 * number behind the button pressed. Positions come from small functions that do only arithmetic,
 * apart from the drawing. The team and division choosers share one walk over the sub-leagues,
 * which passes a running y by reference for the callback to advance. The team chooser measures a
 * whole column before its first button, so that long columns are squeezed to fit the screen.
 */
#include "ui/Choosers.h"

#include <algorithm>
#include <iterator>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

namespace {

constexpr int kScreenBottom = 597;   // the lowest row a button keeps

constexpr int kParkCount = 35;
constexpr int kParksPerColumn = 15;

constexpr int kLeagueTop = 80;
constexpr int kLeagueLeft = 25;
constexpr int kLeagueWidth = 300;
constexpr int kLeagueHeight = 30;
constexpr int kLeagueRowStep = 35;
constexpr int kLeagueColumnStep = 310;
constexpr int kLeaguesPerColumn = 13;
constexpr int kLeagueColumns = 3;

constexpr int kColumnLeft = 25;
constexpr int kColumnStep = 400;
constexpr int kColumnWidth = 340;
constexpr int kHeadingOffset = 175;
constexpr int kFirstDivisionGap = 40;
constexpr int kNextDivisionGap = 30;
constexpr int kTeamStep = 21;
constexpr int kDivisionButtonGap = 25;

// Counts read from league.dat are kept within the record's arrays.
int SubLeagueCount() { return std::clamp<int>(g_league->m_subLeagueCount, 0, std::size(g_league->m_subLeagues)); }
// The same index is used for m_teams, so this bound guards both arrays in the loops below.
int DivisionCount(const CSubLeague& sub) {
    return std::clamp<int>(sub.m_divisionCount, 0, std::size(sub.m_divisionNames));
}
// Zero marks an empty slot. The count must agree with the buttons CChooseTeamScreen::Draw adds,
// because the step between them is worked out from it.
int TeamsIn(const CSubLeague& sub) {
    int teams = 0;
    for (int d = 0; d < DivisionCount(sub); ++d)
        teams += static_cast<int>(std::count_if(std::begin(sub.m_teams[d]), std::end(sub.m_teams[d]),
                                                [](uint8_t team) { return team != 0; }));
    return teams;
}

// Sub-league and division names: centred, font 2, yellow, with drop shadow.
void DrawHeading(int x, int y, const char* text) {
    SetAlign(6);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

// The columns of the team and division choosers: a sub-league a column, its name on top, its
// divisions from the last to the first, each 40 (the first) or 30 pixels below what stands
// above it. The callback lays out division d at (x, y) and moves y past it.
template <class LayOutDivision>
void ForEachDivision(LayOutDivision layOut) {
    int x = kColumnLeft;
    for (int s = 0; s < SubLeagueCount(); ++s, x += kColumnStep) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        DrawHeading(x + kHeadingOffset, kLeagueTop, FieldToText(sub.m_name, sizeof sub.m_name));
        int y = kLeagueTop;
        for (int d = DivisionCount(sub) - 1; d >= 0; --d) {
            // The first division visited is the last in the record; it starts at 80 + 40 = 120,
            // and later ones 30 below wherever the callback left y.
            y += d == DivisionCount(sub) - 1 ? kFirstDivisionGap : kNextDivisionGap;
            layOut(x, y, s, d, sub);
        }
    }
}

// The length test comes first because size() - 3 would wrap around for a shorter name and make
// substr throw.
bool IsLeagueName(const std::string& name) {
    return name.size() >= 3 && CString(name.substr(name.size() - 3)).CompareNoCase(".lg") == 0;
}

}  // namespace

CButtonPlace ParkButtonPlace(int parkNumber) {
    // Numbers start at 1, hence the subtraction. Park 17 gives column 1, row 1, so its button
    // starts at x 260, y 127.
    const int column = (parkNumber - 1) / kParksPerColumn;
    const int row = (parkNumber - 1) % kParksPerColumn;
    const int left = 20 + 240 * column;
    const int top = 100 + 27 * row;
    return {left, top, left + 230, top + 25};
}

std::vector<CButtonPlace> LeagueButtonPlaces(int count) {
    int perColumn = kLeaguesPerColumn;
    int rowStep = kLeagueRowStep;
    int height = kLeagueHeight;
    if (count > kLeaguesPerColumn * kLeagueColumns) {
        // Rounds up, so that three columns hold the whole list: 45 leagues give 15 rows a column.
        perColumn = (count + kLeagueColumns - 1) / kLeagueColumns;
        // The gap below the last row needs no space on the screen, so it is added to the room: 597
        // - 80 + 5 = 522. With 15 rows the step is 34 and the height 29, and the last button ends
        // at 585.
        const int room = kScreenBottom - kLeagueTop + (kLeagueRowStep - kLeagueHeight);
        rowStep = std::min(kLeagueRowStep, room / perColumn);
        height = std::max(1, rowStep - (kLeagueRowStep - kLeagueHeight));
    }
    std::vector<CButtonPlace> places;
    for (int k = 0; k < count; ++k) {
        const int left = kLeagueLeft + kLeagueColumnStep * (k / perColumn);
        const int top = kLeagueTop + rowStep * (k % perColumn);
        places.push_back({left, top, left + kLeagueWidth, top + height});
    }
    return places;
}

// Finds the step for one sub-league's column; it must follow the same gaps as ForEachDivision and
// the team chooser's Draw. With no divisions or teams it returns the normal step, which also
// avoids a useless division below.
int TeamButtonStep(int divisions, int teams) {
    if (divisions <= 0 || teams <= 0) return kTeamStep;
    // The last button's bottom: the headings' gaps, one step a team, and the button's own height.
    const int base = kLeagueTop + kFirstDivisionGap + kNextDivisionGap * (divisions - 1);
    // The extra step is the last button's own height. Two divisions with 25 teams give base 150
    // and a bottom of 695, too low, so the step becomes 448 / 26 = 17 and the bottom 591.
    if (base + kTeamStep * (teams + 1) - 1 <= kScreenBottom) return kTeamStep;
    // The floor of 2 keeps a button's bottom below its top, as its height is step - 1.
    return std::max(2, (kScreenBottom + 1 - base) / (teams + 1));
}

void CChooseParkScreen::Draw() {
    DrawScreenFrame("CHOOSE PARK");
    ClearButtons();
    CParkRecord park{};
    for (int number = 1; number <= kParkCount; ++number) {
        park.Read(number);
        const CButtonPlace p = ParkButtonPlace(number);
        AddButton(p.m_left, p.m_top, p.m_right, p.m_bottom, number, 0, FieldToText(park.m_name, sizeof park.m_name));
    }
    FocusFirst();
    FlipScreen();
}

void CChooseTeamScreen::Draw() {
    DrawScreenFrame(m_caption);
    ClearButtons();
    int step = kTeamStep;
    ForEachDivision([&](int x, int& y, int, int d, const CSubLeague& sub) {
        // Worked out once a column, at the first division visited, and kept in the captured
        // variable for the rest of that column.
        if (d == DivisionCount(sub) - 1) step = TeamButtonStep(DivisionCount(sub), TeamsIn(sub));
        DrawHeading(x + kHeadingOffset, y - 10, FieldToText(sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]));
        for (uint8_t number : sub.m_teams[d]) {
            if (number == 0) continue;
            // Owned by m_teams until DeleteAll below, which also leaves the array empty for the
            // next division.
            auto* team = new CTeam();
            team->ReadRecord(number);
            m_teams.Add(team);
        }
        for (int i = 0; i < m_teams.GetSize(); ++i) {
            const CTeamRecord& r = m_teams.GetItem<CTeam>(i)->m_record;
            // Moves down before adding, so the first team stands one step below y, leaving room
            // for the division heading.
            y += step;
            const CString caption =
                FieldToText(r.m_name, sizeof r.m_name) + " " + FieldToText(r.m_nickname, sizeof r.m_nickname);
            AddButton(x, y, x + kColumnWidth, y + step - 1, r.m_teamNumber, 0, caption);
        }
        m_teams.DeleteAll();
    });
    m_focusIndex = 0;
    FlipScreen();
}

void CChooseDivisionScreen::Draw() {
    DrawScreenFrame(m_caption);
    ClearButtons();
    ForEachDivision([&](int x, int& y, int s, int d, const CSubLeague& sub) {
        // Sub-league 1, division 2 gets command 22, and Run takes off 10 to answer 12. The
        // division index must stay below 10, or it would run into the next sub-league's numbers.
        AddButton(x, y, x + kColumnWidth, y + 20, 10 + 10 * s + d, 0,
                  FieldToText(sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]));
        y += kDivisionButtonGap;
    });
    m_focusIndex = 0;
    FlipScreen();
}

// A name must end in ".lg", pass IsLeagueFolderName and be a folder on disk; a plain file with
// such a name is left out.
std::vector<CString> FindLeagueFolders() {
    std::vector<CString> names;
    for (const std::string& name : ListFolder(g_programFolder))
        if (IsLeagueName(name) && IsLeagueFolderName(name.c_str()) && IsFolder(g_programFolder + name.c_str()))
            names.emplace_back(name);
    return names;
}

void CChooseLeagueScreen::Draw() {
    DrawScreenFrame(m_caption);
    ClearButtons();
    // Kept in the member, not a local, so that the name behind a button can still be looked up
    // after Run returns its number.
    m_leagueNames = FindLeagueFolders();
    const std::vector<CButtonPlace> places = LeagueButtonPlaces(static_cast<int>(m_leagueNames.size()));
    for (size_t k = 0; k < places.size(); ++k) {
        const CButtonPlace& p = places[k];
        AddButton(p.m_left, p.m_top, p.m_right, p.m_bottom, static_cast<int>(k) + 1, 0, m_leagueNames[k]);
    }
    m_focusIndex = 0;
    FlipScreen();
}

int ChoosePark() {
    auto* screen = new CChooseParkScreen();
    const int choice = screen->Run();
    delete screen;
    return choice;
}

int ChooseTeam(const char* caption) {
    auto* screen = new CChooseTeamScreen(caption);
    const int choice = screen->Run();
    delete screen;
    return choice;
}

// Run has already subtracted the 10, so a closed window gives CHOSE_NO_DIVISION here and not
// CHOSE_NOTHING.
int ChooseDivision(const char* caption) {
    auto* screen = new CChooseDivisionScreen(caption);
    const int choice = screen->Run();
    delete screen;
    return choice;
}
