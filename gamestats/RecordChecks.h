#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "model/Player.h"
#include "model/Team.h"
#include "records/RecordBook.h"

// One record kept during a game. A record with a team entry encloses the league record of the
// same statistic: the league entry is looked at only once the team entry has been taken. A
// count that ties an entry takes it; the holder id decides whether the take is news.
constexpr int NO_RECORD_ENTRY = -1;

enum RookieRule {
    ROOKIE_NOT_NEEDED,
    ROOKIE_BATTER,    // fewer than 130 at-bats before this season
    ROOKIE_PITCHER,   // at most 25 whole innings before this season
};

struct CRecordCheck {
    int m_teamEntry;          // NO_RECORD_ENTRY: a record of the sub-league's block only
    int m_leagueEntry;
    bool m_dated;             // a single-game record keeps its day and month
    RookieRule m_rookie;
    int m_minimum;            // announced from this count on
    const char* m_kind;       // " sets a new season ", " sets a new single game "...
    const char* m_stat;       // "-Record for Hits with "
    const char* m_teamPhrase; // the team announcement after the name (records with a team entry)
    bool m_setsNewHolder;     // an announcement sets CGame::m_newRecordHolder
    int m_leagueFrom = 0;     // the league entry is compared only from this count on
    int m_teamGate = NO_RECORD_ENTRY;  // a team entry the count must reach, never written
    const char* m_ending = " !!!";     // after the count in every announcement
};

// Whether the entries a check names lie in the book's blocks.
constexpr bool EntriesInBook(const CRecordCheck& check) {
    const auto inTeamBlock = [](int k) { return k == NO_RECORD_ENTRY || (k >= 0 && k < RECORD_TEAM_ENTRIES); };
    return inTeamBlock(check.m_teamEntry) && inTeamBlock(check.m_teamGate) && check.m_leagueEntry >= 0 &&
           check.m_leagueEntry < RECORD_LEAGUE_ENTRIES;
}

// The innings in which a single-game check of at-bats or hits counts.
enum InningsRule { ANY_INNING, NINE_INNINGS, EXTRA_INNINGS };

// A check as a row of an accounting's table: the change of the call that must be positive and
// the player's count that is held against the book.
struct CRecordCheckRow {
    int m_gate;
    int (*m_count)(const CPlayer& player);
    InningsRule m_innings;
    CRecordCheck m_check;
};

// Whether every check of a table names entries in the book's blocks.
template <size_t N>
constexpr bool EntriesInBook(const CRecordCheckRow (&rows)[N]) {
    for (const CRecordCheckRow& row : rows)
        if (!EntriesInBook(row.m_check)) return false;
    return true;
}

// Where the announcements of record checks go: the league news line after the club's
// abbreviation and the club's news line, both without their style mark.
class CTeam;
class CRecordBook;
class CRecordNews {
public:
    // A check whose count passed its league entry, its club entry or both to the player: each
    // announcement handed to Announce at once, unless the news holds them back.
    virtual void Takes(const CPlayer& player, CTeam& club, int count, const CRecordCheck& check, bool league,
                       bool team);
    virtual void Announce(CTeam& club, const CRecordCheck& check, const char* leagueText, const char* teamText) = 0;

protected:
    ~CRecordNews() = default;
};

// An announcement in the league news, after the club's abbreviation, and in the club's news.
void PostRecordNews(CTeam& club, const char* leagueText, const char* teamText);

// The player as the holder of an entry taken today, for his club, as made lately: a player takes
// entries at many plays of a game. It stays as it is until a taker is made for another player.
const CRecordTaker& KeptRecordTaker(const CPlayer& player, const CTeam& club);

// The player as the holder of the entries his checks take today, for his club: looked up at the
// first take and kept for the other checks of the same counts. Most checks take nothing.
class CRecordTakerOnce {
public:
    CRecordTakerOnce(const CPlayer& player, const CTeam& club) : m_player(player), m_club(club) {}
    const CRecordTaker& Get() {
        if (!m_taker) m_taker = &KeptRecordTaker(m_player, m_club);
        return *m_taker;
    }

private:
    const CPlayer& m_player;
    const CTeam& m_club;
    const CRecordTaker* m_taker = nullptr;
};

// One check of a player's count against the book: the team entry first, the league entry only
// once the team entry was taken (or alone), each announced when it passes to him from another
// holder at a count from the check's minimum on. True when the count reached an entry. The
// taker is the player's for the club.
bool CheckRecord(CRecordBook& book, const CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                 CRecordNews& news, CRecordTakerOnce& taker);

// The entries a check holds a count against: the league's, and the club's where the check has
// one (or null).
struct CCheckedEntries {
    CRecordEntry* m_league;
    CRecordEntry* m_team;
};

