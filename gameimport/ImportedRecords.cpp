// The record book after an imported game: each batter's and each pitcher's season, rookie and
// single-game records, from his season totals (which already hold the game) and his box line.
#include <memory>
#include <span>

#include "gameimport/ImportedClubs.h"
#include "gameimport/ImportedGameChecks.h"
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

constexpr const char* kSeason = " sets a new season ";
constexpr const char* kSingleGame = " sets a new single game ";
constexpr const char* kExtraInningGame = " sets a new single Extra-Inning Game ";

// clang-format off
constexpr CImportedRecordRow kBattingRecords[] = {
    {[](const CPlayer& p) { return int(p.m_batGame.m_atBats); }, [](const CPlayer& p) { return int(p.m_batSeason.m_atBats); },
     ANY_INNING, {2, 2, false, ROOKIE_NOT_NEEDED, 30, kSeason, "-Record for At-Bats with ",
     " sets a new season Team-Record for At-Bats with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_batSeason.m_hits); },
     ANY_INNING, {4, 4, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for Hits with ",
     " sets a new season Team-Record for Hits with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_batSeason.m_hits); },
     ANY_INNING, {NO_RECORD_ENTRY, 5, false, ROOKIE_BATTER, 10, kSeason, " Rookie-Record for Hits with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_doubles); }, [](const CPlayer& p) { return int(p.m_batSeason.m_doubles); },
     ANY_INNING, {8, 8, false, ROOKIE_NOT_NEEDED, 5, kSeason, "-Record for Doubles with ",
     " sets a new season Team-Record for Doubles with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_triples); }, [](const CPlayer& p) { return int(p.m_batSeason.m_triples); },
     ANY_INNING, {10, 10, false, ROOKIE_NOT_NEEDED, 3, kSeason, "-Record for Triples with ",
     " sets a new season Team-Record for Triples with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_homeRuns); }, [](const CPlayer& p) { return int(p.m_batSeason.m_homeRuns); },
     ANY_INNING, {12, 12, false, ROOKIE_NOT_NEEDED, 5, kSeason, "-Record for Homeruns with ",
     " sets a new season Team-Record for Homeruns with ", false}},
    // The league's rookie mark is compared only from the fifth home run on.
    {[](const CPlayer& p) { return int(p.m_batGame.m_homeRuns); }, [](const CPlayer& p) { return int(p.m_batSeason.m_homeRuns); },
     ANY_INNING, {13, 13, false, ROOKIE_BATTER, 5, kSeason, " Rookie-Record for Homeruns with ",
     " sets a new season Team Rookie-Record for Homeruns with ", false, 5}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_walks); }, [](const CPlayer& p) { return int(p.m_batSeason.m_walks); },
     ANY_INNING, {18, 18, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for Bases on Balls with ",
     " sets a new season Team-Record for Bases on Balls with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_strikeouts); }, [](const CPlayer& p) { return int(p.m_batSeason.m_strikeouts); },
     ANY_INNING, {19, 19, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for Strikeouts with ",
     " sets a new season Team-Record for Strikeouts with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_rbi); }, [](const CPlayer& p) { return int(p.m_batSeason.m_rbi); },
     ANY_INNING, {16, 16, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for RBI with ",
     " sets a new season Team-Record for RBI with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_rbi); }, [](const CPlayer& p) { return int(p.m_batSeason.m_rbi); },
     ANY_INNING, {NO_RECORD_ENTRY, 17, false, ROOKIE_BATTER, 10, kSeason, " Rookie-Record for RBI with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_atBats); }, [](const CPlayer& p) { return int(p.m_batGame.m_atBats); },
     NINE_INNINGS, {NO_RECORD_ENTRY, 36, true, ROOKIE_NOT_NEEDED, 6, kSingleGame, "-Record for At-Bats with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_atBats); }, [](const CPlayer& p) { return int(p.m_batGame.m_atBats); },
     EXTRA_INNINGS, {NO_RECORD_ENTRY, 35, true, ROOKIE_NOT_NEEDED, 6, kExtraInningGame, "-Record for At-Bats with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_batGame.m_hits); },
     NINE_INNINGS, {NO_RECORD_ENTRY, 39, true, ROOKIE_NOT_NEEDED, 4, kSingleGame, "-Record for Hits with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_batGame.m_hits); },
     EXTRA_INNINGS, {NO_RECORD_ENTRY, 38, true, ROOKIE_NOT_NEEDED, 4, kExtraInningGame, "-Record for Hits with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_doubles); }, [](const CPlayer& p) { return int(p.m_batGame.m_doubles); },
     ANY_INNING, {NO_RECORD_ENTRY, 40, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Doubles with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_triples); }, [](const CPlayer& p) { return int(p.m_batGame.m_triples); },
     ANY_INNING, {NO_RECORD_ENTRY, 41, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Triples with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_homeRuns); }, [](const CPlayer& p) { return int(p.m_batGame.m_homeRuns); },
     ANY_INNING, {NO_RECORD_ENTRY, 42, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Homeruns with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_walks); }, [](const CPlayer& p) { return int(p.m_batGame.m_walks); },
     ANY_INNING, {NO_RECORD_ENTRY, 43, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Bases on Balls with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_strikeouts); }, [](const CPlayer& p) { return int(p.m_batGame.m_strikeouts); },
     ANY_INNING, {NO_RECORD_ENTRY, 44, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Strikeouts with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_rbi); }, [](const CPlayer& p) { return int(p.m_batGame.m_rbi); },
     ANY_INNING, {NO_RECORD_ENTRY, 45, true, ROOKIE_NOT_NEEDED, 3, kSingleGame, "-Record for RBI with ", nullptr, false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_stolenBases); }, [](const CPlayer& p) { return int(p.m_batSeason.m_stolenBases); },
     ANY_INNING, {20, 20, false, ROOKIE_NOT_NEEDED, 5, kSeason, "-Record for Stolen Bases with ",
     " sets a new season Team-Record for Stolen Bases with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_runs); }, [](const CPlayer& p) { return int(p.m_batSeason.m_runs); },
     ANY_INNING, {3, 3, false, ROOKIE_NOT_NEEDED, 3, kSeason, "-Record for Runs with ",
     " sets a new season Team-Record for Runs with ", false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_stolenBases); }, [](const CPlayer& p) { return int(p.m_batGame.m_stolenBases); },
     ANY_INNING, {NO_RECORD_ENTRY, 46, true, ROOKIE_NOT_NEEDED, 2, kSingleGame, "-Record for Stolen Bases with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_batGame.m_runs); }, [](const CPlayer& p) { return int(p.m_batGame.m_runs); },
     ANY_INNING, {NO_RECORD_ENTRY, 37, true, ROOKIE_NOT_NEEDED, 3, kSingleGame, "-Record for Runs with ", nullptr, false}},
    // The streak after the game, looked at after a game with a hit.
    {[](const CPlayer& p) { return int(p.m_batGame.m_hits); }, [](const CPlayer& p) { return int(p.m_hitStreak); },
     ANY_INNING, {6, 6, false, ROOKIE_NOT_NEEDED, 6, kSeason, "-Record for Hitting Streak with ",
     " sets a new season Team-Record for Hitting Streak with ", false, 0, NO_RECORD_ENTRY, " games !!!"}},
};

constexpr CImportedRecordRow kPitchingRecords[] = {
    {[](const CPlayer& p) { return int(p.m_pitGame.m_walks); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_walks); },
     ANY_INNING, {30, 30, false, ROOKIE_NOT_NEEDED, 20, kSeason, "-Record for Bases on Balls with ",
     " sets a new season Team-Record for Bases on Balls with ", false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_walks); }, [](const CPlayer& p) { return int(p.m_pitGame.m_walks); },
     ANY_INNING, {NO_RECORD_ENTRY, 34, true, ROOKIE_NOT_NEEDED, 5, kSingleGame, "-Record for Bases on Balls with ", nullptr,
     false}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_strikeouts); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_strikeouts); },
     ANY_INNING, {31, 31, false, ROOKIE_NOT_NEEDED, 10, kSeason, "-Record for Strikeouts with ",
     " sets a new season Team-Record for Strikeouts with ", false}},
    // The club's rookie mark is compared first and never written.
    {[](const CPlayer& p) { return int(p.m_pitGame.m_strikeouts); }, [](const CPlayer& p) { return int(p.m_pitSeason.m_strikeouts); },
     ANY_INNING, {NO_RECORD_ENTRY, 32, false, ROOKIE_PITCHER, 30, kSeason, " Rookie Record for Strikeouts with ", nullptr,
     false, 0, 32}},
    {[](const CPlayer& p) { return int(p.m_pitGame.m_strikeouts); }, [](const CPlayer& p) { return int(p.m_pitGame.m_strikeouts); },
     ANY_INNING, {33, 33, true, ROOKIE_NOT_NEEDED, 10, kSingleGame, "-Record for Strikeouts with ",
     " sets a new single game Team-Record for Strikeouts with ", false}},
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

// Reads the book, runs the rows for every box line and writes the book and both clubs back,
// whatever changed.
void CheckImportedRecords(std::span<const CImportedRecordRow> rows, int innings, int awayTeam, int homeTeam) {
    CImportedClubs clubs(awayTeam, homeTeam);
    auto book = std::make_unique<CRecordBook>();
    book->ReadFile();
    CImportedRecordNews news;
    clubs.ForEachBoxLine([&](const CBoxLineRecord&, CPlayer& player, CTeam& club, CTeam&) {
        CRecordTakerOnce taker(player, club);
        for (const CImportedRecordRow& row : rows)
            if (row.m_gate(player) > 0 && PlayedInnings(row.m_innings, innings))
                CheckRecord(*book, player, club, row.m_value(player), row.m_check, news, taker);
    });
    clubs.WriteBack();
    book->WriteFile();
}

}  // namespace

void CheckImportedBattingRecords(CGameResultBlock result, int awayTeam, int homeTeam) {
    CheckImportedRecords(kBattingRecords, result.m_innings, awayTeam, homeTeam);
}

void CheckImportedPitchingRecords(CGameResultBlock result, int awayTeam, int homeTeam) {
    CheckImportedRecords(kPitchingRecords, result.m_innings, awayTeam, homeTeam);
    EmptyImportBoxLines();
}
