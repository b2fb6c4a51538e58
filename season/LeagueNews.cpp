/*
 * Appends a line to one of three league news files, each keeping the day of its last heading in
 * its own m_newsHeadingDay entry.
 */
#include "model/League.h"

void CLeague::AppendLeagueNews(const char* line) {
    m_newsHeadingDay[0] = AppendDatedNewsToday("news\\lnews.txt", m_newsHeadingDay[0], line);
}

void CLeague::AppendInjuryNews(const char* line) {
    m_newsHeadingDay[1] = AppendDatedNewsToday("news\\linj.txt", m_newsHeadingDay[1], line);
}

void CLeague::AppendTransactionNews(const char* line) {
    m_newsHeadingDay[2] = AppendDatedNewsToday("news\\ltrans.txt", m_newsHeadingDay[2], line);
}
