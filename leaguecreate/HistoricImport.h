#pragma once
#include <functional>
#include <vector>

#include "model/ObjectArray.h"
#include "platform/Object.h"
#include "platform/String.h"

class CPlayer;

// One player chosen for an import: his id as the file spells it and the league club he joins
// (0 = none).
class CImportPlayerEntry : public CObject {
public:
    CImportPlayerEntry(const CString& id, int team) : m_id(id), m_team(team) {}
    CString m_id;
    int m_team;
};

class CImportPlayerEntryArray : public CObjectArray {
public:
    ~CImportPlayerEntryArray() { DeleteAll(); }
};

// The id list of the running import.
extern CImportPlayerEntryArray g_importPlayerIds;

// Reports an import's progress (the wait box of the dialogue); may be empty.
using ImportProgress = std::function<void(const CString&)>;

// True when no entry of g_importPlayerIds has exactly this id.
bool IsNewImportId(const CString& id);
// The row number of the first master row at or after `firstRow` whose id, upper-cased, is the
// (upper-cased) id; -1 when none.
int FindMasterRow(const CString& upperCaseId, int firstRow);
// The wait box text of a player being built: first initial, ".", last name, " (n left)".
CString ImportProgressText(const CPlayer& player, int entriesLeft);
// A player from his master row completed for the import year: the builders, the conversion
// (rotating center fielders when asked) and the finishing steps.
void CompleteRealPlayer(CPlayer& player, const CString& playerId, int year, bool rotate);
// Appends the new player to g_players and saves him: his record at his id first, then the
// player count, so that the count never names a record that is not there. false when either
// could not be written.
bool SaveImportedPlayer(CPlayer* player);

// The league's clubs as the imports match them: a row belongs to a club when its team code is
// the club's abbreviation and its league code the club's sub-league's.
struct CImportClub {
    CString subLeague;
    CString abbreviation;
    int teamNumber;
};
std::vector<CImportClub> ImportClubs();
// The last club of the row's team and league codes; 0 when none.
int ClubOfRow(const std::vector<CImportClub>& clubs, const CString& row);

// The players of the year's batting rows, then the pitchers without one, each with the club
// of his first row whose team and league codes are a club's and its sub-league's abbreviations.
void BuildImportIdList(int year);

// The players of the season from the database in the folder (ending in a backslash), each
// built, converted, saved and signed to his club or left unsigned. false, with nothing changed,
// for a folder without a readable master.csv, and false when a player or his club could not be
// written (the import stops there).
bool ImportSeasonPlayers(const CString& folder, int year, const ImportProgress& progress);
// The historic league import: asks for the database folder, then ImportHistoricLeagueFrom.
// false only when a file could not be written: the league being made is not to be kept.
bool ImportHistoricLeague(int year);
// ImportSeasonPlayers, then the league totals, replay mode, team markets and the opening day
// with the computer managers' rosters. false, with nothing changed, for a year outside
// 1900..2000 or a folder without a readable master.csv.
bool ImportHistoricLeagueFrom(const CString& folder, int year, const ImportProgress& progress);
