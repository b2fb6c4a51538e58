/*
 * The screen state is a scope, a section and a club, and together they select the page of cards to
 * draw. A click changes that state or opens a prompt for one field of one card. Field buttons
 * carry numbers computed from page, card and line, and EditField reverses the same sum, so drawing
 * and editing must number alike. CardEntry gives both of them the entry in the book held in
 * memory. Commands that are taken end in a full redraw; the file is touched only by the
 * constructor and the destructor.
 */
#include "records/screens/RecordBookScreen.h"

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "records/RecordBookPages.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "model/ClubNames.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// HandleCommand tests these numbers before it looks for a field button, so the field numbers of
// the pages must stay clear of them.
enum RecordBookCommand {
    CMD_LEAGUE_RECORDS = 1,
    CMD_TEAM_RECORDS = 2,
    CMD_CLEAR = 3,
    CMD_FIRST_SUBLEAGUE = 4,
    CMD_SECOND_SUBLEAGUE = 5,
    CMD_BATTING = 6,
    CMD_PITCHING = 7,
    CMD_SINGLE_GAME = 8,
    CMD_CURRENT_TEAM = 9,
    CMD_REPORT = 500,
};

// Follows the sub-league scopes 0 and 1, which index m_subLeagues directly; this value must not be
// used as such an index.
constexpr int TEAM_SCOPE = 2;
// Being the last section, this number is also the count of sections a club has: batting and
// pitching, 0 and 1.
constexpr int SINGLE_GAME_SECTION = 2;

constexpr CButtonSpec FIXED_BUTTONS[] = {
    {"League Records", 1, 570, 200, 600, CMD_LEAGUE_RECORDS}, {"Team Records", 200, 570, 400, 600, CMD_TEAM_RECORDS},
    {"Clear Recordbook", 400, 570, 600, 600, CMD_CLEAR},      {"Report", 600, 570, 700, 600, CMD_REPORT},
    {"Back", 700, 570, 800, 600, CMD_QUIT},
};

// Section s's button; the frame of the section on show lies one pixel outside its left and top.
constexpr CButtonSpec SECTION_BUTTONS[] = {
    {"Batting Records", 310, 546, 460, 566, CMD_BATTING},
    {"Pitching Records", 470, 546, 620, 566, CMD_PITCHING},
    {"Single Game Records", 630, 546, 790, 566, CMD_SINGLE_GAME},
};

// Sub-league s's button (its caption is the sub-league's name), framed the same way when shown.
constexpr CButtonSpec SUBLEAGUE_BUTTONS[] = {
    {nullptr, 325, 28, 525, 48, CMD_FIRST_SUBLEAGUE},
    {nullptr, 575, 28, 775, 48, CMD_SECOND_SUBLEAGUE},
};

constexpr const char* LINE_CAPTIONS[] = {"Record :", "Player :", "Team :", "Year :"};

struct FieldPrompt {
    const char* line1;
    const char* line2;
};

// Line 0 to 3 of a card, then the date of a single game.
constexpr FieldPrompt FIELD_PROMPTS[] = {
    {"Enter Record :", ""}, {"Enter Name : ", ""}, {"Enter Team : ", ""}, {"Enter Year :", ""},
    {"Enter Date (M,D,Y) :", "Example : 4,13,1951"},
};

// Cards are placed 200 pixels apart across and 110 down, so this size leaves gaps of 10 and 5
// pixels.
constexpr int kCardWidth = 190;
constexpr int kCardHeight = 105;

CString SubLeagueName(int index) {
    const CSubLeague& subLeague = g_league->m_subLeagues[index];
    return FieldToText(subLeague.m_name, sizeof subLeague.m_name);
}

void FrameButton(const CButtonSpec& b) {
    g_drawColor = 8;
    DrawFrame(b.left - 1, b.top - 1, b.right, b.bottom);
}

// A text within width pixels (the screen's by default): an entry's line is fitted to its card,
// where a long holder's or club's name would run over the next card's buttons.
void PutCardText(int x, int y, int font, int color, const char* text, int width = 800) {
    SelectFontIndex(font);
    SetAlign(0);
    SetTextColorIndex(color);
    PutFittedShadowText(x, y, text, width);
}

