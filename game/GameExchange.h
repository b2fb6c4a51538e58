#pragma once
#include <cstddef>
#include <cstdint>

#include "model/PlayerStats.h"
#include "platform/Object.h"
#include "platform/String.h"

#pragma pack(push, 1)

// One player's game in the exchange file (128 bytes).
struct CBoxLineRecord {
    CBattingLine m_batting;      // this game's batting line
    CPitchingLine m_pitching;    // this game's pitching line
    int32_t m_playerId;
    uint32_t m_injuryPlayKind;   // kind of play (0..7) on which he was hurt in this game
    uint8_t m_injured;           // 1 when he was hurt in this game
    uint8_t m_reserved[7];
};

// The result at the end of the exchange file (24 bytes).
struct CGameResultBlock {
    int32_t m_homeRuns;
    int32_t m_awayRuns;
    int32_t m_winningPitcher;
    int32_t m_losingPitcher;
    int32_t m_innings;
    uint8_t m_restarted;
    uint8_t m_reserved[3];
};

#pragma pack(pop)

static_assert(sizeof(CBoxLineRecord) == 128);
static_assert(offsetof(CBoxLineRecord, m_pitching) == 48);
static_assert(offsetof(CBoxLineRecord, m_playerId) == 112);
static_assert(offsetof(CBoxLineRecord, m_injuryPlayKind) == 116);
static_assert(offsetof(CBoxLineRecord, m_injured) == 120);
static_assert(sizeof(CGameResultBlock) == 24);
static_assert(offsetof(CGameResultBlock, m_innings) == 16);
static_assert(offsetof(CGameResultBlock, m_restarted) == 20);

// The object that holds one box line while the writer fills it.
class CBoxLine : public CObject {
public:
    CBoxLineRecord m_record{};
};

// The exchange file's information box: "Results saved to" and the path, or the failure.
void ReportExport(bool written, const CString& path);
