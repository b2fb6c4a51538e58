#pragma once
// One row of the air double-play tables that both game engines are held to: the ball caught, the
// runners on base, and the draws the rolls make.
#include <utility>
#include <vector>

struct CAirDoublePlayCase {
    const char* m_name;
    int m_pos;
    int m_kind;      // of the ball in the air: 0 a fly, else a line drive (or great catch, or pop)
    int m_strength;  // 9: hit hard
    int m_depth;     // of an outfielder's catch: 1 shallow, 2 medium, 3 deep
    bool m_hitAndRun;
    const char* m_bases;  // runners on first, second, third, as "12-"
    int m_outs;
    std::vector<std::pair<int, int>> m_draws;  // (range, value)
    bool m_caught;
    int m_outsAfter;
};
