/*
 * Runs the screen on which the user puts together a contract or extension offer and hears the
 * player's reply. Each handled command, such as a new salary or length, ends in a full redraw, and
 * the redraw itself asks ContractAnswer for the reply and decides whether a sign button appears.
 * Confirming that button passes the offer to the free function SubmitOffer, tells the outcome and
 * leaves the screen. The state carried between redraws is the offer, whether both its parts were
 * entered, and whether the last reply accepted it.
 */
#include "playerscreens/NegotiateContractScreen.h"

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "playerscreens/ContractOffer.h"
#include "playerscreens/StatsPage.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

using namespace columns;

namespace {

constexpr int CMD_SALARY = 1;
constexpr int CMD_YEARS = 2;
constexpr int CMD_SIGN = 3;

// The message in AskSalary spells this amount out, so the two must change together.
constexpr int kMinimumSalary = 100000;

// The formatters are bound to members of CBattingTotals, so the same table prints either the
// current or the previous season's totals.
const CStatColumn<CBattingTotals> BATTING_COLUMNS[] = {
    {"G", 160, &Count<&CBattingTotals::m_games>},
    {"GS", 200, &Count<&CBattingTotals::m_gamesStarted>},
    {"PA", 240, &Count<&CBattingTotals::m_plateAppearances>},
    {"AB", 280, &Count<&CBattingTotals::m_atBats>},
    {"H", 320, &Count<&CBattingTotals::m_hits>},
    {"2B", 345, &Count<&CBattingTotals::m_doubles>},
    {"3B", 370, &Count<&CBattingTotals::m_triples>},
    {"HR", 395, &Count<&CBattingTotals::m_homeRuns>},
    {"RBI", 435, &Count<&CBattingTotals::m_rbi>},
    {"R", 475, &Count<&CBattingTotals::m_runs>},
    {"K", 515, &Count<&CBattingTotals::m_strikeouts>},
    {"BB", 555, &Count<&CBattingTotals::m_walks>},
    {"AVG", 605, &Rate<&CBattingTotals::m_avg, 3>},
    {"OBP", 655, &Rate<&CBattingTotals::m_obp, 3>},
    {"SLG", 705, &Rate<&CBattingTotals::m_slg, 3>},
};

// The pitcher's counterpart. Innings and thirds share one column, so that entry names two members.
const CStatColumn<CPitchingTotals> PITCHING_COLUMNS[] = {
    {"G", 160, &Count<&CPitchingTotals::m_games>},
    {"GS", 185, &Count<&CPitchingTotals::m_gamesStarted>},
    {"W", 210, &Count<&CPitchingTotals::m_wins>},
    {"L", 235, &Count<&CPitchingTotals::m_losses>},
    {"S", 260, &Count<&CPitchingTotals::m_saves>},
    {"IP", 310, &InningsOf<&CPitchingTotals::m_inningsPitched, &CPitchingTotals::m_inningsThirds>},
    {"HA", 350, &Count<&CPitchingTotals::m_hits>},
    {"R", 390, &Count<&CPitchingTotals::m_runs>},
    {"ER", 430, &Count<&CPitchingTotals::m_earnedRuns>},
    {"ERA", 480, &Rate<&CPitchingTotals::m_era, 2>},
    {"BB", 520, &Count<&CPitchingTotals::m_walks>},
    {"K", 560, &Count<&CPitchingTotals::m_strikeouts>},
    {"2B", 585, &Count<&CPitchingTotals::m_doubles>},
    {"3B", 610, &Count<&CPitchingTotals::m_triples>},
    {"HR", 635, &Count<&CPitchingTotals::m_homeRuns>},
    {"AVG", 685, &Rate<&CPitchingTotals::m_oppAvg, 3>},
};

// White with shadow, left-aligned.
void Value(int x, int y, const char* text) {
    SetAlign(0);
    SetTextColorIndex(100);
    PutShadowText(x, y, text);
}

// A typed amount within 32 bits, or false: trailing text, an empty answer and a cancelled
// prompt are refused like a number below the minimum.
bool AskNumber(const char* question, int& value) {
    // Read into 64 bits so that the range can be checked before narrowing; 3,000,000,000 is
    // refused instead of wrapping to a negative number.
    int64_t number = 0;
    const bool read = ReadNumber(PromptText(question, ""), number);
    // Cleared on success and on failure alike, so no command left over from the prompt is acted on
    // afterwards.
    g_command = 0;
    if (!read || number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

// Keeps plain pointers, so the team and the player must outlive the screen. The team may be null,
// but the player is dereferenced at once by Draw.
CNegotiateContractScreen::CNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension)
    : m_team(team), m_player(player), m_isExtension(extension ? 1 : 0) {
    // Set before the first Draw, which already hands the offer to ContractAnswer.
    m_offer.m_bigLeague = 1;
    Draw();
}

void CNegotiateContractScreen::Run() {
    CScreen::Run();
    // After a submitted offer g_command still holds CMD_QUIT; clearing it keeps that command from
    // reaching the screen that opened this one.
    g_command = 0;
}

void CNegotiateContractScreen::Draw() {
    DrawScreenFrame("Negotiate Contract");
    DrawPlayerBoxes();
    DrawStatistics();
    // Must come before DrawOffer, which adds the buttons anew. Without it each redraw would pile
    // up buttons, and a sign button for an offer since changed could remain.
    ClearButtons();
    DrawOffer();
    EndDrawHook();
    FlipScreen();
    FocusFirst();
}

void CNegotiateContractScreen::DrawPlayerBoxes() const {
    const CPlayer& p = *m_player;
    DrawStatsPanel(200, 70, 400, 40);
    SelectFontIndex(2);
    SetAlign(0);
    DrawStatsCaption(210, 75, "Player :");
    Value(350, 75, p.FirstName() + " " + p.LastName());

    for (const auto& [x, y] : {std::pair{200, 115}, {410, 115}, {200, 150}, {410, 150}}) DrawStatsPanel(x, y, 190, 30);
    DrawStatsPanel(70, 200, 640, 50);
    SelectFontIndex(5);
    DrawStatsCaption(210, 120, "Age :");
    DrawStatsCaption(420, 120, "Experience :");
    DrawStatsCaption(210, 155, "Position :");
    DrawStatsCaption(420, 155, p.m_isPitcher ? "Role :" : "Range :");
    Value(280, 120, IntToText(p.m_age));
    Value(515, 120, IntToText(p.m_experienceYears) + " years");
    Value(280, 155, PositionName(p.m_position));
    if (p.m_isPitcher) {
        Value(480, 155, PitcherRoleName(p.m_role));
    } else {
        // The range table ends at right field: a designated hitter, or any other code, has none.
        const bool fielder = p.m_position >= 1 && p.m_position <= 9;
        Value(515, 155, fielder ? RatingLetter(p.m_range[p.m_position]) : CString("*"));
    }
}

// This season for an extension, last season for a new contract.
void CNegotiateContractScreen::DrawStatistics() const {
    const CPlayer& p = *m_player;
    // In league year 2001 the row is labelled 2001 for an extension and 2000 for a new contract,
    // matching the totals chosen below.
    DrawStatsHeading(110, 225, IntToText(g_league->m_year - (m_isExtension ? 0 : 1)));
    if (p.m_isPitcher) {
        DrawStatsHeadings(PITCHING_COLUMNS, 210);
        DrawStatsRow(PITCHING_COLUMNS, m_isExtension ? p.m_pitSeason : p.m_pitReal, 225);
    } else {
        DrawStatsHeadings(BATTING_COLUMNS, 210);
        DrawStatsRow(BATTING_COLUMNS, m_isExtension ? p.m_batSeason : p.m_batReal, 225);
    }
}

void CNegotiateContractScreen::DrawOffer() {
    BlitSurface(g_schedb1Surface, 250, 260, 300, 30, 0);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(1);
    PutText(260, 267, "Available Money :");
    // Without a team there is no budget to ask for, and only the label is drawn.
    if (m_team) {
        const CString left = IntToGroupedText(m_team->BudgetLeft(m_isExtension));
        SetTextColorIndex(0);
        PutText(385, 267, left == "0" ? CString("NONE") : "$ " + left);
    }
    AddButton(350, 550, 450, 570, CMD_QUIT, 0, "Cancel");

    BlitSurface(g_schedb1Surface, 250, 300, 300, 100, 0);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(1);
    PutText(260, 305, "Contract Offer :");
    PutText(420, 328, "$ " + IntToGroupedText(m_offer.m_salary));
    PutText(420, 353, IntToText(m_offer.m_years) + " Years");
    AddButton(260, 325, 410, 345, CMD_SALARY, 0, "Yearly Salary :");
    AddButton(260, 350, 410, 370, CMD_YEARS, 0, "Contract Length :");

    g_drawColor = 100;
    FillBox(200, 420, 600, 470);
    SelectFontIndex(5);
    SetAlign(6);
    SetTextColorIndex(1);
    PutText(400, 425, "Player commentary :");
    // Must run before the test of m_accepted below, because it sets that flag for the offer as it
    // now stands.
    DrawPlayerCommentary();

    if (m_accepted)
        AddButton(300, 510, 500, 540, CMD_SIGN, 0, m_isExtension ? "SIGN EXTENSION" : "SIGN CONTRACT");
    // Shares its place with the button above, but the two never appear together: during the
    // free-agent period ContractAnswer never reports an acceptance. Here the button needs only a
    // salary and a length, as the player weighs the offer when it is submitted.
    if (g_league->m_freeAgentPeriod && m_offer.m_salary > 0 && m_offer.m_years > 0)
        AddButton(300, 510, 500, 540, CMD_SIGN, 0, "SUBMIT OFFER");
}

void CNegotiateContractScreen::DrawPlayerCommentary() {
    // Asked again on each redraw, so a verdict with two wordings may change its phrase while the
    // offer stays the same.
    const CContractAnswer answer = ContractAnswer(*m_player, m_team, m_offer, m_isExtension, m_offerComplete);
    m_accepted = answer.m_accepted ? 1 : 0;
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(0);
    PutText(400, 445, answer.m_line);
}

void CNegotiateContractScreen::HandleCommand(int command) {
    switch (command) {
        case CMD_SALARY: AskSalary(); break;
        case CMD_YEARS: AskYears(); break;
        case CMD_SIGN:
            // Answering no falls through to the redraw and keeps the offer for further changes.
            // After yes the screen closes whatever the outcome, even if the offer was refused or
            // could not be afforded.
            if (AskYesNo("Are you sure ?", "")) {
                SubmitOffer();
                g_command = CMD_QUIT;
                return;
            }
            break;
        // Leaves g_command as it is, so a command not handled here, such as CMD_QUIT, is still
        // there for the base class.
        default: return;
    }
    g_command = 0;
    Draw();
}

void CNegotiateContractScreen::AskSalary() {
    int salary = 0;
    // Relies on the order of the test: salary is looked at only when a number was read. A refused
    // entry leaves the earlier salary in the offer.
    if (!AskNumber("Enter amount of $ :", salary) || salary < kMinimumSalary) {
        ShowInfoBox("The minimum is $ 100.000 !", "");
        return;
    }
    m_offer.m_salary = salary;
    // Salary and length can be entered in either order; whichever comes second completes the
    // offer, and from then on the player judges it instead of stating his demand.
    if (m_offer.m_years > 0) m_offerComplete = 1;
}

void CNegotiateContractScreen::AskYears() {
    int years = 0;
    if (!AskNumber("Enter Number of Years :", years) || years < 1) {
        ShowInfoBox("The minimum is 1 year !", "");
        return;
    }
    m_offer.m_years = years;
    if (m_offer.m_salary > 0) m_offerComplete = 1;
}

// Tells what the offer came to; a save that failed is told and the league read back.
void CNegotiateContractScreen::SubmitOffer() {
    if (!m_team) return;
    // The leading :: is needed because the member function of the same name hides the free one.
    const COfferResult result = ::SubmitOffer(*m_team, *m_player, m_offer, m_isExtension);
    // Checked before the outcome, since a result such as Signed means nothing if the save failed.
    // By now the CLeagueSave inside the call has ended.
    if (ReportFailedSave("The contract was not kept.")) return;
    switch (result.m_outcome) {
        case OfferOutcome::CannotAfford: ShowInfoBox("You cannot afford this deal !", ""); break;
        case OfferOutcome::Submitted: ShowInfoBox("Your offer has been submitted !", ""); break;
        case OfferOutcome::Refused: ShowInfoBox(VerdictLine(result.m_verdict), ""); break;
        case OfferOutcome::HoldsBetterOffer: ShowInfoBox("He prefers the offer he holds !", ""); break;
        case OfferOutcome::OrganisationFull: ShowInfoBox("The organisation is full !", ""); break;
        // No box for these two: the user has already seen the player agree, and the screen closes
        // next.
        case OfferOutcome::Extended:
        case OfferOutcome::Signed: break;
    }
}
