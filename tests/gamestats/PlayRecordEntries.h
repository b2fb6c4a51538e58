#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Player.h"
#include "records/RecordBook.h"

// The entries of the record book that batters, runners and pitchers take as the plays count,
// read from the book's own description of its entries, and games that each raise one statistic:
// every statistic has counts of its own, so that the value an entry takes names the statistic
// that took it.
namespace play_records {

enum Stat { AB, H, DOUBLES, TRIPLES, HR, RBI, BB, K, RUNS, SB, WALKS_ALLOWED, STRIKEOUTS_PITCHED, STATS };

// This game's counts and the season's before it.
constexpr int kGame[STATS] = {11, 10, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
constexpr int kBefore[STATS] = {120, 112, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
inline int Season(Stat stat) { return kBefore[stat] + kGame[stat]; }

struct CCountedEntry {
    int m_entry;
    Stat m_stat;
    RecordKind m_kind;
    int m_innings;   // of the game the entry counts in: 9 for nine innings or fewer, 10 for more
    bool m_inTeamBlock;   // the club's block keeps it too
    bool m_teamWritten;   // and the plays write it there
    bool m_veteran = false;   // a rookie entry held against a player who is no rookie: not taken
    bool Pitching() const { return m_stat >= WALKS_ALLOWED; }
    int Count() const { return m_kind == RECORD_SINGLE_GAME ? kGame[m_stat] : Season(m_stat); }
};

// The batters' and runners' entries, or the pitchers'.
inline std::vector<CCountedEntry> CountedEntries(bool pitching) {
    struct CName {
        const char* m_text;
        Stat m_stat;
    };
    const CName names[] = {{"at-bats", AB},          {"hits", H},           {"doubles", DOUBLES},
                           {"triples", TRIPLES},     {"home runs", HR},     {"runs batted in", RBI},
                           {"walks", BB},            {"strikeouts", K},     {"runs", RUNS},
                           {"stolen bases", SB},     {"walks allowed", WALKS_ALLOWED},
                           {"strikeouts (pitcher)", STRIKEOUTS_PITCHED}};
    std::vector<CCountedEntry> entries;
    for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) {
        const CRecordEntryInfo& info = kRecordEntries[k];
        if (info.m_setBy != SET_BY_PLAYS) continue;
        std::string name = info.m_record;
        int innings = 9;
        for (const auto& [suffix, length] : {std::pair{", nine innings", 9}, std::pair{", extra innings", 10}})
            if (name.size() > std::string(suffix).size() && name.ends_with(suffix)) {
                name.resize(name.size() - std::string(suffix).size());
                innings = length;
            }
        // The club's rookie strikeout mark is only compared during play, never written.
        const bool compared = info.m_kind == RECORD_ROOKIE_SEASON && name == "strikeouts (pitcher)";
        for (const CName& n : names)
            if (name == n.m_text && (n.m_stat >= WALKS_ALLOWED) == pitching) {
                const CCountedEntry entry{k, n.m_stat, info.m_kind, innings, info.m_inTeamBlock,
                                          info.m_inTeamBlock && !compared};
                entries.push_back(entry);
                if (info.m_kind == RECORD_ROOKIE_SEASON) entries.push_back({entry.m_entry, entry.m_stat, entry.m_kind,
                                                                            innings, entry.m_inTeamBlock,
                                                                            entry.m_teamWritten, true});
            }
    }
    return entries;
}

// A book in which every entry of the sub-league's block and of the club's block stands above
// any count of the game, held by player 99, but the entry under test, at 0.
inline void FillBook(CRecordBook& book, int subLeague, int club, const CCountedEntry& open) {
    for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) {
        CRecordEntry& league = *book.LeagueEntry(subLeague, k);
        league.m_value = k == open.m_entry ? 0 : 250;
        league.m_playerId = 99;
    }
    for (int k = 0; k < RECORD_TEAM_ENTRIES; ++k) {
        CRecordEntry& team = *book.TeamEntry(club, k);
        team.m_value = k == open.m_entry && open.m_inTeamBlock ? 0 : 250;
        team.m_playerId = 99;
    }
}

// Only the entry under test changed, in the blocks the plays write it in, to the count of its
// statistic and to the player; a club's entry that the plays only compare stays as it was.
inline void ExpectOnlyTheOpenEntryTaken(const CRecordBook& book, int subLeague, int club, const CCountedEntry& open,
                                        int playerId) {
    for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) {
        const CRecordEntry& league = *book.LeagueEntry(subLeague, k);
        const bool opened = k == open.m_entry;
        const bool taken = opened && !open.m_veteran;
        EXPECT_EQ(league.m_value, taken ? open.Count() : opened ? 0 : 250) << "league entry " << k;
        EXPECT_EQ(league.m_playerId, taken ? playerId : 99) << "league entry " << k;
    }
    for (int k = 0; k < RECORD_TEAM_ENTRIES; ++k) {
        const CRecordEntry& team = *book.TeamEntry(club, k);
        const bool taken = k == open.m_entry && open.m_teamWritten && !open.m_veteran;
        const bool opened = k == open.m_entry && open.m_inTeamBlock;
        EXPECT_EQ(team.m_value, taken ? open.Count() : opened ? 0 : 250) << "team entry " << k;
        EXPECT_EQ(team.m_playerId, taken ? playerId : 99) << "team entry " << k;
    }
}

