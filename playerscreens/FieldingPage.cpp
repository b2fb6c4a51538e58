/*
 * Draws the fielding page of the player screen: one panel for each of the nine positions, with
 * this season's line above the previous one. A shared column table supplies the headings and
 * formats both lines, so they stay aligned. Passed balls are handled outside that table, and a
 * player whose own position is catcher gets a further panel about runners thrown out.
 */
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "playerscreens/StatsPage.h"
#include "ui/Graphics.h"

namespace {

using namespace columns;

// The passed balls column belongs to the catcher's rows only; its heading stands on every page.
constexpr int kPassedBallsX = 670;
constexpr int kCatcher = 2;

// Each entry ties a heading and its x to a formatter bound to the member it prints, so a new
// column needs only one new entry.
const CStatColumn<CFieldingLine> FIELDING_COLUMNS[] = {
    {"G", 290, &Count<&CFieldingLine::m_games>},
    {"A", 330, &Count<&CFieldingLine::m_assists>},
    {"PO", 370, &Count<&CFieldingLine::m_putouts>},
    {"DP", 410, &Count<&CFieldingLine::m_doublePlays>},
    {"TC", 450, &Count<&CFieldingLine::m_totalChances>},
    {"E", 490, &Count<&CFieldingLine::m_errors>},
    {"PCT", 530, &Rate<&CFieldingLine::m_fieldingPct, 3>},
    {"Def. Innings", 630, &InningsOf<&CFieldingLine::m_innings, &CFieldingLine::m_inningsThirds>},
};

}  // namespace

void CPlayerScreen::DrawFieldingPage() {
    const CPlayerRecord& p = m_player->Record();
    DrawStatsTitle("Fielding Statistics");
    DrawStatsPanel(150, 70, 550, 25);
    SelectFontIndex(1);
    DrawStatsCaption(160, 75, "Year");
    DrawStatsHeading(250, 75, "POS");
    DrawStatsHeadings(FIELDING_COLUMNS, 75);
    DrawStatsHeading(kPassedBallsX, 75, "PB");

    for (int position = 1; position <= 9; ++position) {
        // Panels are 40 high and start 5 above their text, so they join without gaps: position 1
        // has its text at 100, position 9 at 420, and the last panel ends at 455, where the
        // catcher's panel begins.
        const int y = 100 + 40 * (position - 1);
        DrawStatsPanel(150, y - 5, 550, 40);
        SelectFontIndex(1);
        DrawStatsCaption(160, y, SeasonRowLabel());
        DrawStatsCaption(160, y + 15, PreviousRowLabel());
        DrawStatsValue(250, y, PositionAbbrev(position));
        const CFieldingLine& season = p.m_fielding[position];
        // The two tables are indexed differently: m_fielding by the position number itself,
        // m_fieldingReal from 0. The catcher is entry 2 in the first and entry 1 in the second.
        const CFieldingLine& previous = p.m_fieldingReal[position - 1];
        DrawStatsRow(FIELDING_COLUMNS, season, y);
        DrawStatsRow(FIELDING_COLUMNS, previous, y + 15);
        if (position == kCatcher) {
            DrawStatsValue(kPassedBallsX, y, IntToText(season.m_passedBalls));
            DrawStatsValue(kPassedBallsX, y + 15, IntToText(previous.m_passedBalls));
        }
    }

    if (p.m_position != kCatcher) return;
    const CFieldingLine& catcher = p.m_fielding[kCatcher];
    DrawStatsPanel(150, 455, 550, 40);
    SelectFontIndex(1);
    DrawStatsCaption(260, 465, "Runners thrown out as catcher :");
    SetTextColorIndex(100);
    // The stored share is a fraction, so 0.325 is shown as "32.5 pct."
    PutShadowText(500, 465, IntToText(catcher.m_thrownOut) + " of " + IntToText(catcher.m_stolenBasesAgainst) + ", " +
                                FloatToText(catcher.m_caughtStealingPct * 100, 1) + " pct.");
}
