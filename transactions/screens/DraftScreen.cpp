/*
 * Runs the draft on one screen with three pages that share m_state, the draft in memory, and
 * m_poolList, the list of players to pick from. A button puts its number in g_command;
 * HandleCommand acts on it according to m_page, then clears it and draws the current page again.
 * Steps that pick or reset work inside a CLeagueSave block and call AfterSave once that block has
 * closed, which reads the state back if the save failed. Settings and order change in memory alone
 * and reach the file with the next pick or when Run ends.
 */
#include "transactions/screens/DraftScreen.h"

#include <algorithm>
#include <cstring>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "playerscreens/PlayerScreen.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "model/ClubNames.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamScreen.h"
#include "transactions/DraftState.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/TextViewerScreen.h"
#include "ui/Window.h"

int g_draftSortColumn = 20;

namespace {

// A club's button in the order panel sends 300 plus its team number, so 301 to 340 are kept for 40
// clubs. The custom order page sends the bare team number instead, which overlaps the commands
// from 1 up; HandleCommand therefore tests for that page before it looks at these values.
enum DraftCommand {
    CMD_CONTINUE = 1, CMD_RANDOM_ORDER = 2, CMD_CUSTOM_ORDER = 3, CMD_LOG = 4, CMD_RESET = 5, CMD_ROUNDS = 6,
    CMD_DRAFT_FOR = 7, CMD_DRAFT_MODE = 8, CMD_USER_PICK = 201, CMD_COMPUTER_PICK = 202, CMD_FINISH_DRAFT = 203,
    CMD_DRAFTING_LOG = 204, CMD_FINISH_ROUND = 205, CMD_REPORT = 206, CMD_REVERSE = 208, CMD_SWITCH = 209,
    CMD_FIRST_TEAM = 301, CMD_LAST_TEAM = 340, CMD_FIRST_FILTER = 500
};
// The list mechanism's own ids of "Reverse Order" and the statistics switch.
constexpr int kListReverse = 8, kListSwitch = 9;
constexpr int kPoolListKind = 10, kLastHeader = 119;
constexpr int kLargestRounds = 999;

constexpr CButtonSpec VIEW_BUTTONS[] = {
    {"Batting Talent", 100, 90, 200, 120, 10},   {"Batting Ratings", 200, 90, 320, 120, 11},
    {"Pitching Talent", 320, 90, 430, 120, 12},  {"Pitching Ratings", 430, 90, 550, 120, 13},
    {"General Info", 550, 90, 653, 120, 14},
};
// Pairs a view button's command with the list view it shows: button 10, "Batting Talent", shows
// view 8, for which DraftHeaders returns BATTING_TALENT. A new view needs its entry in both
// places.
constexpr CViewCommand VIEW_COMMANDS[] = {{10, 8}, {11, 5}, {12, 9}, {13, 6}, {14, 7}};

constexpr CColumnHeader BATTING_TALENT[] = {
    {"B", 22, 23, 0, 0},       {"T", 23, 23, 0, 0},      {"Hits", 109, 60, 0, 0},  {"Doubles", 110, 60, 0, 0},
    {"Triples", 111, 60, 0, 0}, {"Homers", 112, 60, 0, 0}, {"Walks", 113, 60, 0, 0}, {"Strikeouts", 114, 70, 0, 0}};
constexpr CColumnHeader PITCHING_TALENT[] = {
    {"B", 22, 23, 0, 0},      {"T", 23, 23, 0, 0},     {"Hits", 115, 60, 0, 0},     {"Doubles", 116, 60, 0, 0},
    {"Homers", 117, 60, 0, 0}, {"Walks", 118, 60, 0, 0}, {"Strikeouts", 119, 70, 0, 0}};

// Joined to the headers by column number: a click on "Hits" over the batters is column 109, over
// the pitchers 115, and each has its own comparator. A talent header without an entry here has no
// sort in this table, and a number above 119 also needs a higher kLastHeader.
constexpr CColumnSort TALENT_SORTS[] = {
    {109, CmpPlayerBatTalentHits, nullptr},     {110, CmpPlayerBatTalentDoubles, nullptr},
    {111, CmpPlayerBatTalentTriples, nullptr},  {112, CmpPlayerBatTalentHomeRuns, nullptr},
    {113, CmpPlayerBatTalentWalks, nullptr},    {114, CmpPlayerBatTalentStrikeouts, nullptr},
    {115, CmpPlayerPitTalentHits, nullptr},     {116, CmpPlayerPitTalentDoubles, nullptr},
    {117, CmpPlayerPitTalentHomeRuns, nullptr}, {118, CmpPlayerPitTalentWalks, nullptr},
    {119, CmpPlayerPitTalentStrikeouts, nullptr},
};
const std::span<const CColumnSort> DRAFT_SORTS[] = {CommonColumnSorts(), BattingGradeSorts(), TALENT_SORTS};

std::span<const CColumnHeader> DraftHeaders(int view) {
    if (view == 8) return BATTING_TALENT;
    if (view == 9) return PITCHING_TALENT;
    return TeamListHeaders(view);
}

// What the user is told of a pick that was refused: the club had no room for him, or he has left
// the pool since it was listed; nothing for any other outcome.
const char* PickRefusal(DraftPickResult result) {
    switch (result) {
        case DraftPickResult::Refused: return "The organisation is full !";
        case DraftPickResult::NotInPool: return "This player is not available !";
        default: return nullptr;
    }
}

// 15 teams a column: x 200, 400, 600.
int OrderColumnX(int k) { return 200 + 200 * ((k - 1) / 15); }
// Places count from 1. With first at 110, place 15 lies at y 530, the foot of the first column,
// and place 16 is back at y 110 with x 400 from OrderColumnX. Place 40 falls in the third column,
// at x 600.
int OrderRowY(int k, int first) { return first + 30 * ((k - 1) % 15); }

void PutSettingText(int x, int y, const char* text) {
    SelectFontIndex(9);
    SetTextColorIndex(100);
    SetAlign(0);
    PutShadowText(x, y, text);
}

const char* DraftForText(const CDraftState& state) { return state.m_draftForCareer ? "Career League" : "Replay League"; }
const char* DraftModeText(const CDraftState& state) { return state.m_serpentine ? "Serpentine Draft" : "Straight Draft"; }

// A finished draft has moved its round past the last one: it says it is over instead.
CString RoundText(const CDraftState& state) {
    return state.m_over ? CString("The draft is over !") : "Current Round :  " + IntToText(state.m_round);
}

}  // namespace

