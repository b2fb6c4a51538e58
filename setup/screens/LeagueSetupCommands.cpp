/*
 * Carries out the commands of the league setup. RunSetupCommand sorts them by number: first the
 * switches, then the runs of codes for totals, hall of fame, sub-leagues and playoff rounds, and
 * last the single commands. The prompts for names and numbers change fields of g_league in place,
 * while wider work, such as a reset or a run of the computer managers, goes through
 * SaveLeagueStep. The editors and searches are nested screens, created here and deleted once their
 * Run returns.
 */
#include "setup/screens/LeagueSetupCommands.h"

#include "core/Helpers.h"
#include "leaguecreate/screens/EditScheduleScreen.h"
#include "leaguecreate/ScheduleEdits.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "ui/CommissionerPassword.h"
#include "setup/screens/EditFreeAgentsScreen.h"
#include "setup/screens/EditLeagueStructureScreen.h"
#include "setup/screens/FindPlayersScreen.h"
#include "setup/screens/FoundMatchesScreen.h"
#include "setup/LeagueSettings.h"
#include "setup/screens/ParkEditorScreen.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/ParkBackground.h"
#include "ui/SaveNotice.h"

namespace {

constexpr int32_t LARGEST_FIELD_VALUE = 2147483647;

// A decimal typed into a prompt; false after Esc, and after anything but a number (an empty
// answer, letters, "nan" or "inf"), which no threshold can be compared with: the box shows the
// example again and the value is kept.
bool AskDecimal(const char* line1, const char* line2, double& value) {
    // The flag tells Esc from an empty answer: Esc ends quietly, while an empty text goes on to
    // ReadDecimal and brings up the notice.
    bool cancelled = false;
    const CString answer = PromptText(line1, line2, &cancelled);
    if (cancelled) return false;
    if (!ReadDecimal(answer, value)) {
        ShowInfoBox("Enter a number", line2);
        return false;
    }
    return true;
}

// A name typed into a prompt: Esc keeps the old one, an empty Enter empties it.
void AskName(const char* line1, const char* line2, char* field, int width) {
    bool cancelled = false;
    const CString answer = PromptText(line1, line2, &cancelled);
    if (!cancelled) TextToField(answer, field, width);
}

// The switches of codes 10 to 15 (the internet league has its own guard).
uint8_t* SwitchField(int command) {
    CLeague& league = *g_league;
    switch (command) {
        case SETUP_LEAGUE_MODE: return &league.m_leagueMode;
        case SETUP_FINANCIAL_SYSTEM: return &league.m_financialSystem;
        // The injuries switch is kept in the first sub-league's m_option and the one for
        // SETUP_CM_TRADES in the second's, so the same member means something different in each
        // record. The second record is used for this whatever m_subLeagueCount says.
        case SETUP_INJURIES: return &league.m_subLeagues[0].m_option;
        case SETUP_CM_TRADES: return &league.m_subLeagues[1].m_option;
        case SETUP_SIM_MINORS: return &league.m_simMinors;
        // Null tells RunSetupCommand that the command is no switch and has to be looked for among
        // the other codes.
        default: return nullptr;
    }
}

// The order must be that of the totals' numbers, since AskLeagueTotal uses one index for both the
// prompt and the field.
constexpr const char* kTotalPrompts[LEAGUE_TOTAL_COUNT] = {
    "Enter League Total AB:", "Enter League Total Hits:", "Enter League Total 2B:", "Enter League Total 3B:",
    "Enter League Total HR:", "Enter League Total BB:",   "Enter League Total HBP:", "Enter League Total K's:",
};

struct CHallOfFamePrompt {
    const char* line1;
    const char* line2;
    int threshold;   // element of the thresholds, or -1 for a decimal
};

// The entries follow the eight codes from SETUP_FIRST_HALL_OF_FAME on. The two decimals lie
// outside the thresholds array, so the numbering skips them: entry 4, the first after the batting
// average, uses threshold 3. Moving an entry also means adapting the test for entry 3 in
// AskHallOfFame.
constexpr CHallOfFamePrompt kHallOfFamePrompts[] = {
    {"Enter number of hits :", "", 0},  {"Enter number of HR :", "", 1},    {"Enter number of hits :", "", 2},
    {"Enter batting AVG :", "Example: 0.310", -1},
    {"Enter number of Wins :", "", 3},  {"Enter number of Saves :", "", 4}, {"Enter number of Wins :", "", 5},
    {"Enter ERA :", "Example : 3.50", -1},
};

void AskLeagueTotal(int total) {
    // The prompt works on a copy, so the league keeps its old total until the new one has passed
    // both checks.
    int32_t value = LeagueTotalField(total);
    // Every total divides the outcome models' base rates somewhere: one below 1 is refused, and
    // so is one that does not fit the others, which would leave a league that cannot be loaded.
    if (!PromptWholeNumber(kTotalPrompts[total], "", 1, LARGEST_FIELD_VALUE, value, "Enter a total")) return;
    // An empty text means the total is accepted; any other text is the reason shown to the user.
    if (const CString refusal = LeagueTotalRefusal(total, value); !refusal.IsEmpty()) {
        ShowInfoBox("Total not changed :", refusal);
        return;
    }
    SetLeagueTotal(total, value);
}

void AskHallOfFame(int k) {
    CLeague& league = *g_league;
    const CHallOfFamePrompt& prompt = kHallOfFamePrompts[k];
    if (prompt.threshold >= 0) {
        // The prompt gets the threshold itself, so an accepted answer is in the league at once.
        PromptWholeNumber(prompt.line1, prompt.line2, -LARGEST_FIELD_VALUE, LARGEST_FIELD_VALUE,
                          league.m_hallOfFameThresholds[prompt.threshold], "Enter a number");
    } else {
        // Only the entries 3 and 7 come here: 3 is the batting average, 7 the ERA.
        AskDecimal(prompt.line1, prompt.line2, k == 3 ? league.m_hallOfFameAvg : league.m_hallOfFameEra);
    }
}

// Codes 101..110 and 201..210.
void RunSubLeagueCommand(int subLeague, int code) {
    // Commands for the second sub-league do nothing in a league that has only one.
    if (subLeague >= g_league->m_subLeagueCount) return;
    CSubLeague& sub = g_league->m_subLeagues[subLeague];
    if (code == SETUP_SUB_LEAGUE_NAME) {
        AskName("Enter new name :", "", sub.m_name, sizeof sub.m_name);
    } else if (code == SETUP_SUB_LEAGUE_ABBREVIATION) {
        AskName("Enter new abbreviation :", "(Max. 3 characters)", sub.m_abbreviation, sizeof sub.m_abbreviation);
    } else if (code >= SETUP_FIRST_DIVISION_NAME && code < SETUP_FIRST_DIVISION_NAME + 3) {
        const int division = code - SETUP_FIRST_DIVISION_NAME;
        // Names of divisions the sub-league does not have cannot be edited: with two divisions,
        // the third name's command is ignored.
        if (division < sub.m_divisionCount)
            AskName("Enter new name :", "", sub.m_divisionNames[division], SETUP_NAME_WIDTH);
    } else if (code == SETUP_SUB_LEAGUE_DH) {
        SaveLeagueStep([subLeague] { ToggleDesignatedHitter(subLeague); });
    }
}

// This switch needs more than a flipped byte. The eligibility is updated after the toggle, and the
// computer managers run last, when the new mode is already set.
void SwitchLeagueMode() {
    ToggleSwitch(g_league->m_leagueMode);
    UpdateReplayEligibility();
    SaveLeagueStep([] { g_league->RunComputerManagers(); });
}

void ResetLeague() {
    if (!AskYesNo("Are you sure?", "")) return;
    ShowWaitBox("RESETTING LEAGUE ...");
    SaveLeagueStep([] { g_league->ResetForNewSeason(false, true); });
}

void RunComputerManagers() {
    ShowWaitBox("RUNNING AUTOMANAGER ...");
    SaveLeagueStep([] { g_league->RunComputerManagers(); });
}

void ReleaseAllAndStartDraft() {
    if (!AskYesNo("Are you sure?", "")) return;
    ShowWaitBox("PREPARING LEAGUE ...");
    SaveLeagueStep([] { g_league->ReleaseAllAndStartDraft(); });
    ShowInfoBox("You can now start your draft !", "(Select 'Continue League')");
}

void AdjustTeamMarkets() {
    ShowWaitBox("ADJUSTING");
    SaveLeagueStep([] { g_league->AdjustTeamMarkets(); });
}

void EditSchedule() {
    auto* editor = new CEditScheduleScreen(g_league->m_currentDay, YearStartWeekday());
    editor->Draw();
    editor->Run();
    delete editor;
}

void EditPark() {
    const int park = ChoosePark();
    if (park == CHOSE_NOTHING) return;
    auto* editor = new CParkEditorScreen(park);
    // The background goes down before the editor draws; in the other order it would cover the
    // editor.
    DrawParkBackground(park);
    editor->Draw();
    editor->Run();
    delete editor;
}

void EditLeagueStructure() {
    auto* editor = new CEditLeagueStructureScreen;
    editor->Draw();
    editor->Run();
    delete editor;
}

void EditFreeAgents() {
    auto* editor = new CEditFreeAgentsScreen;
    editor->Draw();
    editor->Run();
    delete editor;
}

// The extended search, or the search by a name or a part of one.
void SearchPlayers() {
    // Esc (or a closed window) at the question searches nothing; only "No" asks for a name.
    CMessageBox question("Use extended search?", "(Search by name otherwise)", 1);
    const int answer = question.Run();
    if (answer == 0) return;
    if (answer == 1) {
        // No Draw call is needed here, as this screen draws itself in its constructor; the name
        // search below does not.
        auto* search = new CFindPlayersScreen;
        search->Run();
        delete search;
    } else {
        auto* matches = new CFoundMatchesScreen(PromptText("Enter Name : ", "(Or a part of it)"));
        matches->Draw();
        matches->Run();
        delete matches;
    }
    // The search screens number their buttons in the same range as the setup: 101 is player 1
    // there but a sub-league command here. Clearing the command keeps one from being taken for the
    // other.
    g_command = 0;
}

}  // namespace

