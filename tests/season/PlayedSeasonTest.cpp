#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/SimulationState.h"
#include "season/CopiedLeague.h"

namespace {

struct CPitchingSums {
    long m_wins = 0, m_losses = 0, m_saves = 0, m_completeGames = 0, m_shutouts = 0;
    bool operator==(const CPitchingSums&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CPitchingSums& s) {
    return out << "W " << s.m_wins << " L " << s.m_losses << " SV " << s.m_saves << " CG " << s.m_completeGames << " SHO "
               << s.m_shutouts;
}

// The default league played from its opening day to its champion, as the schedule screen plays it.
class DefaultLeagueSeason : public CopiedLeague {
protected:
    void SetUp() override { CopyLeague("car2000.lg", 11); }

    // Plays the season and returns the numbers of the games played before the postseason.
    std::set<int> PlaySeason() {
        std::set<int> regular;
        CLeagueSave save;
        g_simulating = 1;
        for (int days = 0; !m_league.m_postseasonState && days < 420; ++days) {
            const bool postseason = m_league.m_inPostseason;
            if (!PlayDay()) break;
            if (!postseason) regular = m_played;
        }
        g_simulating = 0;
        WriteAllPlayers();
        return regular;
    }

    static CTeamRecord ClubRecord(int number) {
        CTeam team;
        team.ReadRecord(number);
        return team.m_record;
    }

    void ExpectDecisionsAgree();
    void ExpectCrowdsMakeAttendanceAndGate(const std::set<int>& regular);
    void ExpectNoGarbledText();
};

}  // namespace

// Every decision, save, complete game and shutout of the season stands once in a club's totals
// and once in a pitcher's line, and each club's standings are its pitchers' decisions.
void DefaultLeagueSeason::ExpectDecisionsAgree() {
    CPitchingSums clubs, pitchers;
    for (int t = 1; t <= m_league.m_teamCount; ++t) {
        const CTeamRecord r = ClubRecord(t);
        const CTeamPitchingTotals& q = r.m_teamPitching;
        EXPECT_EQ(r.m_wins + r.m_losses, r.m_gamesPlayed) << "club " << t;
        EXPECT_EQ(q.m_wins, r.m_wins) << "club " << t;
        EXPECT_EQ(q.m_losses, r.m_losses) << "club " << t;
        clubs.m_wins += r.m_wins;
        clubs.m_losses += r.m_losses;
        clubs.m_saves += q.m_saves;
        clubs.m_completeGames += q.m_completeGames;
        clubs.m_shutouts += q.m_shutouts;
    }
    EXPECT_EQ(clubs.m_wins, clubs.m_losses);
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPitchingTotals& p = g_players.GetItem<CPlayer>(i)->m_pitSeason;
        pitchers.m_wins += p.m_wins;
        pitchers.m_losses += p.m_losses;
        pitchers.m_saves += p.m_saves;
        pitchers.m_completeGames += p.m_completeGames;
        pitchers.m_shutouts += p.m_shutouts;
    }
    EXPECT_EQ(pitchers, clubs);
}

// A box score's crowd is never below nobody nor more than the spread of 24 above its capacity;
// a club's season crowd is the sum of its home crowds, and its gate that crowd at its price.
void DefaultLeagueSeason::ExpectCrowdsMakeAttendanceAndGate(const std::set<int>& regular) {
    std::map<std::string, int> clubByName;
    for (int t = 1; t <= m_league.m_teamCount; ++t)
        clubByName[std::string(FieldToText(ClubRecord(t).m_name, sizeof(CTeamRecord::m_name)))] = t;

    const std::regex teams(R"(\n1   (.+) at (.+)\n)");
    const std::regex crowd(R"(Attendance : (-?\d+) \((\d+)\))");
    std::map<int, long long> homeCrowds;
    int outOfRange = 0;
    std::string firstOutOfRange;
    for (int game : regular) {
        const std::string box = TextOf(("box\\box" + std::to_string(game) + ".txt").c_str());
        std::smatch names, seen;
        ASSERT_TRUE(std::regex_search(box, names, teams)) << "game " << game;
        ASSERT_TRUE(std::regex_search(box, seen, crowd)) << "game " << game;
        const int people = std::stoi(seen[1]);
        const int capacity = std::stoi(seen[2]);
        if ((people < 0 || people > capacity + 24) && outOfRange++ == 0) firstOutOfRange = seen[0];
        const auto home = clubByName.find(names[2]);
        if (home != clubByName.end()) homeCrowds[home->second] += people;
    }
    EXPECT_EQ(outOfRange, 0) << "first: " << firstOutOfRange;
    for (int t = 1; t <= m_league.m_teamCount; ++t) {
        const CTeamRecord r = ClubRecord(t);
        EXPECT_EQ(r.m_attendance, homeCrowds[t]) << "club " << t;
        EXPECT_EQ(r.m_attendanceRevenue, static_cast<long long>(r.m_ticketPrice) * r.m_attendance) << "club " << t;
        EXPECT_GT(r.m_merchRevenue, 0) << "club " << t;
        EXPECT_GT(r.m_broadcastRevenue, 0) << "club " << t;
    }
}

// What the season wrote for people to read holds only printable text: no control byte but the
// line ends and tabs, and no number that did not come out.
void DefaultLeagueSeason::ExpectNoGarbledText() {
    namespace fs = std::filesystem;
    const std::regex garbled(R"((^|[^A-Za-z])(nan|-nan|inf|-inf)([^A-Za-z]|$))", std::regex::icase);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(m_root) / "SEASON.LG")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
                ADD_FAILURE() << entry.path() << " holds byte " << int(c) << " at " << i;
                break;
            }
        }
        EXPECT_FALSE(std::regex_search(text, garbled)) << entry.path();
    }
    EXPECT_GT(files, 2 * m_league.m_teamCount);
}

TEST_F(DefaultLeagueSeason, APlayedSeasonsStandingsPitchersCrowdsMoneyAndTextsAgree) {
    const std::set<int> regular = PlaySeason();
    ASSERT_TRUE(m_league.m_postseasonState);
    ASSERT_FALSE(regular.empty());
    ExpectDecisionsAgree();
    ExpectCrowdsMakeAttendanceAndGate(regular);
    ExpectNoGarbledText();
}
