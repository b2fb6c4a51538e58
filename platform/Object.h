#pragma once

// Base of every object the game keeps in its arrays: only a virtual destructor.
class CObject {
public:
    virtual ~CObject() = default;
};
