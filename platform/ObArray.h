#pragma once
#include <cstddef>
#include <vector>

#include "platform/Object.h"

// Array of object pointers. It never deletes its elements: the owner decides (see CObjectArray).
class CObArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    CObject* GetAt(int index) const { return m_items[static_cast<size_t>(index)]; }
    CObject*& ElementAt(int index) { return m_items[static_cast<size_t>(index)]; }
    CObject* operator[](int index) const { return GetAt(index); }
    void SetAt(int index, CObject* item) { m_items[static_cast<size_t>(index)] = item; }
    int Add(CObject* item) { m_items.push_back(item); return GetSize() - 1; }
    void InsertAt(int index, CObject* item) { m_items.insert(m_items.begin() + index, item); }
    void RemoveAt(int index, int count = 1) { m_items.erase(m_items.begin() + index, m_items.begin() + index + count); }
    void RemoveAll() { m_items.clear(); }
    void SetSize(int size) { m_items.resize(static_cast<size_t>(size), nullptr); }
    // Room for count items: adding up to that many allocates nothing more.
    void Reserve(int count) { m_items.reserve(static_cast<size_t>(count)); }

private:
    std::vector<CObject*> m_items;
};
