#pragma once
#include <cstddef>
#include <cstdint>

#include "model/ObjectArray.h"
#include "platform/String.h"

// One name of a pool: 15 characters (no terminator when all are used) and its weight.
class CNameEntry : public CObject {
public:
    char m_name[15] = {};
    int32_t m_weight = 0;
};

// A weighted name pool in file order; owns its entries.
class CNamePool : public CObjectArray {};

// names.dat (last names) and fnames.dat (first names), loaded only while players are made.
extern CNamePool g_lastNames;
extern CNamePool g_firstNames;
extern int32_t g_lastNamesTotal;
extern int32_t g_firstNamesTotal;

// The most a pool's weights may add up to: the draw is a 15-bit number, so a larger total
// leaves names it can never reach, and weights near an int's limit would wrap it.
constexpr int64_t MAX_POOL_TOTAL = 32768;
// The most names a pool is read with, and the largest file, far beyond any real list.
constexpr int MAX_POOL_NAMES = 1000000;
constexpr size_t MAX_POOL_FILE_BYTES = 32u << 20;

// Appends the pool file's entries (up to the "#" line or the end of the file) and sets the
// total to the sum of their weights. A missing file, or one whose total is 0 or above
// MAX_POOL_TOTAL, adds nothing, leaves the total 0 and returns false.
void LoadLastNamePool();
void LoadFirstNamePool();
bool LoadNamePool(const char* path, CNamePool& pool, int32_t& total);

// Weighted picks: RandomRange(total) against the running sum of the weights in file order.
// Empty text when no entry reaches the target (an empty pool).
CString PickLastName();
CString PickFirstName();
CString PickName(const CNamePool& pool, int32_t total);

// Loads both pools for one generation run and empties them when it ends.
class CNamePoolsLoaded {
public:
    CNamePoolsLoaded();
    ~CNamePoolsLoaded();
    CNamePoolsLoaded(const CNamePoolsLoaded&) = delete;
    CNamePoolsLoaded& operator=(const CNamePoolsLoaded&) = delete;
};
