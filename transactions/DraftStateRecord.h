#pragma once
#include <cstddef>
#include <cstdint>

// Where a draft stands: draft.dat in the league folder, exactly these 300 bytes, written and
// read whole.
constexpr int kDraftOrderEntries = 70;

#pragma pack(push, 1)
struct CDraftStateRecord {
    int32_t m_order[kDraftOrderEntries];  // team numbers in pick order; only the first N are used, the rest 0
    int32_t m_round;                      // 1-based
    int32_t m_pick;                       // 1-based entry of m_order on the clock
    int32_t m_rounds;
    uint8_t m_serpentine;                 // every second round runs backwards
    uint8_t m_started;                    // the first pick has been made
    uint8_t m_reversed;                   // the current round runs from entry N back to entry 1
    uint8_t m_over;
    uint8_t m_draftForCareer;             // 1 the computer ranks players for a career league, 0 for a replay
    uint8_t m_rookieDraft;                // 1 rookies only, 0 every unsigned player
    uint8_t m_reserved[2];
};
#pragma pack(pop)

static_assert(sizeof(CDraftStateRecord) == 300);
static_assert(offsetof(CDraftStateRecord, m_round) == 280);
static_assert(offsetof(CDraftStateRecord, m_pick) == 284);
static_assert(offsetof(CDraftStateRecord, m_rounds) == 288);
static_assert(offsetof(CDraftStateRecord, m_serpentine) == 292);
static_assert(offsetof(CDraftStateRecord, m_started) == 293);
static_assert(offsetof(CDraftStateRecord, m_reversed) == 294);
static_assert(offsetof(CDraftStateRecord, m_over) == 295);
static_assert(offsetof(CDraftStateRecord, m_draftForCareer) == 296);
static_assert(offsetof(CDraftStateRecord, m_rookieDraft) == 297);
