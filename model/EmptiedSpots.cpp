// A user's club made whole again after players have left it: only the spots they left empty are
// filled, each with the player a simulated game would send there.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/RosterOperations.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kInjured = 5;
// Slots of the pitching staff: the rotation, the relievers from the mop-up men on, the closers
// and the spot starter.
constexpr int kFirstRelief = 5;
constexpr int kFirstCloser = 16;
constexpr int kSpotStarter = 18;

// Who may take a spot: a player of the active roster who is not hurt.
bool Usable(const CTeam& team, int playerId) {
    const CPlayer* player = playerId != 0 ? team.FindPlayer(playerId) : nullptr;
    return player && player->m_status != kInjured;
}

bool OnStaff(const CTeamRecord& record, int playerId) {
    return std::find(std::begin(record.m_staff), std::end(record.m_staff), playerId) != std::end(record.m_staff);
}

bool InLineup(const CLineupEntry (&lineup)[9], int playerId) {
    return std::any_of(std::begin(lineup), std::end(lineup), [&](const CLineupEntry& e) { return e.m_playerId == playerId; });
}

class CSpotFiller {
public:
    CSpotFiller(CTeam& team, const CTeamRecord& before) : m_team(team), m_record(team.m_record), m_before(before) {}

    // A spot emptied: it held a player before, and now holds nobody or a player who has left
    // the active roster or is hurt.
    bool Emptied(int before, int now) const { return before != 0 && !Usable(m_team, now); }

    void FillStaff() {
        for (int slot = 0; slot < static_cast<int>(std::size(m_record.m_staff)); ++slot) {
            if (!Emptied(m_before.m_staff[slot], m_record.m_staff[slot])) continue;
            CPlayer* pitcher = nullptr;
            if (slot < kFirstRelief || slot == kSpotStarter) {
                // Starters first, then anyone able to start.
                pitcher = BestPitcher([](const CPlayer& p) { return p.m_role == 1; });
                if (!pitcher) pitcher = BestPitcher([](const CPlayer& p) { return p.m_starterDuration > 0; });
            } else {
                if (slot >= kFirstCloser) pitcher = BestPitcher([](const CPlayer& p) { return p.m_role == 3; });
                if (!pitcher) pitcher = BestPitcher([](const CPlayer& p) { return p.m_relieverDuration > 0; });
            }
            if (pitcher) Place(m_record.m_staff[slot], *pitcher, slot < kFirstRelief ? "the rotation" : "the pitching staff");
        }
    }

    // An emptied slot of a lineup gets a player for the position its player had, unless another
    // slot covers that position now. A spot nobody can take is left as it is.
    void FillLineups() {
        for (int chart = 0; chart < 4; ++chart) {
            CLineupEntry(&lineup)[9] = m_record.m_lineups[chart];
            for (int slot = 0; slot < 9; ++slot) {
                const CLineupEntry& before = m_before.m_lineups[chart][slot];
                if (!Emptied(before.m_playerId, lineup[slot].m_playerId)) continue;
                const int position = before.m_position;
                if (position == 0 || std::any_of(std::begin(lineup), std::end(lineup), [&](const CLineupEntry& e) {
                        return e.m_position == position && Usable(m_team, e.m_playerId);
                    }))
                    continue;
                CPlayer* player = LineupPick(chart, position);
                if (!player) continue;
                lineup[slot] = CLineupEntry{static_cast<uint16_t>(player->m_playerId), static_cast<uint8_t>(position), 0};
                CString abbreviation = PositionAbbrev(position);
                abbreviation.TrimRight();
                Tell(*player, "the lineups at " + abbreviation);
            }
        }
    }

    // An emptied starter's place of a depth chart goes to the lineup's player at his position;
    // emptied backups' places stay as they are.
    void FillDepthChartStarters() {
        for (int chart = 0; chart < 4; ++chart)
            for (int position = 0; position < static_cast<int>(std::size(m_record.m_depthCharts[chart])); ++position) {
                CDepthChartEntry& starter = m_record.m_depthCharts[chart][position][0];
                if (!Emptied(m_before.m_depthCharts[chart][position][0].m_playerId, starter.m_playerId)) continue;
                for (const CLineupEntry& entry : m_record.m_lineups[chart])
                    if (entry.m_position == position && Usable(m_team, entry.m_playerId)) starter.m_playerId = entry.m_playerId;
            }
    }

