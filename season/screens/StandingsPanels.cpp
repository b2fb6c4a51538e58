/*
 * Lays out the standings, wildcard and bracket panels and answers which club's row lies under a
 * point. Both jobs go through WalkPanel with a CPanelPass: the panel functions advance the same
 * coordinates either way, and the pass's draw flag decides whether a row paints itself or tests
 * the point. The division and wildcard panels load clubs into the shared list g_standingsTeams,
 * rank them, then walk the rows in that order; the bracket reads its clubs from the league's
 * series tables instead. Since the list is global and owns its clubs, a panel empties it before
 * each new fill.
 */
#include "season/screens/StandingsPanels.h"

#include <utility>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "season/Standings.h"
#include "ui/Graphics.h"

namespace {

constexpr int KEY_SBACK1 = 1;
// Marks a club that has no magic number to show; PanelMagicNumberText turns it into a dash.
constexpr int NO_MAGIC_NUMBER = 1000;

// One walk over a panel: drawing it, or looking for the club row under a point.
struct CPanelPass {
    // False means a search: nothing may be painted, but y must advance exactly as in a drawing
    // pass.
    bool draw;
    // Handed to RankStandings by the Standard and Expanded panels; the wildcard and bracket panels
    // ignore it.
    bool saveRanking;
    // The point searched for, in screen pixels; not read while drawing.
    int x = 0;
    int y = 0;
    // Number of the club found, 0 for none yet. The panels also use it to stop early.
    int hit = 0;