// The state is loaded before Draw, since the settings page reads the rounds, the mode and the
// order from it. That page does not draw the list, so the pool itself can wait until Run builds
// it.
CDraftScreen::CDraftScreen()
    : CListScreen({DRAFT_SORTS, DraftHeaders, VIEW_COMMANDS, kLastHeader, &g_draftSortColumn}), m_state(new CDraftState) {
    UsePositionFilter(CMD_FIRST_FILTER);
    m_state->Load();
    m_poolList = new CPlayerList(100, 150, 700, 567, kPoolListKind, nullptr, false, 0);
    m_poolList->m_view = 8;
    Draw();
}

CDraftScreen::~CDraftScreen() {
    delete m_poolList;
    delete m_state;
}

bool CDraftScreen::FirstHeaderIsRole() const { return m_poolList->m_view == 6 || m_poolList->m_view == 9; }

// The view is taken from the old list before it is deleted, because the constructor does not
// receive it; the position filter does go in through the constructor. A pointer to the old list is
// invalid after this call.
void CDraftScreen::RebuildList() {
    const int view = m_poolList->m_view;
    delete m_poolList;
    m_poolList = new CPlayerList(100, 150, 700, 567, kPoolListKind, nullptr, false, m_positionFilter);
    m_poolList->m_view = view;
}

// The old buttons go first, since the pages use the same numbers for different things: a club's
// button left over from the custom order page would act as a settings command. Focus is set once
// the page has added its own buttons.
void CDraftScreen::Draw() {
    ClearButtons();
    switch (m_page) {
        case DRAFTING: DrawDraftingPage(); break;
        case CUSTOM_ORDER: DrawCustomOrderPage(); break;
        default: DrawSettingsPage(); break;
    }
    FocusFirst();
    FlipScreen();
}

