/*
 * Builds player names for news lines and appends lines to a club's own news files. The four dated
 * kinds pass the day of their last heading and store the day returned in the club's record; the
 * history file has no such day.
 */
#include "model/TeamNews.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "model/League.h"
#include "model/Team.h"

CString PlayerFullName(const CPlayer& player) {
    std::string name;
    name.reserve(2 * kNameWidth + 1);
    // strnlen stops at the field width, so a name that fills its field without a terminator is not
    // overrun.
    name.append(player.m_firstName, ::strnlen(player.m_firstName, kNameWidth));
    name += ' ';
    name.append(player.m_lastName, ::strnlen(player.m_lastName, kNameWidth));
    return CString(std::move(name));
}

namespace {

// "news\<file><team number>.txt", made in place: a club's news is posted at many plays.
struct CTeamNewsFile {
    // The longest path made here, "news\ttrans255.txt", takes 19 bytes with its terminator.
    char m_path[40];
    // Points into this object, so the pointer lasts only as long as it does; a temporary passed to
    // a call outlives that call.
    operator const char*() const { return m_path; }
};

CTeamNewsFile TeamNewsFile(const CTeam& team, const char* file) {
    constexpr std::string_view kFolder = "news\\";
    constexpr std::string_view kExtension = ".txt";
    const std::string_view name(file);
    CTeamNewsFile path;
    char* at = std::copy(kFolder.begin(), kFolder.end(), path.m_path);
    at = std::copy(name.begin(), name.end(), at);
    // 12 characters hold any 32-bit int, sign included; team 7 with "tnews" gives news\tnews7.txt.
    at = std::to_chars(at, at + 12, int(team.m_record.m_teamNumber)).ptr;
    at = std::copy(kExtension.begin(), kExtension.end(), at);
    *at = '\0';
    return path;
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
