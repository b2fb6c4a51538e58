// The season records of the pitchers of a finished game: games, starts, wins, losses, saves.
#include "game/Game.h"
#include "game/GameCounts.h"
#include "gamestats/RecordChecks.h"
#include "model/Team.h"

namespace {

enum Decision { EVERY_PITCHER, WINNER, LOSER, SAVER };

struct CDecisionCheck {
    Decision m_for;
    int (*m_count)(const CPlayer& player);
    CRecordCheck m_check;
};

constexpr const char* kSeason = " sets a new season ";

int Games(const CPlayer& p) { return p.m_pitSeason.m_games; }
int Starts(const CPlayer& p) { return p.m_pitSeason.m_gamesStarted; }
int Wins(const CPlayer& p) { return p.m_pitSeason.m_wins; }
int Losses(const CPlayer& p) { return p.m_pitSeason.m_losses; }
int Saves(const CPlayer& p) { return p.m_pitSeason.m_saves; }

// clang-format off
// The rookie wins wording follows the sub-league's abbreviation without a blank.
constexpr CDecisionCheck kDecisionChecks[] = {
    {EVERY_PITCHER, Games, {22, 22, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Games with ",
     " sets a new season Team-Record for Games with ", false}},
    {EVERY_PITCHER, Starts, {NO_RECORD_ENTRY, 21, false, ROOKIE_NOT_NEEDED, 11, kSeason,
     "-Record for Games Started with ", nullptr, false}},
    {WINNER, Wins, {23, 23, false, ROOKIE_NOT_NEEDED, 6, kSeason, "-Record for Wins with ",
     " sets a new season Team-Record for Wins with ", false}},
    {WINNER, Wins, {NO_RECORD_ENTRY, 24, false, ROOKIE_PITCHER, 11, kSeason, "Rookie-Record for Wins with ", nullptr,
     false}},
    {LOSER, Losses, {27, 27, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Losses with ",
     " sets a new season Team-Record for Losses with ", false}},
    {SAVER, Saves, {25, 25, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Saves with ",
     " sets a new season Team-Record for Saves with ", false}},
    {SAVER, Saves, {NO_RECORD_ENTRY, 26, false, ROOKIE_PITCHER, 11, kSeason, " Rookie-Record for Saves with ", nullptr,
     false}},
};
// clang-format on

}  // namespace

// Runs after postseason games too, on the season counters, which they leave as they were; never
// in a game that does not count (an exhibition, or any game of the all-star day).
void CGame::CreditDecisions() {
    if (!GameCounts(*this)) return;
    for (int side = 0; side < 2; ++side) {
        CTeam& club = *Team(side);
        for (int i = 0; i < m_pitchersUsed[side].GetSize(); ++i) {
            CPlayer& pitcher = *static_cast<CPlayer*>(m_pitchersUsed[side].GetAt(i));
            const CPlayer* const decided[] = {&pitcher, m_winningPitcher, m_losingPitcher, m_savePitcher};
            CRecordTakerOnce taker(pitcher, club);
            for (const CDecisionCheck& c : kDecisionChecks)
                if (decided[c.m_for] == &pitcher)
                    CheckPlayerRecord(pitcher, club, c.m_count(pitcher), c.m_check, taker);
        }
    }
}
