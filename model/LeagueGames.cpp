#include <algorithm>

#include "model/League.h"
#include "model/ScheduleRecord.h"
#include "model/TeamRecord.h"

int CLeague::TakeGameNumber() {
    // A counter past 32,767 has wrapped below zero: no number is left.
    if (m_gameCounter < 0) return 0;
    if (m_gameCounter == 0) m_gameCounter = 1;
    // 5000 belongs to the all-star game; a game numbered so would seat the all-star clubs.
    if (m_gameCounter == ALL_STAR_GAME_NUMBER) m_gameCounter = ALL_STAR_GAME_NUMBER + 1;
    const int number = m_gameCounter;
    m_gameCounter = static_cast<int16_t>(number + 1);
    return number;
}

int CLeague::ClubCount() const { return std::clamp<int>(m_teamCount, 0, MAX_TEAMS); }

int CLeague::SeriesLength(int round) const {
    const int stored = m_bestOf[std::clamp(round, 1, 4) - 1];
    if (stored == 5 || stored == 7) return stored;
    return stored < 6 ? 5 : 7;
}
