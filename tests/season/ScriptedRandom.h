#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Random.h"

// Feeds RandomRange the draws a test expects, as (n, result) pairs, and fails when the code
// draws more numbers than scripted or leaves some unused.
class CScriptedRandom {
public:
    explicit CScriptedRandom(std::vector<std::pair<int, int>> draws) : m_state(std::make_shared<State>()) {
        for (auto [n, value] : draws) m_state->raw.push_back(RawFor(n, value));
        auto state = m_state;
        SetRandomSource([state] {
            if (state->next >= state->raw.size()) {
                ADD_FAILURE() << "more random numbers drawn than scripted";
                return 0;
            }
            return state->raw[state->next++];
        });
    }
    ~CScriptedRandom() {
        SetRandomSource(nullptr);
        EXPECT_EQ(m_state->next, m_state->raw.size()) << "scripted random numbers left unused";
    }
    size_t Used() const { return m_state->next; }

    // The generator value that RandomRange(n) turns into the result.
    static int RawFor(int n, int value) {
        if (n <= 1) return 0;
        const double exact = (value - 1) * 32767.0 / (n - 1);
        for (int r = static_cast<int>(exact) - 3; r <= static_cast<int>(exact) + 3; ++r) {
            if (r < 0 || r > 32767) continue;
            const double x = r / 32767.0 * (n - 1);
            double whole;
            const double fraction = std::modf(x, &whole);
            if (static_cast<int>(whole) + (fraction >= 0.5 ? 1 : 0) + 1 == value) return r;
        }
        ADD_FAILURE() << "no generator value gives " << value << " of " << n;
        return 0;
    }

private:
    struct State {
        std::vector<int> raw;
        size_t next = 0;
    };
    std::shared_ptr<State> m_state;
};