    // The lines for the club's news, one for each player and kind of spot.
    const std::vector<CString>& Lines() const { return m_lines; }

private:
    template <class Test>
    CPlayer* BestPitcher(Test test) {
        return Best([&](const CPlayer& p) { return p.m_isPitcher && !OnStaff(m_record, p.m_playerId) && test(p); });
    }

    // The depth chart's own choices first, then the best player rated at the position, then
    // the best one who is no pitcher: what a simulated game sends into an open slot.
    CPlayer* LineupPick(int chart, int position) {
        const CLineupEntry(&lineup)[9] = m_record.m_lineups[chart];
        for (const CDepthChartEntry& entry : m_record.m_depthCharts[chart][position])
            if (Usable(m_team, entry.m_playerId) && !InLineup(lineup, entry.m_playerId)) return m_team.FindPlayer(entry.m_playerId);
        const auto free = [&](const CPlayer& p) { return !p.m_isPitcher && !InLineup(lineup, p.m_playerId); };
        if (CPlayer* rated = Best([&](const CPlayer& p) { return free(p) && HasRangeAt(p, position); })) return rated;
        return Best(free);
    }

    // The most valuable usable player of the active roster who passes the test; while the
    // active roster has room, the most valuable of the minor leagues (AAA first) is called up
    // when nobody on it does.
    template <class Test>
    CPlayer* Best(Test test) {
        if (CPlayer* player = BestOf(m_team.m_players, test)) return player;
        if (m_team.CountActive() >= g_league->m_activeRosterLimit) return nullptr;
        for (int level : {LEVEL_AAA, LEVEL_AA, LEVEL_A}) {
            CPlayerArray minors;
            const CRosterSection section = LevelSlots(level);
            for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot)
                if (CPlayer* player = ::FindPlayer(m_record.m_rosterSlots[slot])) minors.Add(player);
            CPlayer* player = BestOf(minors, test);
            minors.RemoveAll();
            if (!player) continue;
            m_team.RemoveFromLevels(player->m_playerId, false);
            PutInFirstEmptySlot(m_record, ACTIVE_SLOTS, player->m_playerId);
            m_team.m_players.Add(player);
            m_lines.push_back("1     " + PlayerFullName(*player) + " was called up to the active roster.");
            return player;
        }
        return nullptr;
    }

    template <class Test>
    static CPlayer* BestOf(CPlayerArray& list, Test test) {
        CPlayer* best = nullptr;
        CPlayerArray ranked;
        for (int i = 0; i < list.GetSize(); ++i) {
            CPlayer* player = list.GetItem<CPlayer>(i);
            if (player->m_status != kInjured && test(*player)) ranked.Add(player);
        }
        if (ranked.GetSize() > 0) {
            RankByValue(ranked);
            best = ranked.GetItem<CPlayer>(0);
        }
        ranked.RemoveAll();
        return best;
    }

    void Place(uint16_t& slot, const CPlayer& player, const char* where) {
        slot = static_cast<uint16_t>(player.m_playerId);
        Tell(player, where);
    }

    void Tell(const CPlayer& player, const CString& where) {
        const CString line = "1     " + PlayerFullName(player) + " takes an empty spot in " + where + ".";
        if (m_told.insert(line.c_str()).second) m_lines.push_back(line);
    }

    CTeam& m_team;
    CTeamRecord& m_record;
    const CTeamRecord m_before;   // a copy: the record may be the one being filled
    std::vector<CString> m_lines;
    std::set<std::string> m_told;
};

}  // namespace

int CTeam::FillEmptiedSpots(const CTeamRecord& before) {
    BuildActiveList();
    CSpotFiller filler(*this, before);
    filler.FillStaff();
    filler.FillLineups();
    filler.FillDepthChartStarters();
    m_players.RemoveAll();
    for (const CString& line : filler.Lines()) AppendTeamNews(line);
    return static_cast<int>(filler.Lines().size());
}
