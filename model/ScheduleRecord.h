#pragma once
#include <cstddef>
#include <cstdint>

// The all-star day's game: it seats the two all-star clubs and counts for nothing. No other
// game may carry this number.
constexpr int ALL_STAR_GAME_NUMBER = 5000;

#pragma pack(push, 1)

// One game of a schedule day (24 bytes). A game number of 0 marks an empty slot.
struct CScheduleSlot {
    int32_t m_gameNumber;
    int32_t m_winningPitcher;   // player ids of the pitchers of record
    int32_t m_losingPitcher;
    uint8_t m_homeTeam;
    uint8_t m_awayTeam;
    uint8_t m_timesPlayed;      // counts every result stored into the slot
    uint8_t m_homeRuns;
    uint8_t m_awayRuns;
    uint8_t m_innings;
    uint8_t m_started;          // internet leagues: saved before play, so a second start shows
    uint8_t m_reserved19;
    uint8_t m_played;           // 1 = the result is final
    uint8_t m_reserved21[3];
};

// One calendar day of schedule.dat (504 bytes); day d is the record at d x 504.
struct CScheduleDayRecord {
    CScheduleSlot m_slots[20];
    uint8_t m_weekday;          // 1 = Monday .. 7
    uint8_t m_reserved481[3];
    int32_t m_day;              // day of the month
    int32_t m_month;
    int32_t m_year;
    int32_t m_dayNumber;        // the record's own number
    uint8_t m_reserved500;
    uint8_t m_addedGames;       // postseason or tie-break games were added to this day
    uint8_t m_reserved502[2];
};

#pragma pack(pop)

static_assert(sizeof(CScheduleSlot) == 24);
static_assert(offsetof(CScheduleSlot, m_gameNumber) == 0);
static_assert(offsetof(CScheduleSlot, m_winningPitcher) == 4);
static_assert(offsetof(CScheduleSlot, m_losingPitcher) == 8);
static_assert(offsetof(CScheduleSlot, m_homeTeam) == 12);
static_assert(offsetof(CScheduleSlot, m_awayTeam) == 13);
static_assert(offsetof(CScheduleSlot, m_timesPlayed) == 14);
static_assert(offsetof(CScheduleSlot, m_homeRuns) == 15);
static_assert(offsetof(CScheduleSlot, m_awayRuns) == 16);
static_assert(offsetof(CScheduleSlot, m_innings) == 17);
static_assert(offsetof(CScheduleSlot, m_started) == 18);
static_assert(offsetof(CScheduleSlot, m_played) == 20);

static_assert(sizeof(CScheduleDayRecord) == 504);
static_assert(offsetof(CScheduleDayRecord, m_slots) == 0);
static_assert(offsetof(CScheduleDayRecord, m_weekday) == 480);
static_assert(offsetof(CScheduleDayRecord, m_day) == 484);
static_assert(offsetof(CScheduleDayRecord, m_month) == 488);
static_assert(offsetof(CScheduleDayRecord, m_year) == 492);
static_assert(offsetof(CScheduleDayRecord, m_dayNumber) == 496);
static_assert(offsetof(CScheduleDayRecord, m_reserved500) == 500);
static_assert(offsetof(CScheduleDayRecord, m_addedGames) == 501);
