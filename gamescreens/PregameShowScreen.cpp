/*
 * Draws the two clubs side by side, nine batting-order rows and a starting pitcher for each, then
 * waits to be dismissed. Draw sets m_team before each half, and the methods below it read the club
 * from there, so none of them works before it is set. A player's form picks the background tag,
 * the text colour and whether his line quotes the season or his recent games.
 */
#include "gamescreens/PregameShowScreen.h"

#include "core/Helpers.h"
#include "game/Game.h"
#include "gamescreens/GameScreenText.h"
#include "model/Team.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// These values are compared directly with a player's m_form, so their order must stay in step with
// the numbers stored there.
enum Form { FORM_NORMAL, FORM_HOT, FORM_COLD };

constexpr int kTagStep = 42;

// The tag of a form, null for a form the game never sets.
const CSurface* FormTag(int form) {
    switch (form) {
        case FORM_NORMAL: return &g_preback1Surface;
        case FORM_HOT: return &g_preback2Surface;
        case FORM_COLD: return &g_preback3Surface;
        default: return nullptr;
    }
}

// The form's line under the name: white with shadow, or black without shadow when cold.
void PutFormLine(int x, int y, int form, const CString& text) {
    SelectFontIndex(7);
    SetAlign(0);
    if (form == FORM_COLD) {
        SetTextColorIndex(0);
        PutText(x, y, text);
    } else {
        SetTextColorIndex(100);
        PutShadowText(x, y, text);
    }
}

CString FullName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

CString HitterLine(const CPlayer& player, int form) {
    if (form == FORM_NORMAL) {
        const CBattingTotals& season = player.m_batSeason;
        return "Season : " + FloatToText(season.m_avg, 3) + ", " + IntToText(season.m_homeRuns) + " HR, " +
               IntToText(season.m_rbi) + " RBI.";
    }
    // The scratch line must already hold his last m_formGames games, as nothing here adds them up.
    // With 6 games, 9 hits and 25 at-bats the text opens "Last 6 games: 9-25".
    const CBattingLine& recent = player.m_batScratch;
    return "Last " + IntToText(player.m_formGames) + " games: " + IntToText(recent.m_hits) + "-" +
           IntToText(recent.m_atBats) + ", " + FloatToText(recent.m_avg, 3) + ", " + IntToText(recent.m_homeRuns) +
           " HR, " + IntToText(recent.m_rbi) + " RBI.";
}

CString StarterLine(const CPlayer& player, int form) {
    if (form == FORM_NORMAL) {
        const CPitchingTotals& season = player.m_pitSeason;
        return "Season : " + IntToText(season.m_wins) + "-" + IntToText(season.m_losses) + ", " +
               FloatToText(season.m_era, 2) + " ERA.";
    }
    // Innings are written as whole innings and thirds, not as a decimal: 13 and 2 give "13.2 IP",
    // thirteen and two thirds.
    const CPitchingLine& recent = player.m_pitScratch;
    return "Last " + IntToText(player.m_formGames) + " games: " + IntToText(recent.m_wins) + "-" +
           IntToText(recent.m_losses) + ", " + FloatToText(recent.m_era, 2) + " ERA, " +
           IntToText(recent.m_inningsPitched) + "." + IntToText(recent.m_inningsThirds) + " IP.";
}

}  // namespace

void CPregameShowScreen::Draw() {
    DrawScreenFrame("PREGAME SHOW");
    ClearButtons();
    AddButton(340, 555, 460, 585, CMD_QUIT, 0, "PLAY BALL !");
    m_team = m_game->m_awayTeam;
    DrawHalf(75);
    m_team = m_game->m_homeTeam;
    DrawHalf(450);
    FocusFirst();
    FlipScreen();
}

// The rows start at y 85 and end at 463, the pitcher's heading sits at 473 and his tag at 503,
// clear of the button at 555. A row that DrawHitter leaves blank still takes its 42 pixels, so
// later slots keep their places.
void CPregameShowScreen::DrawHalf(int x) {
    int y = 85;
    g_drawColor = 1;
    FillBox(x + 20, y - 30, x + 250, y - 3);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x + 25, y - 30, TeamLabel(*m_team) + " Lineup:");
    for (int slot = 0; slot < 9; ++slot, y += kTagStep) DrawHitter(slot, x, y);

    y += 10;
    g_drawColor = 1;
    FillBox(x + 20, y, x + 250, y + 27);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x + 30, y, "Starting Pitcher :");
    DrawStarter(x, y + 30);
}

// A pitcher batting for himself always shows his season line on the normal tag.
void CPregameShowScreen::DrawHitter(int slot, int x, int y) {
    const CLineupEntry& entry = m_team->m_battingOrder[slot];
    const CPlayer* player = m_team->FindPlayer(entry.m_playerId);
    if (!player) return;
    // For a pitcher m_form goes with his pitching line, as DrawStarter uses it, so it must not
    // choose his batting line.
    const int form = player->m_isPitcher ? int(FORM_NORMAL) : player->m_form;
    const CSurface* tag = FormTag(form);
    if (!tag) return;
    BlitSurface(*tag, x, y, 270, 40, 0);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x + 10, y + 2, IntToText(slot + 1) + ") ");
    SetTextColorIndex(100);
    // The name is cut before the position (x + 220), its shadow included.
    PutShadowText(x + 30, y + 2, CutToWidth(5, CString(char(player->m_bats)) + "  " + FullName(*player), 184));
    SetTextColorIndex(form == FORM_COLD ? 6 : 7);
    PutShadowText(x + 220, y + 2, PositionAbbrev(entry.m_position));
    PutFormLine(x + 30, y + 22, form, HitterLine(*player, form));
}

// The starter is the player at the pitcher's place in m_fielders; with nobody there, or a form
// without a tag, the space under the heading stays empty.
void CPregameShowScreen::DrawStarter(int x, int y) {
    const CPlayer* pitcher = m_team->m_fielders[POS_P - 1];
    if (!pitcher) return;
    const CSurface* tag = FormTag(pitcher->m_form);
    if (!tag) return;
    BlitSurface(*tag, x, y, 270, 40, 0);
    SelectFontIndex(5);
    SetAlign(0);
    SetTextColorIndex(100);
    PutShadowText(x + 30, y + 2, CutToWidth(5, CString(char(pitcher->m_throws)) + "  " + FullName(*pitcher), 234));
    PutFormLine(x + 30, y + 22, pitcher->m_form, StarterLine(*pitcher, pitcher->m_form));
}

// "PLAY BALL !" leaves CMD_QUIT in g_command, which is cleared so that the caller does not take it
// for a quit.
void CPregameShowScreen::Run() {
    CScreen::Run();
    g_command = 0;
}
