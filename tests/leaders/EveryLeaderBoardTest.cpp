#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "leaders/LeaderBoards.h"
#include "model/ComparatorKeys.h"
#include "tests/leaders/LeadersFixture.h"

// Every board of every group written over one club whose players differ in every value a board
// can sort by, so that a board sorted by a neighbouring column, or showing one, cannot pass.

namespace {

using namespace comparators;

constexpr int kPlayers = 13;   // prime: each field's values are its own permutation of the players
constexpr int kClub = 3;
constexpr int kGroupsPerKind = 8;

// The value of field f for player p: one of 13 distinct values, in an order of its own.
int Rank(int p, int f) { return (p * (1 + f % (kPlayers - 1)) + f / (kPlayers - 1)) % kPlayers; }

template <class T>
T Distinct(int p, int f) {
    if constexpr (std::is_floating_point_v<T>) return 0.5 + Rank(p, f) * 0.37;   // apart at one decimal
    else return static_cast<T>(100 + Rank(p, f) * 7);   // above every minimum of a club's 12 games
}

template <class T>
void Put(T& member, int p, int f) { member = Distinct<T>(p, f); }

// Sets what a sort key reads; the outs of innings stay below 3 so that the whole innings decide.
template <auto Block, auto Member>
void SetKey(Stat<Block, Member>*, CPlayer& player, int p, int f) { Put((player.*Block).*Member, p, f); }
template <auto Member>
void SetKey(Field<Member>*, CPlayer& player, int p, int f) { Put(player.*Member, p, f); }
template <auto Block>
void SetKey(PitchingInnings<Block>*, CPlayer& player, int p, int f) {
    Put((player.*Block).m_inningsPitched, p, f);
    (player.*Block).m_inningsThirds = static_cast<uint8_t>(Rank(p, f + 1) % 3);
}
template <auto Member>
void SetKey(Fielding<Member>*, CPlayer& player, int p, int f) {
    for (int position = 0; position <= 10; ++position) Put(player.m_fielding[position].*Member, p, f + 31 * position);
}
void SetKey(FieldingInnings*, CPlayer& player, int p, int f) {
    for (int position = 0; position <= 10; ++position) {
        Put(player.m_fielding[position].m_innings, p, f + 31 * position);
        player.m_fielding[position].m_inningsThirds = static_cast<uint16_t>(Rank(p, f + position) % 3);
    }
}

// Every key of the season, scratch, fielding and streak comparators, numbered from salt.
void FillKeys(CPlayer& player, int p, int salt) {
    int f = salt;
#define FILL_KEY(name, ...) SetKey(static_cast<__VA_ARGS__*>(nullptr), player, p, f++);
    SEASON_COMPARATORS(FILL_KEY)
    SCRATCH_COMPARATORS(FILL_KEY)
    FIELDING_COMPARATORS(FILL_KEY)
    STREAK_COMPARATORS(FILL_KEY)
#undef FILL_KEY
}

// The split lines, each filled through the scratch line with a numbering of its own.
void FillSplits(CPlayer& player, int p) {
    CBattingLine* batting[] = {&player.m_batVsLhp, &player.m_batVsRhp, &player.m_batThisWeek, &player.m_batLastWeek,
                               &player.m_batHome, &player.m_batAway, &player.m_batCloseLate, &player.m_batRisp,
                               &player.m_batPinchHitting};
    CPitchingLine* pitching[] = {&player.m_pitVsRhb, &player.m_pitVsLhb, &player.m_pitThisWeek,
                                 &player.m_pitLastWeek, &player.m_pitHome, &player.m_pitAway};
    int salt = 1000;
    auto next = [&] {
        FillKeys(player, p, salt);
        salt += 1000;
    };
    for (CBattingLine* line : batting) next(), *line = player.m_batScratch;
    for (CBattingLine& line : player.m_batByMonth) next(), line = player.m_batScratch;
    for (CPitchingLine* line : pitching) next(), *line = player.m_pitScratch;
    for (CPitchingLine& line : player.m_pitByMonth) next(), line = player.m_pitScratch;
    FillKeys(player, p, 0);
}

// A pitcher with no statistics but one game and one chance at every position: under every
// minimum, and out of the fielding boards only by the fielding percentage's.
void MakeThin(CPlayer& player) {
    for (CFieldingLine& line : player.m_fielding) line.m_games = line.m_totalChances = 1;
}

struct CSection {
    std::string title;
    std::vector<std::string> rows;
};

std::vector<CSection> Sections(const std::string& text) {
    std::vector<CSection> sections(1);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    int line = 0;
    for (const std::string& text : lines) {
        if (text == "~") {
            sections.emplace_back();
            line = 0;
            continue;
        }
        if (line == 0) sections.back().title = text;
        else if (line >= 3) sections.back().rows.push_back(text);
        ++line;
    }
    return sections;
}

// The value of the row's first column (innings "45.2" read as 45.2, ordered as the innings are).
double SortValue(const std::string& row, int nameWidth) {
    const std::string columns = row.substr(static_cast<size_t>(nameWidth));
    return std::strtod(columns.c_str(), nullptr);
}

// The boards a minimum applies to, by kind, group and qualification mode (pitching mode 2 asks
// for relief innings). Fielding: a game at the position is needed on every board, more on "PCT".
struct CQualifiedBoards {
    int kind;
    int group;
    int mode;
    std::set<int> boards;
    bool all = false;
};

const CQualifiedBoards QUALIFIED[] = {
    {0, 0, 1, {0}},
    {0, 1, 1, {4, 5, 7, 9, 10}},
    {0, 2, 1, {0, 12, 13}},
    {0, 3, 1, {0, 12, 13}},
    {0, 4, 1, {0, 12, 13}},
    {0, 5, 1, {0, 12, 13}},
    {0, 6, 1, {0, 12, 13}},
    {1, 0, 1, {0, 17, 18, 19}},
    {1, 2, 1, {10, 11, 12, 13, 14, 15, 16}},
    {1, 3, 1, {0, 9, 10}},
    {1, 4, 1, {0}},
    {1, 5, 1, {0}},
    {1, 0, 2, {}, true},
    {1, 1, 2, {}, true},
    {1, 2, 2, {}, true},
    {1, 3, 2, {}, true},
    {1, 4, 2, {0}},
    {1, 5, 2, {0}},
    {2, 0, 1, {7}},
};

bool HasMinimum(int kind, int group, int mode, int board) {
    for (const CQualifiedBoards& q : QUALIFIED)
        if (q.kind == kind && q.group == group && q.mode == mode) return q.all || q.boards.count(board) > 0;
    return false;
}

class EveryLeaderBoard : public LeadersFixture {
protected:
    void SetUp() override {
        LeadersFixture::SetUp();
        // The first sub-league is club 3 alone.
        m_league.m_subLeagues[0].m_firstTeam = kClub;
        m_league.m_subLeagues[0].m_lastTeam = kClub;
        m_league.m_month = 10;   // every month of the weekly and monthly groups is a section
        for (int p = 0; p < kPlayers; ++p) {
            CPlayer* player = NewPitcher("P", ("Row" + std::string(1, char('A' + p))).c_str(), 1, 100);
            player->m_position = 6;
            FillSplits(*player, p);
            Sign(*player);
            m_listed.push_back(player);
        }
        CPlayer* thin = NewPitcher("T", "Thin", 1, 100);
        thin->m_position = 6;
        MakeThin(*thin);
        Sign(*thin);
        m_listed.push_back(thin);
        ASSERT_TRUE(m_teams[kClub].WriteRecord(kClub));
    }

