// What the game needs of the commentary and the game log until they are written in full: the
// event code split into its fields, the panel's line list, and the half-inning headings.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

void CGame::ReportEvent(int event) {
    m_eventType = event / 10000;
    m_eventDigit1 = event / 1000 % 10;
    m_eventDigit2 = event / 100 % 10;
    m_eventDigit3 = event / 10 % 10;
    m_eventDigit4 = event % 10;
    if (!m_quickSim) m_panelActive = 1;
}

void CGame::ShowPbpLine(const char* text) {
    m_pbpLines.Add(new CPbpLine(text));
    ++m_panelLine;
    Delay(600 + 400 * m_pbpSpeed);
}

void CGame::LogHalfInningHeader(int) {
    const CTeam* batting = Team(m_battingSide);
    const CString half = m_battingSide == 0 ? "top of" : "bottom of";
    WriteLogLine("5  Batting : " + FieldToText(batting->m_record.m_name, sizeof batting->m_record.m_name) + " " + half +
                 " " + IntToText(m_inning));
    if (m_pitcher) WriteLogLine("1    Pitching : " + m_pitcher->FirstName() + " " + m_pitcher->LastName());
}
