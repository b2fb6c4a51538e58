// The record book after an imported game: each batter's and each pitcher's season, rookie and
// single-game records, from his season totals (which already hold the game) and his box line.
#include <initializer_list>
#include <memory>
#include <span>

#include "gameimport/ImportedClubs.h"
#include "gameimport/ImportedGameChecks.h"
#include "gamestats/BattingRecords.h"
#include "gamestats/PitchingRecords.h"
#include "gamestats/RecordChecks.h"
#include "records/RecordBook.h"

namespace {

// A record check of the imported game: looked at only when the game added to its statistic
// (and, for at-bats and hits in a game, only in games of its length).
struct CImportedRecordRow {
    int (*m_gate)(const CPlayer& player);   // his count of this game
    int (*m_value)(const CPlayer& player);  // what is held against the book
    InningsRule m_innings;
    CRecordCheck m_check;
};

using batting_records::kSeason;
using batting_records::kSingleGame;

// The batting record an imported game checks besides those the plays check (BattingRecords.h),
// after them.
// clang-format off
constexpr CImportedRecordRow kStreakRecords[] = {
    // The streak after the game, looked at after a game with a hit.
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_hitStreak); },
     ANY_INNING, {6, 6, false, ROOKIE_NOT_NEEDED, 6, kSeason, "-Record for Hitting Streak with ",
     " sets a new season Team-Record for Hitting Streak with ", false, 0, NO_RECORD_ENTRY, " games !!!"}},
};

// The pitching records an imported game checks besides those the plays check (PitchingRecords.h),
// after them: those the end of a game settles.
constexpr CImportedRecordRow kGameEndPitchingRecords[] = {
    {[](const CPlayer& p) { return int(p.m_pitGame.m_games); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_games); },
     ANY_INNING, {22, 22, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Games with ",
     " sets a new season Team-Record for Games with ", false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_gamesStarted); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_gamesStarted); },
     ANY_INNING, {NO_RECORD_ENTRY, 21, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Games Started with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_wins); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_wins); },
     ANY_INNING, {23, 23, false, ROOKIE_NOT_NEEDED, 6, kSeason, "-Record for Wins with ",
     " sets a new season Team-Record for Wins with ", false}},
    // The rookie wins wording follows the sub-league's abbreviation without a blank.
    {[](const CPlayer& p) { return int(p.m_pitGame.m_wins); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_wins); },
     ANY_INNING, {NO_RECORD_ENTRY, 24, false, ROOKIE_PITCHER, 11, kSeason, "Rookie-Record for Wins with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_losses); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_losses); },
     ANY_INNING, {27, 27, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Losses with ",
     " sets a new season Team-Record for Losses with ", false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_saves); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_saves); },
     ANY_INNING, {25, 25, false, ROOKIE_NOT_NEEDED, 11, kSeason, "-Record for Saves with ",
     " sets a new season Team-Record for Saves with ", false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_saves); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_saves); },
     ANY_INNING, {NO_RECORD_ENTRY, 26, false, ROOKIE_PITCHER, 11, kSeason, " Rookie-Record for Saves with ", nullptr, false}},
};
// clang-format on

// Announcements go to the league's and the club's news only: an imported game has no notes.
class CImportedRecordNews : public CRecordNews {
public:
    void Announce(CTeam& club, const CRecordCheck&, const char* leagueText, const char* teamText) override {
        PostRecordNews(club, leagueText, teamText);
    }
};

bool PlayedInnings(InningsRule rule, int innings) {
    if (rule == NINE_INNINGS) return innings <= 9;
    if (rule == EXTRA_INNINGS) return innings > 9;
    return true;
}

bool Checked(int gameCount, InningsRule rule, int innings) { return gameCount > 0 && PlayedInnings(rule, innings); }

// Rows the plays check, each opened by the game's count of the statistic its change adds to.
struct CPlayRecords {
    std::span<const CRecordCheckRow> m_rows;
    int (*const* m_gameCounts)(const CPlayer& player);
};

// Reads the book, runs the rows for every box line (first those the plays check) and writes the
// book and both clubs back, whatever changed.
void CheckImportedRecords(std::initializer_list<CPlayRecords> playRecords, std::span<const CImportedRecordRow> rows,
                          int innings, int awayTeam, int homeTeam) {
    CImportedClubs clubs(awayTeam, homeTeam);
    auto book = std::make_unique<CRecordBook>();
    book->ReadFile();
    CImportedRecordNews news;
    clubs.ForEachBoxLine([&](const CBoxLineRecord&, CPlayer& player, CTeam& club, CTeam&) {
        CRecordTakerOnce taker(player, club);
        for (const CPlayRecords& played : playRecords)
            for (const CRecordCheckRow& row : played.m_rows)
                if (Checked(played.m_gameCounts[row.m_gate](player), row.m_innings, innings))
                    CheckRecord(*book, player, club, row.m_count(player), row.m_check, news, taker);
        for (const CImportedRecordRow& row : rows)
            if (Checked(row.m_gate(player), row.m_innings, innings))
                CheckRecord(*book, player, club, row.m_value(player), row.m_check, news, taker);
    });
    clubs.WriteBack();
    book->WriteFile();
}

}  // namespace

void CheckImportedBattingRecords(CGameResultBlock result, int awayTeam, int homeTeam) {
    CheckImportedRecords({{kBattingRecordRows, kBattingGameCounts}, {kRunnerRecordRows, kRunnerGameCounts}},
                         kStreakRecords, result.m_innings, awayTeam, homeTeam);
}

void CheckImportedPitchingRecords(CGameResultBlock result, int awayTeam, int homeTeam) {
    CheckImportedRecords({{kPitchingRecordRows, kPitchingGameCounts}}, kGameEndPitchingRecords, result.m_innings, awayTeam, homeTeam);
    EmptyImportBoxLines();
}
