/*
 * Lets the user set search criteria on one page and see the players who meet them on another, both
 * in the same box. m_showResults picks the page and FIND_COMMAND flips it, running the search only
 * on the way to the results. The criteria buttons, their prompts and the values beside them come
 * from one table, whose member pointers say which field of m_criteria an entry edits. Positions,
 * criteria and players have command ranges of their own, by which HandleCommand tells the clicks
 * apart.
 */
#include "setup/screens/FindPlayersScreen.h"

#include "core/Helpers.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "model/ClubNames.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int FIND_COMMAND = 1;
// The twelve position buttons take the commands 12 to 23, which the criteria, starting at 30, must
// not touch.
constexpr int FIRST_POSITION_COMMAND = 12;   // position code + 10
// The base lies above the last criterion command, 57, so a player's button cannot be mistaken for
// a criterion as long as ids are positive.
constexpr int FIRST_PLAYER_COMMAND = 100;    // + the player's id
constexpr int RATING_LETTER_TOP = 5;

enum class CriterionKind { Number, Letter, Salary };

// One criterion button of the criteria page: its command, caption, place (the button's left and
// right, its row from y 170, 25 apart), where its value stands, and its prompt (a letter cycles).
struct CCriterion {
    int command;
    const char* caption;
    int left;
    int right;
    int row;
    int valueX;
    CriterionKind kind;
    const char* prompt;
    int CPlayerSearchCriteria::*field;
};

using C = CPlayerSearchCriteria;
// Command numbers must be unique, since FindCriterion returns the first entry that matches. Letter
// entries carry no prompt because a click steps their value. A new criterion of an existing kind
// needs only an int field in the criteria and an entry here; drawing and editing both follow the
// table.
constexpr CCriterion kCriteria[] = {
    {30, "Minimum Age:", 110, 260, 0, 280, CriterionKind::Number, "Enter minimum age:", &C::m_minAge},
    {31, "Maximum Age:", 110, 260, 1, 280, CriterionKind::Number, "Enter maximum age:", &C::m_maxAge},
    {32, "Minimum Speed:", 110, 260, 2, 280, CriterionKind::Letter, nullptr, &C::m_minSpeed},
    {33, "Minimum Stealing:", 110, 260, 3, 280, CriterionKind::Letter, nullptr, &C::m_minStealing},
    {34, "Minimum Fielding:", 110, 260, 4, 280, CriterionKind::Letter, nullptr, &C::m_minFielding},
    {35, "Minimum Catcher Arm:", 110, 260, 5, 280, CriterionKind::Letter, nullptr, &C::m_minCatcherArm},
    {36, "Minimum Salary:", 110, 260, 6, 280, CriterionKind::Salary, "Enter minimum yearly salary:", &C::m_minSalary},
    {37, "Maximum Salary:", 110, 260, 7, 280, CriterionKind::Salary, "Enter maximum yearly salary:", &C::m_maxSalary},
    {40, "Min AVG:", 340, 440, 0, 460, CriterionKind::Number, "Enter minimum batting AVG rating:", &C::m_minBatHits},
    {41, "Max AVG:", 340, 440, 1, 460, CriterionKind::Number, "Enter maximum batting AVG rating:", &C::m_maxBatHits},
    {42, "Min HR:", 340, 440, 2, 460, CriterionKind::Number, "Enter minimum batting HR rating:", &C::m_minBatHomeRuns},
    {43, "Max HR:", 340, 440, 3, 460, CriterionKind::Number, "Enter maximum batting HR rating:", &C::m_maxBatHomeRuns},
    {44, "Min BB:", 340, 440, 4, 460, CriterionKind::Number, "Enter minimum batting BB rating:", &C::m_minBatWalks},
    {45, "Max BB:", 340, 440, 5, 460, CriterionKind::Number, "Enter maximum batting BB rating:", &C::m_maxBatWalks},
    {50, "Min ERA:", 520, 620, 0, 640, CriterionKind::Number, "Enter minimum pitching ERA rating:", &C::m_minEraGrade},
    {51, "Max ERA:", 520, 620, 1, 640, CriterionKind::Number, "Enter maximum pitching ERA rating:", &C::m_maxEraGrade},
    {52, "Min HA:", 520, 620, 2, 640, CriterionKind::Number, "Enter minimum pitching HA rating:", &C::m_minPitHits},
    {53, "Max HA:", 520, 620, 3, 640, CriterionKind::Number, "Enter maximum pitching HA rating:", &C::m_maxPitHits},
    {54, "Min BB:", 520, 620, 4, 640, CriterionKind::Number, "Enter minimum pitching BB rating:", &C::m_minPitWalks},
    {55, "Max BB:", 520, 620, 5, 640, CriterionKind::Number, "Enter maximum pitching BB rating:", &C::m_maxPitWalks},
    {56, "Min K`s:", 520, 620, 6, 640, CriterionKind::Number, "Enter minimum pitching K`s rating:", &C::m_minPitStrikeouts},
    {57, "Max K`s:", 520, 620, 7, 640, CriterionKind::Number, "Enter maximum pitching K`s rating:", &C::m_maxPitStrikeouts},
};

