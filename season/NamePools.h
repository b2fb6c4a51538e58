#pragma once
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

// Appends the pool file's entries (up to the "#" line or the end of the file) and sets the
// total to the sum of their weights; a missing file adds nothing and leaves the total 0.
void LoadLastNamePool();
void LoadFirstNamePool();
void LoadNamePool(const char* path, CNamePool& pool, int32_t& total);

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
