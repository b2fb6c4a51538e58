#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/Random.h"

// Replaces the generator by a script of RandomRange results: each entry is the value a call of
// RandomRange(n) must give. A draw beyond the script fails the test.
class CScriptedDraws {
public:
    CScriptedDraws() {
        auto queue = m_raw;
        SetRandomSource([queue]() {
            if (queue->empty()) {
                ADD_FAILURE() << "a draw beyond the script";
                return 0;
            }
            const int raw = queue->front();
            queue->pop_front();
            return raw;
        });
    }
    ~CScriptedDraws() { SetRandomSource({}); }

    // RandomRange(n) gives value (1..n): the raw number whose scaled and rounded image is value - 1.
    CScriptedDraws& Draw(int value, int n) {
        m_raw->push_back(n <= 1 ? 0 : int((value - 1) * 32767.0 / (n - 1) + 0.5));
        return *this;
    }
    CScriptedDraws& Coin(bool heads) { return Draw(heads ? 1 : 2, 2); }
    bool AllUsed() const { return m_raw->empty(); }
    size_t Left() const { return m_raw->size(); }

private:
    std::shared_ptr<std::deque<int>> m_raw = std::make_shared<std::deque<int>>();
};
