/*
 * Builds one-line records of pitching and batting feats and appends such lines to text files in
 * the news folder. Building and writing are separate: a line function returns the text, and an
 * Append function writes the text it is given without formatting it. Game lines take their date
 * from g_league, so they must be built while the league still stands at the day of the game;
 * season lines take the year as an argument.
 */
#include "season/HistoryLists.h"

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/TeamNews.h"

namespace {

// The one writer behind all seven lists: a plain line, no dated heading.
void AppendHistoryListLine(const char* fileName, const char* line) { AppendNewsLine(fileName, line); }

// "1 " + month/day/year + ", " of the league's current date.
CString DatePrefix() {
    return "1 " + IntToText(g_league->m_month) + "/" + IntToText(g_league->m_dayOfMonth) + "/" +
           IntToText(g_league->m_year) + ", ";
}

// Names from another copy's exchange file or an editor stay within their line.
CString NameAndClub(const CPlayer& player, const char* club) {
    // Each part passes through StripLinkMark on its own; the brackets and the comma are added
    // afterwards.
    return StripLinkMark(PlayerFullName(player)) + " (" + StripLinkMark(club) + "), ";
}

}  // namespace

void CLeague::AppendLeagueHistory(const char* line) { AppendHistoryListLine("news\\lhistory.txt", line); }
void AppendNoHitterHistory(const char* line) { AppendHistoryListLine("news\\lnohit.txt", line); }
void AppendThreeHomerGameHistory(const char* line) { AppendHistoryListLine("news\\l3hr.txt", line); }
void AppendSixHitGameHistory(const char* line) { AppendHistoryListLine("news\\l6h.txt", line); }
void AppendFifteenStrikeoutGameHistory(const char* line) { AppendHistoryListLine("news\\l15k.txt", line); }
void AppendFiftyHomerSeasonHistory(const char* line) { AppendHistoryListLine("news\\l50hr.txt", line); }
void AppendTwentyWinSeasonHistory(const char* line) { AppendHistoryListLine("news\\l20w.txt", line); }

CString NoHitterHistoryLine(const CPlayer& pitcher, const char* abbreviation) {
    // Reads the single-game line, so it must be called before that line is reset or filled by
    // another game.
    const CPitchingLine& game = pitcher.m_pitGame;
    return DatePrefix() + NameAndClub(pitcher, abbreviation) + IntToText(game.m_strikeouts) + " K, " +
           IntToText(game.m_walks) + " BB";
}

CString ThreeHomerGameHistoryLine(const CPlayer& batter, const char* abbreviation) {
    // The number of homeruns is not checked: a game with 2 would be written just the same.
    const CBattingLine& game = batter.m_batGame;
    return DatePrefix() + IntToText(game.m_homeRuns) + " HR, " + NameAndClub(batter, abbreviation) +
           IntToText(game.m_rbi) + " RBI";
}

CString SixHitGameHistoryLine(const CPlayer& batter, const char* abbreviation) {
    // With 6 hits in 7 at-bats, 1 homerun and 4 RBI, the date is followed by "6 H in 7 AB, Name
    // (ABC), 1 HR, 4 RBI".
    const CBattingLine& game = batter.m_batGame;
    return DatePrefix() + IntToText(game.m_hits) + " H in " + IntToText(game.m_atBats) + " AB, " +
           NameAndClub(batter, abbreviation) + IntToText(game.m_homeRuns) + " HR, " + IntToText(game.m_rbi) + " RBI";
}

CString FifteenStrikeoutGameHistoryLine(const CPlayer& pitcher, const char* abbreviation) {
    const CPitchingLine& game = pitcher.m_pitGame;
    // Innings are written as whole innings, a point and the thirds: 8 innings and 2 thirds give
    // 8.2 IP, which is not a decimal fraction.
    return DatePrefix() + IntToText(game.m_strikeouts) + " Ks, " + NameAndClub(pitcher, abbreviation) +
           IntToText(game.m_inningsPitched) + "." + IntToText(game.m_inningsThirds) + " IP, " + IntToText(game.m_hits) +
           " HA, " + IntToText(game.m_earnedRuns) + " ER, " + IntToText(game.m_walks) + " BB";
}

CString FiftyHomerSeasonHistoryLine(const CPlayer& batter, int year, const char* teamName) {
    // The season totals must still be those of the given year: the year is only printed, not used
    // to pick them.
    const CBattingTotals& season = batter.m_batSeason;
    return "1 " + IntToText(year) + ", " + NameAndClub(batter, teamName) + IntToText(season.m_homeRuns) +
           " Homeruns, " + IntToText(season.m_rbi) + " RBI, " + FloatToText(season.m_avg, 3) + " AVG";
}

CString TwentyWinSeasonHistoryLine(const CPlayer& pitcher, int year, const char* teamName) {
    const CPitchingTotals& season = pitcher.m_pitSeason;
    return "1 " + IntToText(year) + ", " + NameAndClub(pitcher, teamName) + IntToText(season.m_wins) + " Wins, " +
           IntToText(season.m_losses) + " Losses, " + FloatToText(season.m_era, 2) + " ERA";
}
