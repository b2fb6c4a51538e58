#include "season/AllStarTeams.h"

#include <algorithm>
#include <initializer_list>

#include "core/Helpers.h"
#include "core/SimulationState.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "model/ClubNames.h"
#include "core/UserDialogs.h"

namespace {

constexpr int ALL_STAR_ROSTER = 25;
constexpr int INJURED = 5;  // player status

// One selection pass: the roles (pitchers) or positions (everyone else) it takes, and how many.
struct CAllStarPass {
    bool byRole;
    std::initializer_list<int> codes;
    int quota;
};
const CAllStarPass kPasses[] = {
    {true, {1}, 5},  {true, {2}, 5},  {true, {3}, 2},  {false, {2}, 2}, {false, {3}, 1},
    {false, {4}, 1}, {false, {5}, 1}, {false, {6}, 1}, {false, {7}, 1}, {false, {8}, 1},
    {false, {9}, 1}, {false, {3}, 1}, {false, {7, 8, 9, 10}, 2},      {false, {4, 5, 6}, 1},
};

bool Matches(const CAllStarPass& pass, const CPlayer& player) {
    const int code = pass.byRole ? player.m_role : player.m_position;
    return std::find(pass.codes.begin(), pass.codes.end(), code) != pass.codes.end();
}

double ScoringEra(double era) { return era == 0.0 ? 0.1 : era; }

// The selection score from the season so far; a pitcher without a role, or below his role's
// innings, keeps the score he last received.
void ScorePlayer(CPlayer& player, int clubGames) {
    const CBattingTotals& batting = player.m_batSeason;
    const CPitchingTotals& pitching = player.m_pitSeason;
    if (!player.m_isPitcher) {
        player.m_awardScore = (batting.m_hits + batting.m_homeRuns + batting.m_rbi) * (batting.m_avg + batting.m_slg) * 1.3;
        return;
    }
    const double base = 4 / ScoringEra(pitching.m_era) * 40;
    const int reliefInnings = pitching.m_inningsPitched - pitching.m_starterInnings;
    if (player.m_role == 1 && pitching.m_inningsPitched >= clubGames)
        player.m_awardScore = base + 20 * pitching.m_wins - 5 * pitching.m_losses + 5 * pitching.m_shutouts;
    else if (player.m_role == 2 && reliefInnings >= 0.33 * clubGames)
        player.m_awardScore = base + 5 * pitching.m_wins - 5 * pitching.m_losses;
    else if (player.m_role == 3 && reliefInnings >= 0.33 * clubGames)
        player.m_awardScore = base + 20 * pitching.m_saves - 5 * pitching.m_losses;
}

// The organisation players of the sub-league's clubs who are not injured, each marked with his
// own club's number (CPlayer::m_scratchScore) and scored.
void GatherCandidates(const CSubLeague& entry, CPlayerArray& candidates) {
    const int last = std::min<int>(entry.m_lastTeam, MAX_TEAMS);
    for (int t = std::max<int>(entry.m_firstTeam, 1); t <= last; ++t) {
        CTeam club;
        club.ReadRecord(t);
        club.BuildOrganisationList();
        for (int i = 0; i < club.m_players.GetSize(); ++i) {
            CPlayer* player = club.m_players.GetItem<CPlayer>(i);
            player->m_scratchScore = t;
            ScorePlayer(*player, club.m_record.m_gamesPlayed);
            if (player->m_status != INJURED) candidates.Add(player);
            player->m_unsigned = 0;
        }
    }
}

void SelectPlayers(CTeam& club, const CPlayerArray& candidates) {
    for (const CAllStarPass& pass : kPasses) {
        int taken = 0;
        for (int i = 0; i < candidates.GetSize() && taken < pass.quota; ++i) {
            const CPlayer* player = candidates.GetItem<CPlayer>(i);
            if (!Matches(pass, *player) || !IsOutsideOrganisation(club, player->m_playerId)) continue;
            if (club.AddPlayer(player->m_playerId)) ++taken;
        }
    }
}

void AnnounceSelections(const CTeam& club, const CString& abbreviation) {
    CLeague& league = *g_league;
    league.AppendLeagueNews("6  These players were selected for the " + abbreviation + " QUAV-Allstar Team :");
    for (int slot = 0; slot < ALL_STAR_ROSTER; ++slot) {
        CPlayer* player = FindPlayer(club.m_record.m_rosterSlots[slot]);
        if (!player) continue;
        const CString name = PositionAbbrev(player->m_position) + " " + PlayerFullName(*player);
        const int ownClub = player->m_scratchScore;
        league.AppendLeagueNews("1     " + name + " from " + GetTeamName(ownClub));
        CTeam own;
        own.ReadRecord(ownClub);
        own.AppendTeamNews("1     " + name + " will play in the QUAV-Allstar game !");
        own.WriteRecord(ownClub);
        player->m_scratchScore = 0;
    }
    league.AppendLeagueNews("");
}

void BuildAllStarClub(int subLeague) {
    CLeague& league = *g_league;
    const CSubLeague& entry = league.m_subLeagues[subLeague];
    const CString abbreviation = FieldToText(entry.m_abbreviation, sizeof entry.m_abbreviation);
    const int number = std::clamp<int>(league.m_teamCount, 0, MAX_TEAMS) + subLeague + 1;

    CTeam club;
    CTeamRecord& record = club.m_record;
    TextToField(abbreviation + " Allstars", record.m_name, sizeof record.m_name);
    TextToField(abbreviation, record.m_abbreviation, sizeof record.m_abbreviation);
    // A park of the sub-league's clubs, never the last one's.
    record.m_homePark = static_cast<uint8_t>(entry.m_firstTeam + RandomRange(entry.m_lastTeam - entry.m_firstTeam) - 1);
    record.m_useDh = entry.m_designatedHitter;
    record.m_nextStarter = 1;
    record.m_teamNumber = static_cast<uint8_t>(number);
    record.m_subLeague = static_cast<uint8_t>(subLeague);

    CPlayerArray candidates;
    GatherCandidates(entry, candidates);
    g_sortDescending = 1;
    candidates.Sort(CmpPlayerAwardScore);
    SelectPlayers(club, candidates);
    AnnounceSelections(club, abbreviation);
    club.RunComputerManager();
    club.WriteRecord(number);
    candidates.RemoveAll();
}

}  // namespace

bool IsOutsideOrganisation(const CTeam& club, int playerId) {
    const uint16_t* first = club.m_record.m_rosterSlots + ORGANISATION_SLOTS.m_first;
    const uint16_t* last = first + ORGANISATION_SLOTS.m_count;
    return std::find(first, last, playerId) == last;
}

void CLeague::PlayAllStarGame() {
    // Only a league of two sub-leagues has all-star clubs: with one, the second club would have
    // no players and a park drawn from an empty range.
    if (m_subLeagueCount != 2) return;
    UserDialogs().ShowWaitBox("PREPARING ALLSTAR GAME");
    // Inside a run of days every player is written once at the run's end, as after its games:
    // two writes of the whole file here would only be written over.
    if (!g_simulating) WritePlayers(g_players);
    BuildAllStarClub(0);
    BuildAllStarClub(1);
    if (!g_simulating) WritePlayers(g_players);
}