// The check's entries, when the count reaches the ones it compares first: the club's gate, then
// the club's entry, or without one the league's. The blocks are the club's sub-league's (never
// null) and the club's (null for a club outside the book: the all-star clubs), the check's entries
// in them. Most counts stop here.
// Inline in the checks of a table: it runs for every row a play opens.
[[gnu::always_inline]] inline std::optional<CCheckedEntries> ReachedEntries(CRecordEntry* leagueBlock,
                                                                            CRecordEntry* teamBlock, int count,
                                                                            const CRecordCheck& check) {
    if (check.m_teamGate != NO_RECORD_ENTRY && (!teamBlock || count < teamBlock[check.m_teamGate].m_value))
        return std::nullopt;
    CRecordEntry* team = nullptr;
    if (check.m_teamEntry != NO_RECORD_ENTRY) {
        if (!teamBlock) return std::nullopt;
        team = &teamBlock[check.m_teamEntry];
        if (count < team->m_value) return std::nullopt;
    }
    CRecordEntry* league = &leagueBlock[check.m_leagueEntry];
    if (!team && (count < check.m_leagueFrom || count < league->m_value)) return std::nullopt;
    return CCheckedEntries{league, team};
}

// Where a credit's checks in a game hold a player's counts: the game, the book's blocks of the
// club's sub-league (never null) and of the club (null for a club outside the book), the player
// and the club, and the player as the taker of what he reaches.
class CGame;
struct CRecordChecksOf {
    CGame& m_game;
    CRecordEntry* m_leagueBlock;
    CRecordEntry* m_teamBlock;
    CPlayer& m_player;
    CTeam& m_club;
    CRecordTakerOnce m_taker;
};

// The take of a check whose count reached its entries: the rookie rule, the takes and their
// announcements (held back while the game's news is batched), and the book marked changed. Out of
// line, with few arguments: a check's row calls it only when the count reached its entries.
[[gnu::noinline]] void TakeReachedRecord(CRecordChecksOf& place, int count, const CRecordCheck& check);

// A credit's checks in a game: each row of the table whose change is positive (and whose innings
// are the game's), in the table's order, its count against the book's entries of the club's
// sub-league and of the club. Inline where the table is known (a template argument, so that each
// row's count is a read of the player's field, not a call): a row is a test of its change and a
// comparison of the player's count with its entries. Most credits open one or two rows of about
// twenty, and most counts stay below their entries.
template <const auto& Rows>
[[gnu::always_inline]] inline void RunRecordChecks(CGame& game, CRecordBook& book, int inning, const int* changes,
                                                   CPlayer& player, CTeam& club) {
    // Every check holds the count against an entry of the sub-league's block.
    CRecordEntry* leagueBlock = book.LeagueBlock(club.m_record.m_subLeague);
    if (!leagueBlock) return;
    CRecordChecksOf place{game, leagueBlock, book.TeamBlock(club.m_record.m_teamNumber), player, club,
                          CRecordTakerOnce(player, club)};
    const InningsRule leftOut = inning > 9 ? NINE_INNINGS : EXTRA_INNINGS;
    const auto check = [&]<size_t I>(std::integral_constant<size_t, I>) __attribute__((always_inline)) {
        constexpr const CRecordCheckRow& row = Rows[I];
        if (changes[row.m_gate] <= 0 || row.m_innings == leftOut) return;
        constexpr auto countOf = row.m_count;
        const int count = countOf(player);
        if (ReachedEntries(place.m_leagueBlock, place.m_teamBlock, count, row.m_check)) [[unlikely]]
            TakeReachedRecord(place, count, row.m_check);
    };
    [&]<size_t... I>(std::index_sequence<I...>) {
        (check(std::integral_constant<size_t, I>{}), ...);
    }(std::make_index_sequence<std::size(Rows)>{});
}

// A player and his club as news lines and game notes name them: without link marks or control
// characters, whatever an editor put into the names.
CString NewsName(const CPlayer& player);
CString ClubAbbreviation(const CTeam& club);
CString ClubName(const CTeam& club);
// The abbreviation of the club's sub-league, for a club the record book has a block for.
CString SubLeagueAbbreviation(const CTeam& club);

// The player as the holder of an entry taken today, for his club.
CRecordTaker RecordTaker(const CPlayer& player, const CTeam& club);

// Rookies as the record book counts them.
bool IsRookieBatter(const CPlayer& player);
bool IsRookiePitcher(const CPlayer& player);

// A player's best in one game, noted once a game when a new best passes the threshold.
struct CCareerHighRow {
    int m_gate;
    int (*m_count)(const CPlayer& player);   // his count in this game
    uint8_t CPlayerRecord::*m_best;
    uint8_t CPlayerGameState::*m_noted;
    int m_threshold;
    const char* m_text;                      // the note after his name
};

// A count that passed the player's best: the new best, and its note in the game notes when it
// passes the threshold and none of the kind was made in this game.
[[gnu::cold]] void NoteCareerGameHigh(CPlayer& player, int change, int gameValue, uint8_t& best, int threshold,
                                      uint8_t& noted, const char* text);

// The career-high notes of a table for a credit's changes. Most credits leave a count they
// change at or below the player's best: inline where a table's rows are known, each row is a
// comparison of two of the player's fields.
template <size_t N>
[[gnu::always_inline]] inline void NoteCareerHighs(const CCareerHighRow (&table)[N], const int* changes,
                                                   CPlayer& player) {
    for (const CCareerHighRow& row : table) {
        if (changes[row.m_gate] <= 0) continue;
        const int gameValue = row.m_count(player);
        if (gameValue > player.*row.m_best) [[unlikely]]
            NoteCareerGameHigh(player, changes[row.m_gate], gameValue, player.*row.m_best, row.m_threshold,
                               player.*row.m_noted, row.m_text);
    }
}