void DrawSingleGameHeadings() {
    g_drawColor = 5;
    FillBox(5, 52, 595, 75);
    FillBox(605, 52, 795, 75);
    PutCardText(10, 53, 1, 7, "BATTING RECORDS");
    PutCardText(610, 53, 1, 7, "PITCHING RECORDS");
}

}  // namespace

// The book must be read before Draw, which takes the text of the cards from it.
CRecordBookScreen::CRecordBookScreen() : m_recordBook(std::make_unique<CRecordBook>()) {
    m_recordBook->ReadFile();
    Draw();
}

// The book goes back to records.dat whether or not anything changed, as one save.
CRecordBookScreen::~CRecordBookScreen() {
    // Declared outside the inner block because the result is needed after that block has destroyed
    // the CLeagueSave.
    bool written = false;
    {
        CLeagueSave save;
        written = m_recordBook->WriteFile();
    }
    // The second message appears only when ReportFailedSave answers false and WriteFile did not
    // succeed.
    if (!ReportFailedSave("The record book (records.dat) was not changed.") && !written)
        ShowInfoBox("Could not write records.dat :", "the record book was not changed.");
}

CRecordEntry* CRecordBookScreen::CardEntry(const CRecordPage& page, const CRecordCard& card) {
    // A club page needs club scope and a league page needs a sub-league scope. The test matters
    // for EditField, which finds its page from the command alone and not from the scope on show.
    if (page.teamBlock != (m_scope == TEAM_SCOPE)) return nullptr;
    return page.teamBlock ? m_recordBook->TeamEntry(m_team, card.entry) : m_recordBook->LeagueEntry(m_scope, card.entry);
}

void CRecordBookScreen::Draw() {
    const CString scopeName = m_scope == TEAM_SCOPE ? GetTeamName(m_team) : SubLeagueName(m_scope);
    DrawLeagueScreenFrame(scopeName + " Records", 9);
    ClearButtons();
    AddButtons(FIXED_BUTTONS);
    DrawScopeButtons();
    // With no page for this scope and section, the frame and the buttons are still drawn, without
    // cards.
    if (const CRecordPage* page = RecordPageOf(m_scope, m_section)) DrawPage(*page);
    FlipScreen();
    FocusFirst();
}

void CRecordBookScreen::DrawScopeButtons() {
    // Starts as three sections, the number a sub-league has; club scope lowers it to two below.
    int sections = SINGLE_GAME_SECTION + 1;
    if (m_scope == TEAM_SCOPE) {
        AddButton(325, 23, 525, 43, CMD_CURRENT_TEAM, 0, "Current Team :");
        SelectFontIndex(5);
        SetTextColorIndex(6);
        SetAlign(0);
        PutShadowText(530, 25, GetTeamName(m_team));
        sections = SINGLE_GAME_SECTION;
    } else {
        // Any count other than 2 gives a single button, matching HandleCommand, which accepts the
        // second sub-league only when there are exactly two.
        const int subLeagues = g_league->m_subLeagueCount == 2 ? 2 : 1;
        for (int s = 0; s < subLeagues; ++s) {
            const CButtonSpec& b = SUBLEAGUE_BUTTONS[s];
            AddButton(b.left, b.top, b.right, b.bottom, b.command, 0, SubLeagueName(s));
        }
        FrameButton(SUBLEAGUE_BUTTONS[m_scope]);
    }
    for (int s = 0; s < sections; ++s) AddButton(SECTION_BUTTONS[s]);
    // The section can still be 2 after a switch from single-game records to a club, which has no
    // such button; the test then draws no frame.
    if (m_section < sections) FrameButton(SECTION_BUTTONS[m_section]);
}

void CRecordBookScreen::DrawPage(const CRecordPage& page) {
    if (page.dated) DrawSingleGameHeadings();
    for (int i = 0; i < int(page.cards.size()); ++i) DrawCard(page, i);
}