    // A strict hit test of a row's area; remembers the first club found.
    void Test(int left, int top, int right, int bottom, int team) {
        // The edges do not count: a row at y 141 is hit from 142 to 160, and with the next row at
        // 162, a point at 161 or 162 belongs to no club.
        if (!draw && hit == 0 && left < x && x < right && top < y && y < bottom) hit = team;
    }
};

CString CityName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

CString NicknameOrCity(const CTeam& team) {
    CString nickname = FieldToText(team.m_record.m_nickname, sizeof team.m_record.m_nickname);
    return nickname.IsEmpty() ? CityName(team) : nickname;
}

// x is the right edge of the text. The alignment stays set afterwards, so a row must set its own
// before it writes left-aligned text again.
void RightText(int x, int y, const CString& text, bool shadow) {
    SetAlign(2);
    if (shadow)
        PutShadowText(x, y, text);
    else
        PutText(x, y, text);
}

void HeadingText(int x, int y, const CString& text, bool shadow) {
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetAlign(6);
    if (shadow)
        PutShadowText(x, y, text);
    else
        PutText(x, y, text);
}

// Reads the clubs of one division into g_standingsTeams, in their division order.
void ReadDivision(const CSubLeague& subLeague, int division) {
    // Frees the clubs of the previous division. The list takes ownership of each CTeam added
    // below, so pointers taken from it die with the next DeleteAll.
    g_standingsTeams.DeleteAll();
    for (uint8_t number : subLeague.m_teams[division]) {
        // A zero is an unfilled slot, not a club, and may stand between filled ones.
        if (number == 0) continue;
        auto* team = new CTeam;
        team->ReadRecord(number);
        g_standingsTeams.Add(team);
    }
}

int SubLeagueCount() { return g_league->m_subLeagueCount == 2 ? 2 : 1; }

int DivisionCount(const CSubLeague& subLeague) {
    // A larger stored count is cut to 4, so the division loops start at index 3 at most.
    return subLeague.m_divisionCount > 4 ? 4 : subLeague.m_divisionCount;
}

// The team's name in a row of the Standard and Wildcard panels, up to three digits of wins.
constexpr int STANDARD_NAME_ROOM = 130;

// A row of the Standard and Wildcard panels: 350 wide, hit up to 250 pixels in.
void StandardRow(CPanelPass& pass, int x, int y, const CTeam& team) {
    pass.Test(x, y, x + 250, y + 20, team.m_record.m_teamNumber);
    // A search ends here, after the hit test and before any painting.
    if (!pass.draw) return;
    const CTeamRecord& r = team.m_record;
    BlitSurface(g_sback1Surface, x, y, 350, 20, KEY_SBACK1);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutFittedShadowText(x + 10, y, CityName(team), STANDARD_NAME_ROOM);
    RightText(x + 170, y, IntToText(r.m_wins), true);
    RightText(x + 200, y, IntToText(r.m_losses), true);
    RightText(x + 260, y, PanelWinPctText(r.m_winPct), true);
    RightText(x + 300, y, PanelGamesBehindText(r.m_gamesBehind), true);
    RightText(x + 335, y, PanelStreakText(r.m_streak), true);
}

// Divisions run from the highest index down to 0. The first one has y = 120, its heading at 110
// and its first row at 141; with five clubs the last row is at 225, and the next division's
// heading follows at 245.
void StandardPanel(CPanelPass& pass) {
    for (int s = 0; s < SubLeagueCount(); ++s) {
        const CSubLeague& subLeague = g_league->m_subLeagues[s];
        const int x = 25 + 400 * s;
        int y = 80;
        if (pass.draw) HeadingText(x + 175, 80, FieldToText(subLeague.m_name, sizeof subLeague.m_name), true);
        bool first = true;
        for (int d = DivisionCount(subLeague) - 1; d >= 0; --d) {
            y += first ? 40 : 30;
            first = false;
            if (pass.draw) HeadingText(x + 175, y - 10, FieldToText(subLeague.m_divisionNames[d], 25), false);
            ReadDivision(subLeague, d);
            // Ranking is needed in a search too: the order it gives decides which club stands at
            // which y.
            RankStandings(pass.saveRanking);
            for (int i = 0; i < g_standingsTeams.GetSize(); ++i) {
                y += 21;
                StandardRow(pass, x, y, *g_standingsTeams.GetItem<CTeam>(i));
            }
            // Testing once per division is enough, as CPanelPass keeps the first club it finds.
            if (pass.hit != 0) return;
            g_standingsTeams.DeleteAll();
        }
    }
}

// The expanded panel's headings, each right-aligned over the last of its columns (a heading
// line spaced out with blanks stood over other columns in any face but the first one's).
struct CExpandedHeading {
    const char* text;
    int right;   // from the panel's left edge: the right edge of the heading's last column
};
constexpr CExpandedHeading EXPANDED_HEADINGS[] = {
    {"Total", 222}, {"Pct.", 272},  {"Home", 321},   {"Away", 370}, {"X-Inn", 419}, {"1-Run", 468}, {"vsRHP", 517},
    {"vsLHP", 566}, {"Last10", 615}, {"AVG", 655},   {"ERA", 695},  {"Magic", 732},
};
constexpr int EXPANDED_NAME_ROOM = 165;   // the team's name, up to the wins column

void ExpandedRow(CPanelPass& pass, int x, int y, const CTeam& team) {
    // The area is given in fixed screen pixels and covers the full 750 wide row only while
    // ExpandedPanel passes x = 25; a moved panel needs these bounds moved with it.
    pass.Test(25, y, 775, y + 20, team.m_record.m_teamNumber);
    if (!pass.draw) return;
    const CTeamRecord& r = team.m_record;
    BlitSurface(g_sback1Surface, x, y, 750, 20, KEY_SBACK1);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutCutText(x + 10, y, CityName(team), EXPANDED_NAME_ROOM);
    int lastTenWins = 0;
    int lastTenLosses = 0;
    // 2 counts as a win and 1 as a loss. Other values count as neither, so the two numbers can add
    // up to less than ten.
    for (uint8_t game : r.m_lastTen) {
        if (game == 2) ++lastTenWins;
        if (game == 1) ++lastTenLosses;
    }
    // Each x is a right edge measured from the panel's left. The loss columns and the single ones
    // share their values with EXPANDED_HEADINGS (222, 272, 321 and so on), so a column and its
    // heading must be moved together.
    const struct {
        int x;
        CString text;
    } columns[] = {
        {195, IntToText(r.m_wins)},
        {222, IntToText(r.m_losses)},
        {272, PanelWinPctText(r.m_winPct)},
        {299, IntToText(r.m_homeWins)},
        {321, IntToText(r.m_homeLosses)},
        {348, IntToText(r.m_roadWins)},
        {370, IntToText(r.m_roadLosses)},
        {397, IntToText(r.m_extraInningWins)},
        {419, IntToText(r.m_extraInningLosses)},
        {446, IntToText(r.m_oneRunWins)},
        {468, IntToText(r.m_oneRunLosses)},
        {495, IntToText(r.m_winsVsRhp)},
        {517, IntToText(r.m_lossesVsRhp)},
        {544, IntToText(r.m_winsVsLhp)},
        {566, IntToText(r.m_lossesVsLhp)},
        {593, IntToText(lastTenWins)},
        {615, IntToText(lastTenLosses)},
        {655, FloatToText(r.m_teamBatting.m_avg, 3)},
        {695, FloatToText(r.m_teamPitching.m_era, 2)},
        {732, PanelMagicNumberText(r.m_magicNumber)},
    };
    for (const auto& column : columns) RightText(x + column.x, y, column.text, false);
}

void ExpandedPanel(CPanelPass& pass, int s) {
    const CSubLeague& subLeague = g_league->m_subLeagues[s];
    const int x = 25;
    int y = 60;
    if (pass.draw) HeadingText(x + 375, 60, FieldToText(subLeague.m_name, sizeof subLeague.m_name), false);
    bool first = true;
    for (int d = DivisionCount(subLeague) - 1; d >= 0; --d) {
        y += first ? 40 : 30;
        if (pass.draw) HeadingText(x + 375, y - 10, FieldToText(subLeague.m_divisionNames[d], 25), false);
        if (first) {
            if (pass.draw) {
                SelectFontIndex(1);
                SetTextColorIndex(6);
                SetAlign(0);
                PutText(x + 5, y + 15, "Team");
                // A heading wider than its columns is drawn in a narrower cut of the font, a few
                // pixels clear of the one before it.
                constexpr int kHeadingGap = 4;
                int previousRight = EXPANDED_NAME_ROOM;
                SetAlign(2);
                for (const CExpandedHeading& heading : EXPANDED_HEADINGS) {
                    // The room runs from the previous heading's right edge, less the gap: "Home"
                    // gets 321 - 272 - 4 = 45 pixels, and "Total" is measured from the end of the
                    // name column, 222 - 165 - 4 = 53.
                    PutFittedText(x + heading.right, y + 15, heading.text, heading.right - previousRight - kHeadingGap);
                    previousRight = heading.right;
                }
            }
            // Stands outside the draw test so that a search also allows for the heading line;
            // without it, clicks would land 15 pixels off. The first row comes out at 60 + 40 + 15
            // + 21 = 136.
            y += 15;
        }
        first = false;
        ReadDivision(subLeague, d);
        RankStandings(pass.saveRanking);
        for (int i = 0; i < g_standingsTeams.GetSize(); ++i) {
            y += 21;
            ExpandedRow(pass, x, y, *g_standingsTeams.GetItem<CTeam>(i));
        }
        if (pass.hit != 0) return;
        g_standingsTeams.DeleteAll();
    }
}

// Lists the clubs of a subleague that do not lead their division. The division position comes from
// the club's record and is not worked out here, so the choice depends on a ranking saved earlier;
// a position of 0 or 1 leaves the club out.
void WildcardPanel(CPanelPass& pass) {
    for (int s = 0; s < SubLeagueCount(); ++s) {
        const CSubLeague& subLeague = g_league->m_subLeagues[s];
        const int x = 25 + 400 * s;
        if (pass.draw)
            HeadingText(x + 175, 80, FieldToText(subLeague.m_name, sizeof subLeague.m_name) + " Wildcard", false);
        g_standingsTeams.DeleteAll();
        for (int number = subLeague.m_firstTeam; number >= 1 && number <= subLeague.m_lastTeam && number <= 40; ++number) {
            auto* team = new CTeam;
            team->ReadRecord(number);
            if (team->m_record.m_divisionPosition > 1)
                g_standingsTeams.Add(team);
            else
                delete team;
        }
        // Ranks in memory whatever the pass asks for: this list mixes divisions, and saving it
        // would overwrite the division places and games behind in the club records.
        RankStandings(false);
        int y = 110;
        for (int i = 0; i < g_standingsTeams.GetSize(); ++i) {
            y += 21;
            StandardRow(pass, x, y, *g_standingsTeams.GetItem<CTeam>(i));
        }
        if (pass.hit != 0) return;
        g_standingsTeams.DeleteAll();
    }
}

// One row of the bracket: the club with its own series wins; a bye (team 0) is not drawn.
void BracketRow(CPanelPass& pass, int x, int y, int teamNumber, int wins, bool showWins) {
    if (teamNumber == 0) return;
    pass.Test(x, y, x + 180, y + 20, teamNumber);
    if (!pass.draw) return;
    CTeam team;
    team.ReadRecord(teamNumber);
    BlitSurface(g_sback1Surface, x, y, 180, 20, KEY_SBACK1);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutCutText(x + 10, y, CityName(team), EXPANDED_NAME_ROOM);
    if (showWins) PutText(x + 150, y, IntToText(wins));
}

// Draws one column per round, 190 pixels apart. Series s of round r pairs the club in
// m_bracket[s][r] with the one in m_bracket[s][4 + r], and m_seriesWins is laid out the same way.
void BracketPanel(CPanelPass& pass) {
    CLeague& league = *g_league;
    int x = 20;
    int y = 150;
    int gap = 0;
    // The second clubs start at column 4, so a fifth round would read the first round's opponents
    // as its own first clubs.
    const int rounds = league.m_playoffRound > 4 ? 4 : league.m_playoffRound;
    for (int r = 0; r < rounds; ++r) {
        if (pass.draw) {
            SelectFontIndex(5);
            SetTextColorIndex(12);
            SetAlign(6);
            if (r < 3) PutShadowText(x + 90, 70, FieldToText(league.m_roundNames[r], sizeof league.m_roundNames[r]));
            PutShadowText(x + 90, 100, "(Best of " + IntToText(league.SeriesLength(r + 1)) + ")");
        }
        for (int s = 0; s < 4; ++s) {
            int a = league.m_bracket[s][r];
            // An empty series leaves no gap, because y moves on only after a series that was laid
            // out.
            if (a == 0) continue;
            int b = league.m_bracket[s][4 + r];
            int winsA = league.m_seriesWins[s][r];
            int winsB = league.m_seriesWins[s][4 + r];
            // The club that comes from this row's earlier series stays on top.
            if (r > 0 && a != league.m_bracket[s][r - 1] && a != league.m_bracket[s][4 + r - 1] && b != 0) {
                // Wins move with their clubs. If 12 met 5 in this slot last round and the series
                // is now stored as 30 against 5, then 5 goes on top.
                std::swap(a, b);
                std::swap(winsA, winsB);
            }
            // A bye shows its club without a win count; the opponent's row stays blank but still
            // takes its space.
            const bool bye = b == 0;
            BracketRow(pass, x, y, a, winsA, !bye);
            // The spacing widens with the round: rows stand at 150 and 185 in the first, 168 and
            // 273 in the second, 203 and 343 in the third.
            const int yB = y + 35 * r + gap + 35;
            BracketRow(pass, x, yB, b, winsB, true);
            y = yB + 35 * r + 35;
        }
        x += 190;
        y = r == 0 ? 168 : 20 * r + 183;
        gap = 35;
        if (league.m_postseasonState && r + 1 == league.m_playoffRounds && league.m_championTeam > 0) {
            // x has already moved on, so the champion stands one column right of the final. After
            // three rounds that is x = 590 and top = 275, between the final's rows at 203 and 343.
            const int top = 70 * r + 135;
            pass.Test(x, top, x + 180, top + 20, league.m_championTeam);
            if (pass.draw) {
                CTeam champion;
                champion.ReadRecord(league.m_championTeam);
                BlitSurface(g_sback1Surface, x, top, 180, 20, KEY_SBACK1);
                SelectFontIndex(6);
                SetTextColorIndex(6);
                SetAlign(6);
                PutText(x + 90, top, NicknameOrCity(champion));
            }
        }
    }
}

void WalkPanel(int view, CPanelPass& pass) {
    g_standingsTeams.DeleteAll();
    switch (view) {
        case VIEW_EXPANDED_FIRST:
        case VIEW_EXPANDED_SECOND:
            // Asking for the second subleague in a league that has one shows the first instead of
            // reading an unused entry.
            ExpandedPanel(pass, view == VIEW_EXPANDED_SECOND && SubLeagueCount() == 2 ? 1 : 0);
            break;
        case VIEW_WILDCARD:
            WildcardPanel(pass);
            break;
        default:
            if (g_league->m_inPostseason)
                BracketPanel(pass);
            else
                StandardPanel(pass);
            break;
    }
}

}  // namespace

CString PanelMagicNumberText(int magic) {
    // Must come before the other tests, or the marker would be printed as a number: 1000 gives
    // "-", 0 gives "*", 12 gives "12".
    if (magic == NO_MAGIC_NUMBER) return "-";
    if (magic < 1) return "*";
    return IntToText(magic);
}

void DrawStandingsPanel(int view, bool saveRanking) {
    CPanelPass pass{true, saveRanking};
    WalkPanel(view, pass);
}

int StandingsTeamAt(int view, int x, int y) {
    // Saving is off so that a mere click never writes club records.
    CPanelPass pass{false, false};
    pass.x = x;
    pass.y = y;
    WalkPanel(view, pass);
    // A hit ends the walk with the hit club's division still read; nothing needs it after.
    g_standingsTeams.DeleteAll();
    return pass.hit;
}
