/*
 * Keeps the league in play: its current date for news headings, its starting values, and its
 * storage in league.dat, with the active league's name in setup.dat. The record part of CLeague
 * goes to and from disk as raw bytes, so its layout is the file format. Members outside that
 * record are not saved here and get their values at run time.
 */
#include "model/League.h"

#include <cstring>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "core/PasswordHash.h"
#include "platform/File.h"

CLeague* g_league = nullptr;

// A birthday falling today is no longer to come: on 10 May, 11 May gives true and 10 May false.
bool BirthdayToCome(int month, int day, const CLeague& league) {
    return month > league.m_month || (month == league.m_month && day > league.m_dayOfMonth);
}

namespace {

CNewsDate LeagueNewsDate(const CLeague& league) {
    CNewsDate date;
    date.day = league.m_currentDay;
    date.weekday = league.m_weekday;
    date.month = league.m_month;
    date.dayOfMonth = league.m_dayOfMonth;
    date.year = league.m_year;
    return date;
}

}  // namespace

int32_t AppendDatedNewsToday(const char* fileName, int32_t headingDay, const char* line) {
    if (!g_league) return AppendDatedNews(fileName, headingDay, nullptr, line);
    CNewsDate date = LeagueNewsDate(*g_league);
    return AppendDatedNews(fileName, headingDay, &date, line);
}

// Needs a league in play, since g_league is dereferenced here.
CString TodaysNewsHeading() { return NewsHeadingLine(LeagueNewsDate(*g_league)); }

CLeague::CLeague() {
    m_htmlBoxScoreDays = 7;
    m_htmlTeamHistory = 1;
    std::memset(m_htmlPageSwitches, 1, sizeof m_htmlPageSwitches);
    // Clears the record part only; zeroing the whole object would overwrite the CString member
    // m_damagedFile.
    std::memset(&Record(), 0, sizeof(CLeagueRecord));
    m_quietRosterMoves = 0;
    m_tradeOfferArrived = 0;
    std::memset(m_htmlTextColor, 0, sizeof m_htmlTextColor);
    std::memset(m_htmlBackgroundColor, 0, sizeof m_htmlBackgroundColor);
    std::memset(m_htmlLinkColor, 0, sizeof m_htmlLinkColor);
    std::memset(m_htmlSiteFolder, 0, sizeof m_htmlSiteFolder);
}

void CLeague::ReadFile() {
    // Set ahead of the early returns, so these fields hold usable values even when league.dat is
    // absent or too short.
    TextToField("#000000", m_htmlTextColor, sizeof m_htmlTextColor);
    TextToField("#EFEFDF", m_htmlBackgroundColor, sizeof m_htmlBackgroundColor);
    TextToField("#0000FF", m_htmlLinkColor, sizeof m_htmlLinkColor);
    // The site goes to "site" inside the league folder: a drive path would name a folder
    // "C:" on Linux.
    TextToField("site", m_htmlSiteFolder, sizeof m_htmlSiteFolder);

    CString path = LeagueFilePath("league.dat");
    if (!FileExists(path)) return;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return;
    // A short (damaged) file must not leave the league half old and half new.
    CLeagueRecord record;
    if (file.Read(&record, sizeof record) != sizeof record) return;
    Record() = record;
    // An older league file holds the password as plain text; the next write stores its hash.
    HashPlainPasswordField(m_commissionerPassword);
}

bool CLeague::WriteFile() {
    CFile file;
    // Without modeNoTruncate, opening would cut off whatever an existing file holds after the
    // record.
    if (!file.Open(LeagueFilePath("league.dat"), CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::typeBinary))
        return false;
    // The flush is part of the result, so an error that shows only when buffered bytes go out also
    // counts as a failed write.
    return file.Write(&Record(), sizeof(CLeagueRecord)) && file.Flush();
}

void ReadSetupFile() {
    CString path = g_programFolder + "setup.dat";
    if (!FileExists(path)) return;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return;
    char buffer[SETUP_FILE_SIZE] = {};
    // A shorter file is accepted: the bytes it does not fill stay zero from the initialisation.
    file.Read(buffer, sizeof buffer);
    g_leagueName = FieldToText(buffer, SETUP_FILE_SIZE);
}

void WriteSetupFile() {
    char buffer[SETUP_FILE_SIZE];
    TextToField(g_leagueName, buffer, SETUP_FILE_SIZE);
    WriteWholeFile(g_programFolder + "setup.dat", buffer, sizeof buffer);
}
