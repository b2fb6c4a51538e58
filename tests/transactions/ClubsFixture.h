#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "model/OrganisationFixture.h"
#include "model/RosterOperations.h"

// A league folder with N clubs in Teams.dat ("Club 1" .. "Club N", abbreviations C1 .., the
// designated hitter used, market size 5), the league's club count N, and helpers to put players
// into them. Players come from OrganisationFixture (a career league's regulars, value = every
// value figure).
class ClubsFixture : public OrganisationFixture {
protected:
    void MakeClubs(int count, bool human = false) {
        m_league.m_teamCount = static_cast<int16_t>(count);
        for (int t = 1; t <= count; ++t) {
            CTeam club;
            CTeamRecord& r = club.m_record;
            r.m_teamNumber = static_cast<uint8_t>(t);
            std::snprintf(r.m_name, sizeof r.m_name, "Club %d", t);
            std::snprintf(r.m_abbreviation, sizeof r.m_abbreviation, "C%d", t);
            r.m_useDh = 1;
            r.m_marketSize = 5;
            r.m_humanControlled = human;
            ASSERT_TRUE(club.WriteRecord(t));
        }
    }
    std::unique_ptr<CTeam> Club(int t) {
        auto club = std::make_unique<CTeam>();
        club->ReadRecord(t);
        return club;
    }
    // Changes club t's record on disk.
    template <class Change>
    void EditClub(int t, Change change) {
        auto club = Club(t);
        change(club->m_record);
        ASSERT_TRUE(club->WriteRecord(t));
    }
    // Into club t's organisation and a level (1 active, 2 AAA, 3 AA, 4 A), on disk.
    void Join(int t, const CPlayer* player, int level = 1) {
        EditClub(t, [&](CTeamRecord& r) {
            ASSERT_TRUE(PutInFirstEmptySlot(r, ORGANISATION_SLOTS, player->m_playerId));
            ASSERT_TRUE(PutInFirstEmptySlot(r, LevelSlots(level), player->m_playerId));
        });
        const_cast<CPlayer*>(player)->m_unsigned = 0;
    }
    bool InClub(int t, int playerId) { return SectionHolds(Club(t)->m_record, ORGANISATION_SLOTS, playerId); }
    // An unsigned player without experience (a rookie) of the position, every value figure
    // set to value.
    CPlayer* Rookie(int position, int value, const char* lastName = nullptr) {
        CPlayer* player = NewPlayer(position, value, lastName);
        player->m_unsigned = 1;
        player->m_experienceYears = 0;
        player->m_age = 21;
        return player;
    }
    CPlayer* RookiePitcher(int role, int value, const char* lastName = nullptr) {
        CPlayer* player = NewPitcher(role, value, lastName);
        player->m_unsigned = 1;
        player->m_experienceYears = 0;
        player->m_age = 21;
        return player;
    }
    // Every file of the league folder, by name, byte for byte.
    std::string AllFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(g_programFolder + g_leagueName))) {
            if (!entry.is_regular_file()) continue;
            all += entry.path().string() + "\n";
            all += News(std::filesystem::relative(entry.path(), std::string(g_programFolder + g_leagueName)).string().c_str());
        }
        return all;
    }
};