// The order is that of the position codes from 2 on: "C" at index 0 is code 2 and gets command 12,
// "CL" at index 11 is code 13 and gets command 23.
constexpr const char* kPositionCaptions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};

int CriterionTop(const CCriterion& criterion) { return 170 + 25 * criterion.row; }

const CCriterion* FindCriterion(int command) {
    for (const CCriterion& criterion : kCriteria)
        if (criterion.command == command) return &criterion;
    return nullptr;
}

CString ValueText(const CCriterion& criterion, int value) {
    switch (criterion.kind) {
        case CriterionKind::Letter: return RatingLetter(value);
        case CriterionKind::Salary: return "$" + IntToGroupedText(value);
        default: return IntToText(value);
    }
}

void Label(int x, int y, const char* text) {
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutShadowText(x, y, text);
}

CString ResultCaption(const CFoundPlayer& found) {
    const CPlayer& p = *found.player;
    CString caption = PositionAbbrev(p.m_position) + " " + p.FirstName().Left(1) + ". " + p.LastName();
    // Team 0 means the player has no club, so the caption ends with the name.
    if (found.team != 0) caption += " " + GetTeamAbbreviation(found.team);
    return caption;
}

}  // namespace

void CFindPlayersScreen::Draw() {
    DrawDialogBox(100, 70, 100, 700, 470);
    SelectFontIndex(3);
    SetTextColorIndex(7);
    SetAlign(6);
    PutText(400, 80, m_showResults ? "Results" : "Enter Search Criteria");
    // The two pages have different buttons, so the set is emptied before the page adds its own.
    ClearButtons();
    if (m_showResults)
        DrawResultsPage();
    else
        DrawCriteriaPage();
    FocusFirst();
    FlipScreen();
}

void CFindPlayersScreen::DrawCriteriaPage() {
    AddButton(250, 445, 350, 465, FIND_COMMAND, 0, "Find Players");
    AddButton(450, 445, 550, 465, CMD_QUIT, 0, "Cancel");
    for (int k = 0; k < 12; ++k) {
        const int x = 200 + 40 * k;
        AddButton(x, 110, x + 30, 130, FIRST_POSITION_COMMAND + k, 0, kPositionCaptions[k]);
    }
    for (const CCriterion& criterion : kCriteria) {
        const int top = CriterionTop(criterion);
        AddButton(criterion.left, top, criterion.right, top + 20, criterion.command, 0, criterion.caption);
    }
    Label(110, 110, "POSITIONS:");
    Label(110, 152, "General Info/Ratings:");
    Label(340, 152, "Batting Ratings:");
    Label(520, 152, "Pitching Ratings:");
    // Frames the chosen positions. The filter is indexed by position code, so button k looks at
    // element k + 2. The draw colour is shared with other drawing code and is put back after the
    // loop.
    g_drawColor = 2;
    for (int k = 0; k < 12; ++k) {
        const int x = 200 + 40 * k;
        if (m_criteria.m_positionFilter[k + 2]) DrawFrame(x, 110, x + 30, 130);
    }
    ResetDrawColor();
    SelectFontIndex(1);
    SetTextColorIndex(6);
    SetAlign(0);
    for (const CCriterion& criterion : kCriteria)
        PutText(criterion.valueX, CriterionTop(criterion) + 1, ValueText(criterion, m_criteria.*criterion.field));
}