void CDraftScreen::DrawSettingsPage() {
    const CDraftState& s = *m_state;
    DrawScreenFrame("DRAFT");
    // HandleCommand does not test m_started for the rounds, the ranking or the mode. What holds
    // them fixed once the draft has started is that they are drawn as plain text here, with no
    // button to send their commands.
    if (!s.m_started) {
        AddButton(320, 25, 500, 45, CMD_ROUNDS, 0, "Number of Rounds");
        PutSettingText(510, 25, IntToText(s.m_rounds));
        PutSettingText(550, 25, RoundText(s));
        AddButton(320, 55, 410, 75, CMD_DRAFT_FOR, 0, "Draft For");
        PutSettingText(420, 55, DraftForText(s));
        AddButton(550, 55, 650, 75, CMD_DRAFT_MODE, 0, "Draft Mode");
        PutSettingText(660, 55, DraftModeText(s));
    } else {
        PutSettingText(320, 23, "Number of Rounds :  " + IntToText(s.m_rounds));
        PutSettingText(550, 23, RoundText(s));
        PutSettingText(320, 36, CString("Draft For :  ") + DraftForText(s));
        PutSettingText(550, 36, CString("Draft Mode :  ") + DraftModeText(s));
    }
    AddButton(1, 570, 150, 600, CMD_CONTINUE, 0, "Continue Draft");
    AddButton(150, 570, 300, 600, CMD_RANDOM_ORDER, 0, "Random Draft Order");
    AddButton(300, 570, 450, 600, CMD_CUSTOM_ORDER, 0, "Custom Draft Order");
    AddButton(450, 570, 600, 600, CMD_LOG, 0, "Draft Log");
    AddButton(600, 570, 700, 600, CMD_RESET, 0, "Reset Draft");
    AddButton(700, 570, 800, 600, CMD_QUIT, 0, "Back");
    DrawOrderPanel();
}

// Only clubs of the league get a button: an order not yet made (no draft prepared) shows its
// places empty.
void CDraftScreen::DrawOrderPanel() {
    BlitSurface(g_schedb1Surface, 200, 80, 380, 25, 0);
    SelectFontIndex(6);
    SetTextColorIndex(2);
    SetAlign(6);
    PutText(400, 85, "DRAFT ORDER");
    // The order has kDraftOrderEntries places, so the panel stops there even if the league has
    // more clubs.
    const int teams = std::min<int>(g_league->m_teamCount, kDraftOrderEntries);
    for (int k = 1; k <= teams; ++k) {
        const int x = OrderColumnX(k), y = OrderRowY(k, 110);
        BlitSurface(g_schedb1Surface, x, y, 180, 25, 0);
        SelectFontIndex(6);
        SetTextColorIndex(2);
        SetAlign(0);
        PutText(x + 5, y + 3, IntToText(k) + ")");
        const int team = m_state->m_order[k - 1];
        if (team >= 1 && team <= teams) AddButton(x + 40, y + 2, x + 160, y + 23, 300 + team, 0, GetTeamName(team));
    }
}

void CDraftScreen::DrawCustomOrderPage() {
    DrawScreenFrame("Choose Pick " + IntToText(m_orderCount + 1) + " :");
    int place = 0;
    for (int team = 1; team <= g_league->m_teamCount; ++team) {
        if (!IsTeamNotInDraftOrder(*m_state, team)) continue;
        // Places count the clubs still to be entered, so the buttons close up as clubs are chosen:
        // with club 2 entered, club 5 moves from place 5 to place 4. The command stays the team
        // number, whatever the place.
        ++place;
        const int x = OrderColumnX(place), y = OrderRowY(place, 100);
        AddButton(x, y + 2, x + 160, y + 24, team, 0, GetTeamName(team));
    }
}

