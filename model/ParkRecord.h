#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/String.h"

// One ballpark of Park.dat. Park number i is the record at i x 140; record 0 is not a park.
// A new record is all zero: a park missing from Park.dat leaves the reader an empty park.
// The picture shown for a park whose picture name is not a plain file name.
constexpr const char* DEFAULT_PICTURE = "bb1.bmp";

#pragma pack(push, 1)
struct CParkRecord {
    char m_name[40] = {};
    char m_picture[20] = {};        // background picture in the graphics folder
    char m_gamePicture[20] = {};    // picture shown during a game
    int16_t m_distances[7] = {};    // left-field line .. right-field line, in feet
    int16_t m_wallHeights[7] = {};
    int16_t m_avgFactor = 0;        // park factors: 100 = average
    int16_t m_homeRunFactor = 0;
    int16_t m_avgFactorVsRight = 0;
    int16_t m_doublesFactor = 0;
    int16_t m_triplesFactor = 0;
    int16_t m_homeRunFactorVsRight = 0;
    int16_t m_avgFactorVsLeft = 0;
    int16_t m_homeRunFactorVsLeft = 0;
    int16_t m_type = 0;             // 0 open, 1 dome, 2 retractable roof
    uint8_t m_reserved7e[4] = {};
    int16_t m_surface = 0;          // 0 grass, 1 artificial turf
    uint8_t m_reserved84[4] = {};
    int32_t m_capacity = 0;

    // Reads park i when Park.dat exists; otherwise (or past the end) the record keeps its contents.
    void Read(int parkNumber);
    // The path of a picture named in the record (m_picture or m_gamePicture) in the graphics
    // folder; empty text when the name is empty. A name that is not a plain file name (a
    // separator, "..", a control character) would reach outside the graphics folder, to any
    // file or device: the default picture stands in for it.
    static CString PicturePath(const char* field);
    // A picture name that names a file of the graphics folder itself: no separator, "..", drive
    // or control character.
    static bool IsPlainPictureName(const CString& name);
    // Writes park i, creating Park.dat when it is missing; other parks are untouched.
    void Write(int parkNumber) const;
};
#pragma pack(pop)

// Whether a Park.dat of the given size (in bytes) holds park i whole.
inline bool ParkFileHoldsPark(int64_t parkFileSize, int parkNumber) {
    return (static_cast<int64_t>(parkNumber) + 1) * static_cast<int64_t>(sizeof(CParkRecord)) <= parkFileSize;
}

static_assert(sizeof(CParkRecord) == 140);
static_assert(offsetof(CParkRecord, m_name) == 0x00);
static_assert(offsetof(CParkRecord, m_picture) == 0x28);
static_assert(offsetof(CParkRecord, m_gamePicture) == 0x3c);
static_assert(offsetof(CParkRecord, m_distances) == 0x50);
static_assert(offsetof(CParkRecord, m_wallHeights) == 0x5e);
static_assert(offsetof(CParkRecord, m_avgFactor) == 0x6c);
static_assert(offsetof(CParkRecord, m_homeRunFactor) == 0x6e);
static_assert(offsetof(CParkRecord, m_avgFactorVsRight) == 0x70);
static_assert(offsetof(CParkRecord, m_doublesFactor) == 0x72);
static_assert(offsetof(CParkRecord, m_triplesFactor) == 0x74);
static_assert(offsetof(CParkRecord, m_homeRunFactorVsRight) == 0x76);
static_assert(offsetof(CParkRecord, m_avgFactorVsLeft) == 0x78);
static_assert(offsetof(CParkRecord, m_homeRunFactorVsLeft) == 0x7a);
static_assert(offsetof(CParkRecord, m_type) == 0x7c);
static_assert(offsetof(CParkRecord, m_surface) == 0x82);
static_assert(offsetof(CParkRecord, m_capacity) == 0x88);
