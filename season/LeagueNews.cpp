#include "model/League.h"
#include "season/NewsFile.h"

void CLeague::AppendLeagueNews(const char* line) {
    m_newsHeadingDay[0] = AppendDatedNews("news\\lnews.txt", m_newsHeadingDay[0], line);
}

void CLeague::AppendInjuryNews(const char* line) {
    m_newsHeadingDay[1] = AppendDatedNews("news\\linj.txt", m_newsHeadingDay[1], line);
}

void CLeague::AppendTransactionNews(const char* line) {
    m_newsHeadingDay[2] = AppendDatedNews("news\\ltrans.txt", m_newsHeadingDay[2], line);
}
