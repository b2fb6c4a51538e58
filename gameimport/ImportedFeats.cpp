// The news of an imported game: each player's feats, milestones and history lines as after a
// game played here, his complete game, his hitting streak and his injury.
#include <algorithm>

#include "core/Helpers.h"
#include "gameimport/ImportedClubs.h"
#include "gameimport/ImportedGameChecks.h"
#include "gamestats/GameFeats.h"
#include "gamestats/Injuries.h"
#include "gamestats/RecordChecks.h"
#include "model/League.h"

namespace {

constexpr const char* kNewsPrefix = "1    ";
constexpr int kInjuryPlayKinds = 8;

// The streak after the game: at his career best, told from 20 games on; below it, from 16; in
// the league news from 30 either way.
void ReportHittingStreak(const CPlayer& player, CTeam& club) {
    const int streak = player.m_hitStreak;
    const CString name = NewsName(player);
    if (player.m_hitStreakCareerBest == streak) {
        if (streak > 19)
            club.AppendTeamNews(kNewsPrefix + name + " extends his hitting streak to a career high " +
                                IntToText(player.m_hitStreakCareerBest) + " games !");
    } else if (streak > 15) {
        club.AppendTeamNews(kNewsPrefix + name + " extends his hitting streak to " + IntToText(streak) + " games !");
    }
    if (streak > 29)
        g_league->AppendLeagueNews(kNewsPrefix + ClubAbbreviation(club) + ": " + name +
                                   " extends his hitting streak to " + IntToText(streak) + " games !");
}

}  // namespace

void ReportImportedGameFeats(CGameResultBlock result, int awayTeam, int homeTeam) {
    CImportedClubs clubs(awayTeam, homeTeam);
    clubs.ForEachBoxLine([&](const CBoxLineRecord& line, CPlayer& player, CTeam& club, CTeam& opponent) {
        ReportPlayerFeats(player, club, opponent, true);
        // Only a game of exactly nine innings that he pitched through; the file holds no
        // fielding line of the game, so no error behind him can be seen.
        if (result.m_innings == 9 && player.m_pitGame.m_inningsPitched == 9)
            ReportCompleteGameFeat(player, club, opponent, 0);
        if (player.m_batGame.m_hits > 0) ReportHittingStreak(player, club);
        if (line.m_injured)
            WriteInjuryReport(player, club, int(std::min<uint32_t>(line.m_injuryPlayKind, kInjuryPlayKinds)));
    });
    clubs.WriteBack();
}