    std::vector<CPlayer*> m_listed;   // club 3's players, the only ones the boards list

    void Sign(const CPlayer& player) {
        uint16_t* slots = m_teams[kClub].m_record.m_rosterSlots;
        for (int slot = 0; slot < 250; ++slot) {
            if (slots[slot] == 0) {
                slots[slot] = static_cast<uint16_t>(player.m_playerId);
                return;
            }
        }
    }

    // Writes the board in every mode and direction and hands each section to check.
    template <class Check>
    void ForEveryBoard(std::initializer_list<int> modes, Check check) {
        for (int kind = 0; kind <= 2; ++kind) {
            for (int g = 0; g < kGroupsPerKind; ++g) {
                const CLeaderGroup* group = FindLeaderGroup(kind, g);
                if (!group || (kind == 2 && g > 0)) continue;
                for (const CLeaderBoard& board : group->m_boards) {
                    for (int mode : modes) {
                        for (int position : kind == 2 ? std::vector<int>{0, 6} : std::vector<int>{0}) {
                            for (int descending : {1, 0}) {
                                SCOPED_TRACE(testing::Message() << "kind " << kind << " group " << g << " board "
                                                                << board.m_index << " (" << board.m_caption
                                                                << ") mode " << mode << " position " << position
                                                                << " descending " << descending);
                                g_sortDescending = descending;
                                g_sortPosition = position;
                                const CLeaderSettings settings{kind, g, board.m_index, 1, mode, 100, position};
                                ASSERT_TRUE(Write(settings));
                                const std::vector<CSection> sections = Sections(LeadersText());
                                const int expected = group->m_sectionCount ? group->m_sectionCount() : 1;
                                ASSERT_EQ(static_cast<int>(sections.size()), expected);
                                for (const CSection& section : sections) {
                                    SCOPED_TRACE(section.title);
                                    check(kind, g, board, mode, descending, section);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
};

bool ListsThin(const CSection& section) {
    for (const std::string& row : section.rows)
        if (row.find("T. Thin") != std::string::npos) return true;
    return false;
}

TEST_F(EveryLeaderBoard, ListsItsRowsInTheOrderOfItsFirstColumnInEitherDirection) {
    ForEveryBoard({0}, [](int, int, const CLeaderBoard& board, int, int descending, const CSection& section) {
        ASSERT_EQ(section.rows.size(), size_t{kPlayers + 1});
        for (size_t d = 1; d < section.rows.size(); ++d) {
            const double before = SortValue(section.rows[d - 1], board.m_nameWidth);
            const double after = SortValue(section.rows[d], board.m_nameWidth);
            if (descending) EXPECT_GT(before, after) << section.rows[d - 1] << "\n" << section.rows[d];
            else EXPECT_LT(before, after) << section.rows[d - 1] << "\n" << section.rows[d];
        }
    });
}

TEST_F(EveryLeaderBoard, LeavesOutAPlayerBelowItsMinimumAndOnlyThen) {
    ForEveryBoard({1, 2}, [](int kind, int group, const CLeaderBoard& board, int mode, int, const CSection& section) {
        if (kind != 1 && mode == 2) return;   // the relievers' mode is a pitching one
        const bool minimum = HasMinimum(kind, group, mode, board.m_index);
        EXPECT_EQ(ListsThin(section), !minimum);
        EXPECT_EQ(section.rows.size(), size_t{kPlayers} + (minimum ? 0 : 1));
    });
}

// The split line each section of a split group shows: a board over plate appearances (batting)
// or games (pitching) lists in section k exactly the values of every player's line k.
TEST_F(EveryLeaderBoard, EverySectionOfASplitGroupShowsItsOwnLine) {
    using Batting = const CBattingLine& (*)(const CPlayer&);
    using Pitching = const CPitchingLine& (*)(const CPlayer&);
    struct CBattingSplit {
        int group;
        std::vector<Batting> lines;
    };
    struct CPitchingSplit {
        int group;
        int board;   // at-bats against the hands, games elsewhere
        std::vector<Pitching> lines;
    };
    const CBattingSplit batting[] = {
        {2, {[](const CPlayer& p) -> const CBattingLine& { return p.m_batVsLhp; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batVsRhp; }}},
        {3, {[](const CPlayer& p) -> const CBattingLine& { return p.m_batThisWeek; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batLastWeek; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[0]; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[1]; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[2]; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[3]; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[4]; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batByMonth[5]; }}},
        {4, {[](const CPlayer& p) -> const CBattingLine& { return p.m_batHome; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batAway; }}},
        {5, {[](const CPlayer& p) -> const CBattingLine& { return p.m_batCloseLate; },
             [](const CPlayer& p) -> const CBattingLine& { return p.m_batRisp; }}},
        {6, {[](const CPlayer& p) -> const CBattingLine& { return p.m_batPinchHitting; }}},
    };
    const CPitchingSplit pitching[] = {
        {3, 1, {[](const CPlayer& p) -> const CPitchingLine& { return p.m_pitVsRhb; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitVsLhb; }}},
        {4, 1, {[](const CPlayer& p) -> const CPitchingLine& { return p.m_pitThisWeek; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitLastWeek; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[0]; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[1]; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[2]; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[3]; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[4]; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitByMonth[5]; }}},
        {5, 1, {[](const CPlayer& p) -> const CPitchingLine& { return p.m_pitHome; },
             [](const CPlayer& p) -> const CPitchingLine& { return p.m_pitAway; }}},
    };
    // What a section shows by player (his last name), and what his line holds.
    const auto shown = [](const CSection& section, int nameWidth) {
        std::map<std::string, int> values;
        for (const std::string& row : section.rows) {
            const size_t name = 11;   // after the rank field and the initial
            values[row.substr(name, row.find(' ', name) - name)] = int(SortValue(row, nameWidth));
        }
        return values;
    };
    const auto check = [&](int kind, int group, int board, size_t sections, auto valueOfSection) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " group " << group);
        const CLeaderBoard& shownBoard = *FindLeaderBoard(*FindLeaderGroup(kind, group), board);
        ASSERT_TRUE(Write(CLeaderSettings{kind, group, board, 1, 0, 100, 0}));
        const std::vector<CSection> written = Sections(LeadersText());
        ASSERT_EQ(written.size(), sections);
        for (size_t k = 0; k < sections; ++k) {
            std::map<std::string, int> expected;
            for (const CPlayer* player : m_listed)
                expected[static_cast<const char*>(player->LastName())] = valueOfSection(*player, k);
            EXPECT_EQ(shown(written[k], shownBoard.m_nameWidth), expected) << "section " << k;
        }
    };
    g_sortDescending = 1;
    for (const CBattingSplit& split : batting)
        check(0, split.group, 11, split.lines.size(),
              [&](const CPlayer& p, size_t k) { return int(split.lines[k](p).m_plateAppearances); });
    for (const CPitchingSplit& split : pitching)
        check(1, split.group, split.board, split.lines.size(), [&](const CPlayer& p, size_t k) {
            return split.group == 3 ? int(split.lines[k](p).m_atBats) : int(split.lines[k](p).m_games);
        });
}

}  // namespace
