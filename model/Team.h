#pragma once
#include "model/Player.h"
#include "model/TeamRecord.h"
#include "platform/String.h"

// What a team exchange file operation came to; each has its own pair of lines in the box.
enum class TeamExchangeResult { ExportDone, CouldNotCreate, CouldNotOpen, Invalid, ImportDone };

// One club: its Teams.dat record and the run-time lists of a game and of the computer manager.
// Teams are never cached: construct, ReadRecord, work, WriteRecord if changed, delete.
class CTeam : public CObject {
public:
    CTeam();
    // Empties both lists; the players belong to g_players.
    ~CTeam() override;
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    // Team n of Teams.dat. A missing file leaves the record as it is; a record cut short by the
    // end of the file keeps the bytes the file does not hold.
    void ReadRecord(int teamNumber);
    // Opens Teams.dat without truncation (or creates it) and writes team n; other teams stay.
    bool WriteRecord(int teamNumber) const;

    // EXPIMP\TEAM<n>.EXP of the league folder, n being this record's team number.
    CString ExchangeFilePath() const;
    // Export and import with their information box.
    void ExportTeam();
    void ImportTeam();
    // The same without the box. A refused import leaves the record as it was.
    TeamExchangeResult WriteExchangeFile() const;
    TeamExchangeResult ReadExchangeFile();

    // Working list m_players := the players of one roster section, in slot order.
    void BuildOrganisationList();
    void BuildActiveList();
    void BuildAList();
    void BuildAaList();
    void BuildAaaList();
    void BuildDisabledList();
    // Occupied slots of a section.
    int CountActive() const;
    int CountA() const;
    int CountAa() const;
    int CountAaa() const;
    int CountDisabled() const;
    // Clears the first disabled-list slot holding the id; the player's record is not touched.
    void RemoveFromDisabledList(int playerId);
    // The first player of m_players with this id, or null; *index gets his place in the list
    // (the list's size when he is not in it).
    CPlayer* FindPlayer(int playerId, int* index = nullptr) const;
    // Every player of m_players to players.dat under his own id.
    void SavePlayers() const;
    // Clears the per-game block and this game's lines of every player of m_players.
    void ResetPlayersGameState();

    CTeamRecord m_record;
    CLineupEntry m_battingOrder[9];  // the game in progress
    CPlayerArray m_players;          // working list, pointers into g_players
    CPlayerArray m_candidates;       // the computer manager's and trade code's scratch list
    CPlayer* m_fielders[10];         // element p - 1: who plays position p (1 P .. 10 DH)

private:
    void BuildList(CRosterSection section);
    int CountSlots(CRosterSection section) const;
};

// Pitching staff membership of an id; an empty slot matches an id of 0.
bool NotInRotation(const CTeam* team, int playerId);        // slots 0-4
bool NotMiddleReliever(const CTeam* team, int playerId);    // slots 8-11
bool NotSetupReliever(const CTeam* team, int playerId);     // slots 12-15
bool NotCloser(const CTeam* team, int playerId);            // slots 16-17
