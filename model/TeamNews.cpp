#include "model/TeamNews.h"

#include "app/Helpers.h"
#include "model/Team.h"
#include "season/NewsFile.h"

CString PlayerFullName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

namespace {

// "news\<file><team number>.txt"
CString TeamNewsFile(const CTeam& team, const char* file) {
    return CString("news\\") + file + IntToText(team.m_record.m_teamNumber) + ".txt";
}

}  // namespace

void CTeam::AppendTeamNews(const char* line) {
    m_record.m_tnewsDay = AppendDatedNews(TeamNewsFile(*this, "tnews"), m_record.m_tnewsDay, line);
}

void CTeam::AppendInjuryNews(const char* line) {
    m_record.m_tinjDay = AppendDatedNews(TeamNewsFile(*this, "tinj"), m_record.m_tinjDay, line);
}

void CTeam::AppendTransactionNews(const char* line) {
    m_record.m_ttransDay = AppendDatedNews(TeamNewsFile(*this, "ttrans"), m_record.m_ttransDay, line);
}

void CTeam::AppendDevelopmentNews(const char* line) {
    m_record.m_tdevDay = AppendDatedNews(TeamNewsFile(*this, "tdev"), m_record.m_tdevDay, line);
}

void CTeam::AppendHistory(const char* line) { AppendNewsLine(TeamNewsFile(*this, "this"), line); }