// Fills the columns downwards: y runs from 120 to 420 in steps of 25, which makes thirteen
// buttons, and the next one, at 445, moves to the top of a column 190 further right. The three
// columns start at x 115, 305 and 495. Results past FIND_PLAYERS_SHOWN stay in m_results without a
// button.
void CFindPlayersScreen::DrawResultsPage() {
    int x = 115;
    int y = 120;
    for (int i = 0; i < static_cast<int>(m_results.size()) && i < FIND_PLAYERS_SHOWN; ++i) {
        const CFoundPlayer& found = m_results[size_t(i)];
        AddButton(x, y, x + 185, y + 20, FIRST_PLAYER_COMMAND + found.player->m_playerId, 0, ResultCaption(found));
        y += 25;
        if (y > 420) {
            y = 120;
            x += 190;
        }
    }
    // Sends the same command as "Find Players"; on this page it leads back to the criteria, which
    // still hold their last values.
    AddButton(250, 445, 350, 465, FIND_COMMAND, 0, "New Search");
    AddButton(450, 445, 550, 465, CMD_QUIT, 0, "Close");
}

void CFindPlayersScreen::Search() { m_results = FindPlayers(m_criteria); }

void CFindPlayersScreen::HandleCommand(int command) {
    if (command == FIND_COMMAND) {
        // Only the way from the criteria to the results searches; going back leaves m_results
        // alone until the next search replaces it.
        if (!m_showResults) Search();
        m_showResults = !m_showResults;
    } else if (command >= FIRST_POSITION_COMMAND && command < FIRST_POSITION_COMMAND + 12) {
        // Taking 10 off the command gives the position code: command 14 ("2B") flips element 4.
        uint8_t& flag = m_criteria.m_positionFilter[command - 10];
        flag = !flag;
    } else if (const CCriterion* criterion = m_showResults ? nullptr : FindCriterion(command)) {
        // A reference into m_criteria, so both branches change the criterion itself. The lookup is
        // skipped on the results page, where the criteria have no buttons.
        int& value = m_criteria.*criterion->field;
        if (criterion->kind == CriterionKind::Letter) {
            // The letter ratings go round from 0 to 5: a click turns 4 into 5, and the next turns
            // 5 into 0.
            value = value + 1 > RATING_LETTER_TOP ? 0 : value + 1;
        } else {
            // An answer that is no whole number within 32 bits (Esc, "12abc") keeps the criterion.
            PromptWholeNumber(criterion->prompt, "", INT32_MIN, INT32_MAX, value, "Enter a number");
        }
    } else if (m_showResults && command > FIRST_PLAYER_COMMAND && command < CMD_QUIT) {
        // The id is read back from the command, so 137 opens player 37; an id that finds nobody
        // just redraws the page.
        if (CPlayer* player = FindPlayer(command - FIRST_PLAYER_COMMAND)) {
            auto* screen = new CPlayerScreen(player, nullptr);
            screen->Run();
            delete screen;
            // The player's screen has painted over the surroundings of the box, so the picture
            // beneath is put back before Draw paints the box again.
            m_under.Restore();
        }
    }
    g_command = 0;
    Draw();
}
