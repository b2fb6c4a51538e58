#pragma once
#include <cstddef>
#include <cstdint>

#include "model/Player.h"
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

// An accounting's table of checks with its rows listed by the change that opens them, so that a
// call looks only at the rows its positive changes open (most calls open one or two of about
// twenty), in the table's order.
class CRecordCheckTable {
public:
    template <size_t N>
    consteval CRecordCheckTable(const CRecordCheckRow (&rows)[N]) : m_rows(rows) {
        static_assert(N <= 32, "a table's rows are bits of a 32-bit set");
        for (size_t i = 0; i < N; ++i) {
            const CRecordCheckRow& row = rows[i];
            if (!EntriesInBook(row.m_check)) throw "a check names an entry outside the book";
            if (m_rowsOf[row.m_gate] == 0) m_gates[m_gateCount++] = uint8_t(row.m_gate);
            m_rowsOf[row.m_gate] |= 1u << i;
            if (row.m_innings == NINE_INNINGS) m_nineInningsRows |= 1u << i;
            if (row.m_innings == EXTRA_INNINGS) m_extraInningsRows |= 1u << i;
        }
    }

    // The rows a call's changes open in this inning, bit i for row i.
    uint32_t RowsOpenedBy(const int* changes, int inning) const {
        uint32_t rows = 0;
        for (int i = 0; i < m_gateCount; ++i)
            if (changes[m_gates[i]] > 0) rows |= m_rowsOf[m_gates[i]];
        return rows & ~(inning > 9 ? m_nineInningsRows : m_extraInningsRows);
    }
    const CRecordCheckRow& Row(int i) const { return m_rows[i]; }

private:
    const CRecordCheckRow* m_rows;
    uint32_t m_rowsOf[kCreditChanges] = {};  // by change: the rows it opens
    uint8_t m_gates[kCreditChanges] = {};    // the changes that open a row, each once
    int m_gateCount = 0;
    uint32_t m_nineInningsRows = 0;          // checked in the first nine innings only
    uint32_t m_extraInningsRows = 0;         // checked in extra innings only
};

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
