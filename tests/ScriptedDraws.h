#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "platform/Random.h"

// Replaces the generator, for the life of the script, by the RandomRange results a test expects,
// in order: each entry names the range the code must ask for and the value it gets. A draw of
// another range, a draw beyond the script and a draw left unused fail the test, each naming the
// draw's place in the script.
class CScriptedDraws {
public:
    CScriptedDraws() { Install(); }
    // The draws as (range, value) pairs.
    explicit CScriptedDraws(const std::vector<std::pair<int, int>>& draws) {
        for (const auto& [n, value] : draws) Draw(value, n);
        Install();
    }
    CScriptedDraws(const CScriptedDraws&) = delete;
    CScriptedDraws& operator=(const CScriptedDraws&) = delete;
    ~CScriptedDraws() {
        SetRandomSource({});
        const State& s = *m_state;
        EXPECT_EQ(s.next, s.draws.size()) << "scripted draws left unused: the first is draw " << s.next + 1
                                          << " (RandomRange(" << (s.next < s.draws.size() ? s.draws[s.next].range : 0)
                                          << ")) of " << s.draws.size();
    }

    // RandomRange(n) gives `value` (1..n).
    CScriptedDraws& Draw(int value, int n) {
        if (n > 1 && (value < 1 || value > n))
            ADD_FAILURE() << "draw " << m_state->draws.size() + 1 << " scripts " << value << " of RandomRange(" << n << ")";
        m_state->draws.push_back({n, RawFor(n, value)});
        return *this;
    }
    // RandomRange(n) gives the value nearest `value` that it can give: a range wider than the
    // generator's 32768 numbers skips values. For a draw aimed inside a band, never at its edge.
    CScriptedDraws& DrawNear(int value, int n) {
        const double exact = n <= 1 ? 0 : (value - 1) * 32767.0 / (n - 1);
        return Draw(ValueOf(std::clamp(static_cast<int>(exact + 0.5), 0, 32767), n), n);
    }
    CScriptedDraws& Coin(bool heads) { return Draw(heads ? 1 : 2, 2); }

    size_t Used() const { return m_state->next; }
    size_t Left() const { return m_state->draws.size() - m_state->next; }
    bool AllUsed() const { return Left() == 0; }

    // The value RandomRange(n) makes of the generator's number r.
    static int ValueOf(int r, int n) { return RoundHalfUp(r / 32767.0 * (n - 1)) + 1; }

    // The generator value that RandomRange(n) turns into `value`.
    static int RawFor(int n, int value) {
        if (n <= 1) return 0;
        const int exact = static_cast<int>((value - 1) * 32767.0 / (n - 1));
        for (int r = std::max(exact - 3, 0); r <= std::min(exact + 3, 32767); ++r)
            if (ValueOf(r, n) == value) return r;
        // A range wider than the generator's 32768 numbers skips values: name the nearest two.
        ADD_FAILURE() << "no generator value gives " << value << " of RandomRange(" << n << "): the nearest are "
                      << ValueOf(std::clamp(exact, 0, 32767), n) << " and " << ValueOf(std::clamp(exact + 1, 0, 32767), n);
        return 0;
    }

private:
    struct Scripted {
        int range;
        int raw;
    };
    struct State {
        std::vector<Scripted> draws;
        size_t next = 0;
        size_t beyond = 0;
    };

    void Install() {
        SetRandomSource([state = m_state](int range) {
            if (state->next >= state->draws.size()) {
                ADD_FAILURE() << "draw " << state->draws.size() + ++state->beyond << " (RandomRange(" << range
                              << ")) is beyond the script of " << state->draws.size();
                return 0;
            }
            const Scripted& draw = state->draws[state->next++];
            if (draw.range != range)
                ADD_FAILURE() << "draw " << state->next << " asks RandomRange(" << range << "), the script RandomRange("
                              << draw.range << ")";
            return draw.raw;
        });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
