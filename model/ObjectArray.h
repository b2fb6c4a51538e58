#pragma once
#include "platform/ObArray.h"

// An array of object pointers. Destroying it never deletes the elements: an array that owns
// its elements empties itself with DeleteAll before it is refilled or destroyed; arrays that
// only point into other arrays are just emptied.
class CObjectArray : public CObArray {
public:
    void DeleteAll() {
        for (int i = 0; i < GetSize(); ++i) delete GetAt(i);
        RemoveAll();
    }
    template <class T>
    T* GetItem(int index) const { return static_cast<T*>(GetAt(index)); }
};