void CDraftScreen::DrawDraftingPage() {
    const CDraftState& s = *m_state;
    DrawScreenFrame(s.m_rookieDraft ? "Draft Rookie" : "Draft Player");
    const int teams = g_league->m_teamCount;
    // The pick counts from 1 and the order from 0. A pick outside the order, or an entry that is
    // no club, gives an empty name in the heading instead of a read past the array.
    const int team = s.m_pick >= 1 && s.m_pick <= std::min(teams, kDraftOrderEntries) ? s.m_order[s.m_pick - 1] : 0;
    SelectFontIndex(5);
    SetTextColorIndex(6);
    SetAlign(6);
    PutShadowText(550, 25, "Round : " + IntToText(s.m_round) + "/" + IntToText(s.m_rounds) + ", Pick : " +
                               IntToText(s.m_pick) + ", Team :" + (team >= 1 && team <= teams ? GetTeamName(team) : CString()));

    AddButton(1, 570, 120, 600, CMD_USER_PICK, 0, "Draft Player");
    AddButton(120, 570, 230, 600, CMD_COMPUTER_PICK, 0, "Computer Pick");
    AddButton(230, 570, 410, 600, CMD_FINISH_DRAFT, 0, "Let Computer Finish Draft");
    AddButton(410, 570, 590, 600, CMD_FINISH_ROUND, 0, "Computer Finish Round");
    AddButton(590, 570, 700, 600, CMD_DRAFTING_LOG, 0, "Draft Log");
    AddButton(700, 570, 800, 600, CMD_QUIT, 0, "Back");
    AddButton(250, 540, 500, 565, CMD_REPORT, 0, s.m_rookieDraft ? "Rookies Report" : "Free Agents Report");
    AddButtons(VIEW_BUTTONS);
    AddButton(100, 125, 370, 145, CMD_REVERSE, 0, "Reverse Order");
    AddButton(370, 125, 653, 145, CMD_SWITCH, 0, StatisticsSwitchCaption(m_poolList->m_showReal != 0));
    AddPositionFilterRow();
    AddColumnHeaders();
    m_poolList->Draw();
}

void CDraftScreen::Run() {
    BuildDraftPool();
    CScreen::Run();
    {
        // The inner block ends the save before ReportFailedSave asks how it went; the other saving
        // steps of this screen keep the same order.
        CLeagueSave save;
        m_state->Save();
    }
    ReportFailedSave("The draft's last settings were not kept.");
    g_command = 0;
}

// Returning false keeps the screen open, so leaving from page 2 or 3 takes two steps: the first
// goes back to the settings, the second closes. The page is compared before it is changed, since
// the order is restored only when an entry was under way.
bool CDraftScreen::MayLeave() {
    if (m_page == SETTINGS) return true;
    // Esc during the entry of a custom order leaves the order as it was before the entry began.
    if (m_page == CUSTOM_ORDER) std::memcpy(m_state->m_order, m_orderBeforeEntry, sizeof m_state->m_order);
    m_page = SETTINGS;
    Draw();
    return false;
}

void CDraftScreen::Click() {
    CScreen::Click();
    // The buttons come first. The list gets the click only when no button has set a command and
    // the drafting page, the one that draws the list, is showing.
    if (g_command != 0 || m_page != DRAFTING) return;
    const int playerId = m_poolList->Click();
    if (playerId != 0) ShowPlayer(playerId);
}

bool CDraftScreen::HandleKey(int vk) {
    if (m_page != DRAFTING || (vk != VK_UP && vk != VK_DOWN)) return false;
    if (vk == VK_UP)
        m_poolList->ScrollUp(true);
    else
        m_poolList->ScrollDown(true);
    return true;
}

void CDraftScreen::ShowPlayer(int playerId) {
    CPlayer* player = FindPlayer(playerId);
    if (!player) return;
    {
        CPlayerScreen screen(player, nullptr);
        screen.Run();
    }
    g_command = 0;
    // His screen can delete him: the pool goes on as the user left it unless he has left it.
    if (!IsDraftable(*player)) RelistPool();
    Draw();
}

// What the screens opened from here did (a player signed, released or deleted) shows in the pool.
void CDraftScreen::RelistPool() {
    // The pool is built before the list is made anew, so that the new list starts from the current
    // players.
    BuildDraftPool();
    RebuildList();
}

void CDraftScreen::AfterSave() {
    // The step has already changed m_state in memory. Without reading it back, the screen would go
    // on from a pick that was not kept, and the next save would store it.
    if (ReportFailedSave("The draft stays as it was before this step.")) m_state->Load();
    g_command = 0;
}

