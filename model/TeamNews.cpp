#include "model/TeamNews.h"

#include <cstring>
#include <string>
#include <utility>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "model/League.h"
#include "model/Team.h"

CString PlayerFullName(const CPlayer& player) {
    std::string name;
    name.reserve(2 * kNameWidth + 1);
    name.append(player.m_firstName, ::strnlen(player.m_firstName, kNameWidth));
    name += ' ';
    name.append(player.m_lastName, ::strnlen(player.m_lastName, kNameWidth));
    return CString(std::move(name));
}

namespace {

// "news\<file><team number>.txt", made in one piece.
CString TeamNewsFile(const CTeam& team, const char* file) {
    std::string name;
    name.reserve(32);
    name.append("news\\").append(file).append(std::to_string(team.m_record.m_teamNumber)).append(".txt");
    return CString(std::move(name));
}

}  // namespace

void CTeam::AppendTeamNews(const char* line) {
    m_record.m_tnewsDay = AppendDatedNewsToday(TeamNewsFile(*this, "tnews"), m_record.m_tnewsDay, line);
}

void CTeam::AppendInjuryNews(const char* line) {
    m_record.m_tinjDay = AppendDatedNewsToday(TeamNewsFile(*this, "tinj"), m_record.m_tinjDay, line);
}

void CTeam::AppendTransactionNews(const char* line) {
    m_record.m_ttransDay = AppendDatedNewsToday(TeamNewsFile(*this, "ttrans"), m_record.m_ttransDay, line);
}

void CTeam::AppendDevelopmentNews(const char* line) {
    m_record.m_tdevDay = AppendDatedNewsToday(TeamNewsFile(*this, "tdev"), m_record.m_tdevDay, line);
}

void CTeam::AppendHistory(const char* line) { AppendNewsLine(TeamNewsFile(*this, "this"), line); }