void CRecordBookScreen::DrawCard(const CRecordPage& page, int index) {
    const CRecordCard& card = page.cards[size_t(index)];
    // Cards run down in columns of four. Card 5 is in column 1, row 1, so it stands at x = 5 + 200
    // = 205 and y = 80 + 110 = 190.
    const int x = 5 + 200 * (index / 4);
    const int y = 80 + 110 * (index % 4);
    BlitSurface(g_sback1Surface, x, y, kCardWidth, kCardHeight, 0);
    for (int line = 0; line < 4; ++line) {
        const char* caption = line == 3 && page.dated ? "Date :" : LINE_CAPTIONS[line];
        AddButton(x + 5, y + 20 + 20 * line, x + 75, y + 40 + 20 * line, page.base + 4 * index + line, 0, caption);
    }
    PutCardText(x + 10, y + 2, 5, 6, card.label);
    const CRecordEntry* entry = CardEntry(page, card);
    // Without an entry the card keeps its label and captions but shows no values.
    if (!entry) return;
    // Values start 80 pixels into the card and end 4 pixels before its right edge, which leaves
    // 190 - 80 - 4 = 106 pixels for the text.
    for (int line = 0; line < 4; ++line)
        PutCardText(x + 80, y + 20 + 20 * line, 1, 100, RecordLineText(*entry, card, line, page.dated), kCardWidth - 80 - 4);
}

void CRecordBookScreen::HandleCommand(int command) {
    switch (command) {
        // "League Records" always returns to the first sub-league, whichever one was on show
        // before.
        case CMD_LEAGUE_RECORDS:
        case CMD_FIRST_SUBLEAGUE: m_scope = 0; break;
        case CMD_TEAM_RECORDS: m_scope = TEAM_SCOPE; break;
        case CMD_SECOND_SUBLEAGUE:
            if (g_league->m_subLeagueCount == 2) m_scope = 1;
            break;
        case CMD_CLEAR: ClearBook(); break;
        case CMD_BATTING: m_section = 0; break;
        case CMD_PITCHING: m_section = 1; break;
        case CMD_SINGLE_GAME:
            // Ignored in club scope, where no page of single games is offered; the section on show
            // stays.
            if (m_scope != TEAM_SCOPE) m_section = SINGLE_GAME_SECTION;
            break;
        case CMD_CURRENT_TEAM: ChooseShownTeam(); break;
        case CMD_REPORT: ShowReport(WriteRecordBookReport(), "RECORDS"); break;
        default:
            // A number that is neither a case above nor a field returns with g_command untouched
            // and nothing redrawn. The test also guards EditField, which dereferences the same
            // lookup.
            if (!RecordPageOfCommand(command)) return;
            EditField(command);
            break;
    }
    // Reached by refused and cancelled commands too, so the command is used up and the screen
    // restored after a dialog in each case.
    g_command = 0;
    Draw();
}

// True claims the two keys without a redraw; other keys are left unhandled.
bool CRecordBookScreen::HandleKey(int vk) { return vk == VK_UP || vk == VK_DOWN; }

// A closed window answers the chooser with CHOSE_NOTHING, which is no club: the shown one stays,
// as does any other number the book holds no block for.
void CRecordBookScreen::ChooseShownTeam() {
    const int team = ChooseTeam("Choose Team");
    if (team >= 1 && team <= RECORD_TEAM_BLOCKS) m_team = team;
}

void CRecordBookScreen::ClearBook() {
    // Replaces the book in memory only; records.dat changes when the destructor writes. Pointers
    // to entries of the old book are invalid from here on.
    if (AskYesNo("Do you want to clear", "the entire record book ?")) m_recordBook = std::make_unique<CRecordBook>();
}

// A cancelled prompt changes nothing; an empty Enter empties a name and reads as 0 elsewhere.
void CRecordBookScreen::EditField(int command) {
    // The command must belong to a page: the pointer is not tested here, because HandleCommand has
    // done it.
    const CRecordPage& page = *RecordPageOfCommand(command);
    const CRecordCard& card = page.cards[size_t((command - page.base) / 4)];
    const int line = (command - page.base) % 4;
    CRecordEntry* entry = CardEntry(page, card);
    if (!entry) return;
    const FieldPrompt& prompt = FIELD_PROMPTS[line == 3 && page.dated ? 4 : line];
    bool cancelled = false;
    const CString answer = PromptText(prompt.line1, prompt.line2, &cancelled);
    if (!cancelled) ApplyRecordAnswer(*entry, card, line, page.dated, answer);
}