// Returns false without a message when the draft is over, so callers deal with that case
// beforehand: "Continue Draft" shows its own box, and the pick commands are skipped.
bool CDraftScreen::CheckDraftRunning() {
    if (m_state->IsRunning()) return true;
    // A league without draft.dat, or with an order that is not its clubs, has no club on the clock.
    if (!m_state->m_over) {
        ShowInfoBox("No draft has been prepared !", "");
        g_command = 0;
    }
    return false;
}

void CDraftScreen::UserPick() {
    if (!CheckDraftRunning()) return;
    ShowHint("Select a player from the list.");
    const int playerId = m_poolList->SelectPlayer();
    // Leaving the wait without a player returns before RelistPool, so the list keeps its order and
    // position. Once the question has been asked, even the answer "No" goes on to relist.
    if (ClosedWhileWaiting()) return;
    CPlayer* player = playerId != 0 ? FindPlayer(playerId) : nullptr;
    if (!player) return;
    const bool sign = AskYesNo("Sign " + player->FirstName() + " " + player->LastName() + " ?", "");
    g_command = 0;
    if (sign) {
        // Kept because the field is set to 0 before PickPlayer runs, so that the pick works with
        // the cleared value. If the player is refused he gets his old number back before the state
        // is saved; otherwise a failed attempt would wipe it.
        const int16_t seasonsUnsigned = player->m_seasonsUnsigned;
        DraftPickResult result;
        {
            CLeagueSave save;
            player->m_seasonsUnsigned = 0;
            result = m_state->PickPlayer(playerId, false);
            if (result != DraftPickResult::Picked) player->m_seasonsUnsigned = seasonsUnsigned;
            m_state->Save();
        }
        AfterSave();
        // A refused pick leaves the player where he was and the club on the clock.
        if (const char* refusal = PickRefusal(result)) {
            ShowInfoBox(refusal, "");
            g_command = 0;
        }
    }
    RelistPool();
}

// Makes one pick for the club on the clock and saves it as a step of its own. Only the list is
// made anew afterwards; the pool stays as the pick left it.
void CDraftScreen::ComputerPick() {
    if (!CheckDraftRunning()) return;
    {
        CLeagueSave save;
        m_state->MakePick(true);
        m_state->Save();
    }
    AfterSave();
    RebuildList();
}

// Finishes the round at once, but asks before finishing the whole draft. One CLeagueSave spans all
// the picks, so AfterSave treats them as a single step: on failure the state goes back to before
// the first of them, not to somewhere in between.
void CDraftScreen::ComputerFinish(bool wholeDraft) {
    if (!CheckDraftRunning()) return;
    if (wholeDraft) {
        const bool sure = AskYesNo("Are you sure ?", "");
        g_command = 0;
        if (!sure) {
            RebuildList();
            return;
        }
    }
    ShowWaitBox("DRAFTING");
    {
        CLeagueSave save;
        if (wholeDraft)
            m_state->ComputerFinishDraft();
        else
            m_state->ComputerFinishRound();
        m_state->Save();
    }
    AfterSave();
    // With nothing left to pick, the settings page takes over, where RoundText says that the draft
    // is over.
    if (wholeDraft) m_page = SETTINGS;
    RebuildList();
}

// Asked first, since one click would release every player of the league.
void CDraftScreen::ResetDraft() {
    if (m_state->m_rookieDraft) {
        ShowInfoBox("Not allowed in rookie-draft!", "");
        g_command = 0;
        return;
    }
    const bool sure = AskYesNo("Are you sure ?", "");
    g_command = 0;
    if (!sure) return;
    ShowWaitBox("RESETTING");
    {
        CLeagueSave save;
        g_league->ReleaseAllAndStartDraft();
    }
    AfterSave();
    m_state->Load();
    RelistPool();
}

// A cancelled prompt, and an answer that is no number of rounds from 1 up, keep the rounds.
void CDraftScreen::AskRounds() {
    int64_t rounds = 0;
    // The limit of 999 also means the cast to 32 bits cannot lose anything. The number stays in
    // memory until the next save.
    if (PromptWholeNumber("Enter number of rounds:", "", 1, kLargestRounds, rounds, "Enter a number of rounds"))
        m_state->m_rounds = int32_t(rounds);
    g_command = 0;
}