// A rookie (or, for a veteran, a player of 130 at-bats before this season) whose season holds
// the counts before this game.
inline void MakeRookieBefore(CPlayerRecord& r, bool veteran) {
    for (CBattingHistoryRow& row : r.m_batHistory) row.m_atBats = 0;
    if (veteran) r.m_batHistory[0].m_atBats = 130;
    CBattingTotals& s = r.m_batSeason;
    s.m_atBats = uint16_t(kBefore[AB]);
    s.m_hits = uint16_t(kBefore[H]);
    s.m_doubles = uint8_t(kBefore[DOUBLES]);
    s.m_triples = uint8_t(kBefore[TRIPLES]);
    s.m_homeRuns = uint8_t(kBefore[HR]);
    s.m_rbi = uint8_t(kBefore[RBI]);
    s.m_walks = uint8_t(kBefore[BB]);
    s.m_strikeouts = uint8_t(kBefore[K]);
    s.m_runs = uint8_t(kBefore[RUNS]);
    s.m_stolenBases = uint8_t(kBefore[SB]);
}

// A game that raised the statistic alone, in a batting line.
inline void PutGame(CBattingLine& line, Stat stat) {
    line.m_atBats = uint16_t(stat == AB ? kGame[AB] : 0);
    line.m_hits = uint16_t(stat == H ? kGame[H] : 0);
    line.m_doubles = uint8_t(stat == DOUBLES ? kGame[DOUBLES] : 0);
    line.m_triples = uint8_t(stat == TRIPLES ? kGame[TRIPLES] : 0);
    line.m_homeRuns = uint8_t(stat == HR ? kGame[HR] : 0);
    line.m_rbi = uint8_t(stat == RBI ? kGame[RBI] : 0);
    line.m_walks = uint8_t(stat == BB ? kGame[BB] : 0);
    line.m_strikeouts = uint8_t(stat == K ? kGame[K] : 0);
    line.m_runs = uint8_t(stat == RUNS ? kGame[RUNS] : 0);
    line.m_stolenBases = uint8_t(stat == SB ? kGame[SB] : 0);
}

// And in the season totals, which an exchange file's record holds with the game.
inline void AddGame(CBattingTotals& s, Stat stat) {
    CBattingLine game{};
    PutGame(game, stat);
    s.m_atBats = uint16_t(s.m_atBats + game.m_atBats);
    s.m_hits = uint16_t(s.m_hits + game.m_hits);
    s.m_doubles = uint8_t(s.m_doubles + game.m_doubles);
    s.m_triples = uint8_t(s.m_triples + game.m_triples);
    s.m_homeRuns = uint8_t(s.m_homeRuns + game.m_homeRuns);
    s.m_rbi = uint8_t(s.m_rbi + game.m_rbi);
    s.m_walks = uint8_t(s.m_walks + game.m_walks);
    s.m_strikeouts = uint8_t(s.m_strikeouts + game.m_strikeouts);
    s.m_runs = uint8_t(s.m_runs + game.m_runs);
    s.m_stolenBases = uint8_t(s.m_stolenBases + game.m_stolenBases);
}

// A rookie pitcher (or a veteran of 26 innings before this season) whose season holds the counts
// before this game.
inline void MakeRookiePitcherBefore(CPlayerRecord& r, bool veteran) {
    for (CPitchingHistoryRow& row : r.m_pitHistory) row.m_inningsPitched = 0;
    if (veteran) r.m_pitHistory[0].m_inningsPitched = 26;
    r.m_pitSeason.m_walks = uint16_t(kBefore[WALKS_ALLOWED]);
    r.m_pitSeason.m_strikeouts = uint16_t(kBefore[STRIKEOUTS_PITCHED]);
}

// A game that raised the pitcher's statistic alone, in his line and in his season.
inline void PutGame(CPitchingLine& line, Stat stat) {
    line.m_walks = uint8_t(stat == WALKS_ALLOWED ? kGame[WALKS_ALLOWED] : 0);
    line.m_strikeouts = uint16_t(stat == STRIKEOUTS_PITCHED ? kGame[STRIKEOUTS_PITCHED] : 0);
}
inline void AddGame(CPitchingTotals& s, Stat stat) {
    CPitchingLine game{};
    PutGame(game, stat);
    s.m_walks = uint16_t(s.m_walks + game.m_walks);
    s.m_strikeouts = uint16_t(s.m_strikeouts + game.m_strikeouts);
}

}  // namespace play_records