void RunSetupCommand(int command) {
    CLeague& league = *g_league;
    // The field doubles as the test for a switch. The league mode is the one switch that does not
    // stop at the toggle and so has its own function.
    if (uint8_t* field = SwitchField(command)) {
        if (command == SETUP_LEAGUE_MODE)
            SwitchLeagueMode();
        else
            ToggleSwitch(*field);
        return;
    }
    if (command >= SETUP_FIRST_TOTAL && command < int(SETUP_FIRST_TOTAL) + int(LEAGUE_TOTAL_COUNT)) {
        AskLeagueTotal(command - SETUP_FIRST_TOTAL);
        return;
    }
    if (command >= SETUP_FIRST_HALL_OF_FAME && command < SETUP_FIRST_HALL_OF_FAME + 8) {
        AskHallOfFame(command - SETUP_FIRST_HALL_OF_FAME);
        return;
    }
    // The hundreds pick the sub-league and the rest is the code within it: 203 gives sub-league 1
    // and code 3, 110 gives sub-league 0 and code 10.
    if ((command > 100 && command <= 110) || (command > 200 && command <= 210)) {
        RunSubLeagueCommand(command / 100 - 1, command % 100);
        return;
    }
    if (command >= SETUP_FIRST_ROUND_NAME && command < SETUP_FIRST_ROUND_NAME + 3) {
        const int round = command - SETUP_FIRST_ROUND_NAME;
        // A round the playoffs do not reach keeps its name: with m_playoffRounds at 2, the command
        // for the third name does nothing.
        if (round < league.m_playoffRounds) AskName("Enter new name :", "", league.m_roundNames[round], SETUP_NAME_WIDTH);
        return;
    }
    switch (command) {
        case SETUP_RESET_LEAGUE: ResetLeague(); break;
        case SETUP_COMPUTER_MANAGER: RunComputerManagers(); break;
        case SETUP_RELEASE_ALL: ReleaseAllAndStartDraft(); break;
        case SETUP_EDIT_SCHEDULE: EditSchedule(); break;
        case SETUP_EDIT_PARK: EditPark(); break;
        case SETUP_EDIT_STRUCTURE: EditLeagueStructure(); break;
        case SETUP_EDIT_FREE_AGENTS: EditFreeAgents(); break;
        case SETUP_FIND_PLAYER: SearchPlayers(); break;
        case SETUP_INTERNET_LEAGUE: ToggleInternetLeague(); break;
        case SETUP_RECALCULATE_TOTALS:
            // Only a failure is announced; after a successful recalculation no box appears.
            if (!RecalculateLeagueTotals()) ShowInfoBox("Totals not changed :", "the players' totals do not fit !");
            break;
        case SETUP_BATTER_AWARD:
            AskName("Enter new name :", "", league.m_batterAwardName, sizeof league.m_batterAwardName);
            break;
        case SETUP_PITCHER_AWARD:
            AskName("Enter new name :", "", league.m_pitcherAwardName, sizeof league.m_pitcherAwardName);
            break;
        case SETUP_NEW_PASSWORD:
            // Without the internet league there is no password to set here, and the command is
            // ignored.
            if (league.m_internetLeague) EnterNewCommissionerPassword();
            break;
        case SETUP_ADJUST_MARKETS:
            // The markets, like the cash maximum below, can be changed only while the financial
            // system is switched on.
            if (league.m_financialSystem) AdjustTeamMarkets();
            break;
        case SETUP_CASH_MAXIMUM:
            if (league.m_financialSystem)
                PromptWholeNumber("Enter Maximum Cash :", "(Cash > 0)", 1, LARGEST_FIELD_VALUE, league.m_cashMaximum,
                                  "Enter a cash maximum");
            break;
        default: break;
    }
}