void CDraftScreen::OpenTeam(int teamNumber) {
    // The command range allows for 40 clubs whatever the size of the league: in a league of 30,
    // command 335 would mean club 35 and is ignored here.
    if (teamNumber < 1 || teamNumber > g_league->m_teamCount) return;
    CTeam team;
    team.ReadRecord(teamNumber);
    {
        // The screen works on the local team through a pointer, so it is destroyed before the team
        // is. The pool is listed again afterwards because players may have been signed or released
        // there.
        CTeamScreen screen(&team);
        screen.Run();
    }
    g_command = 0;
    RelistPool();
}

void CDraftScreen::HandleCommand(int command) {
    // Tested before the switch because the clubs' buttons send bare team numbers: club 4 sends 4,
    // which is CMD_LOG on the settings page.
    if (m_page == CUSTOM_ORDER) {
        // Only the clubs' buttons enter the order; the order is drafted from once it is whole.
        if (command >= 1 && command <= g_league->m_teamCount && IsTeamNotInDraftOrder(*m_state, command)) {
            // A club already entered is turned away by the test above, so the count rises once for
            // each club. In a league of 30 the thirtieth entry brings it to 30, and the settings
            // page returns with the whole order.
            m_state->m_order[m_orderCount++] = command;
            if (m_orderCount >= g_league->m_teamCount) m_page = SETTINGS;
        }
        g_command = 0;
        Draw();
        return;
    }
    switch (command) {
        case CMD_CONTINUE:
            // Asked before CheckDraftRunning, which says nothing about a finished draft.
            if (m_state->m_over) {
                ShowInfoBox("The draft is over !", "");
            } else if (CheckDraftRunning()) {
                m_page = DRAFTING;
            }
            break;
        case CMD_RANDOM_ORDER:
        case CMD_CUSTOM_ORDER:
            if (m_state->m_started) {
                ShowInfoBox("Draft has already started !", "");
            } else if (command == CMD_RANDOM_ORDER) {
                m_state->RandomizeOrder();
            } else {
                // The copy must be made before the order is cleared, since MayLeave restores it if
                // the entry is broken off. Clearing to 0 makes each club count as not yet entered,
                // so all of them are offered.
                std::memcpy(m_orderBeforeEntry, m_state->m_order, sizeof m_orderBeforeEntry);
                std::memset(m_state->m_order, 0, sizeof m_state->m_order);
                m_orderCount = 0;
                m_page = CUSTOM_ORDER;
            }
            break;
        case CMD_LOG:
        case CMD_DRAFTING_LOG: ViewTextFile(LeagueFilePath("news\\draftlog.txt"), "Draft Log"); break;
        case CMD_RESET: ResetDraft(); break;
        case CMD_ROUNDS: AskRounds(); break;
        case CMD_DRAFT_FOR: m_state->m_draftForCareer = m_state->m_draftForCareer ? 0 : 1; break;
        case CMD_DRAFT_MODE: m_state->m_serpentine = m_state->m_serpentine ? 0 : 1; break;
        case CMD_USER_PICK:
            // A draft can end while the drafting page is still showing, after its last single pick
            // for instance. The pick buttons then do nothing.
            if (!m_state->m_over) UserPick();
            break;
        case CMD_COMPUTER_PICK:
            if (!m_state->m_over) ComputerPick();
            break;
        case CMD_FINISH_DRAFT:
        case CMD_FINISH_ROUND:
            if (!m_state->m_over) ComputerFinish(command == CMD_FINISH_DRAFT);
            break;
        case CMD_REPORT: ShowReport(WriteFreeAgentRatingsReport(m_state->m_rookieDraft != 0), "Free Agents"); break;
        // Translated because the list's own number 8 is already the draft mode's command on this
        // screen. List commands return at once, so the clearing and drawing below the switch do
        // not run for them.
        case CMD_REVERSE: HandleListCommand(kListReverse); return;
        case CMD_SWITCH: HandleListCommand(kListSwitch); return;
        default:
            if (command >= CMD_FIRST_TEAM && command <= CMD_LAST_TEAM) {
                OpenTeam(command - 300);
            } else {
                HandleListCommand(command);
                return;
            }
            break;
    }
    g_command = 0;
    Draw();
}
