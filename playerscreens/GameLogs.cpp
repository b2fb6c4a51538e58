#include "playerscreens/GameLogs.h"

#include <cstdio>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Paths.h"

namespace {

CString TwoDigits(int value) {
    const CString text = IntToText(value);
    return text.GetLength() == 1 ? "0" + text : text;
}

// A number in two places at least: one blank in front of a single digit.
CString Width2(int value) {
    const CString text = IntToText(value);
    return text.GetLength() == 1 ? " " + text : text;
}

// "3  MM/DD/YYYY ABC  ": the start of every game line. The entries keep no year: every game
// is dated in the league's current year. The opponent is read from Teams.dat for each entry.
CString GameLineStart(int month, int day, int opponent) {
    CTeam team;
    team.ReadRecord(opponent);
    CString abbreviation = FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation);
    PadRight(abbreviation, 3);
    return "3  " + TwoDigits(month) + "/" + TwoDigits(day) + "/" + IntToText(g_league->m_year) + " " + abbreviation +
           "  ";
}

CString BattingLine(const CGameLogBatting& game) {
    CString line = GameLineStart(game.m_month, game.m_day, game.m_opponent);
    for (int value : {game.m_order, game.m_atBats, game.m_runs, game.m_hits, game.m_rbi, game.m_walks,
                      game.m_strikeouts, game.m_homeRuns})
        line += IntToText(value) + "  ";
    if (game.m_playerOfGame) line += " *";
    return line;
}

const char* const DECISIONS[4] = {"      ", " WIN  ", "LOSS  ", "SAVE  "};

CString PitchingLine(const CGameLogPitching& game) {
    CString line = GameLineStart(game.m_month, game.m_day, game.m_opponent);
    line += game.m_started ? "YES  " : " NO  ";
    CString innings = IntToText(game.m_innings);
    if (game.m_inningsThirds > 0) innings += "." + IntToText(game.m_inningsThirds);
    line += PadLeft(innings, 3) + " ";
    for (int value : {game.m_hits, game.m_runs, game.m_earnedRuns, game.m_walks}) line += Width2(value) + " ";
    line += Width2(game.m_strikeouts) + "  ";
    line += DECISIONS[game.m_decision <= 3 ? game.m_decision : 0];
    if (game.m_playerOfGame) line += "*";
    return line;
}

// Title, empty line and heading; the lines; empty line, legend, empty line.
template <class Entry>
bool WriteGameLog(const CPlayer& player, const char* kind, const char* heading, const Entry* entries, int count,
                  CString (*lineOf)(const Entry&)) {
    FILE* file = OpenTextFile(LeagueFilePath(PLAYER_GAME_LOG_FILE), "wt");
    if (!file) return false;
    CString text = CString("6  Game-by-Game ") + kind + " of " + player.FirstName() + " " + player.LastName() +
                   " :\n\n" + heading + "\n";
    for (int i = 0; i < count; ++i) text += lineOf(entries[i]) + "\n";
    text += "\n  * = Player of the Game\n\n";
    const bool written = std::fwrite(text.c_str(), 1, static_cast<size_t>(text.GetLength()), file) ==
                         static_cast<size_t>(text.GetLength());
    return std::fclose(file) == 0 && written;
}

}  // namespace

// The counts come through the player's own readers, which keep them within the logs' tables
// whatever players.dat holds.
bool WriteBattingGameLog(const CPlayer& player) {
    return WriteGameLog(player, "batting", "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG", player.m_batGameLog,
                        player.BattingGameLogCount(), &BattingLine);
}

bool WritePitchingGameLog(const CPlayer& player) {
    return WriteGameLog(player, "pitching", "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG", player.m_pitGameLog,
                        player.PitchingGameLogCount(), &PitchingLine);
}
