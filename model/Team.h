#pragma once
#include "model/Player.h"
#include "model/RecordFile.h"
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
    // Makes it what a new team is, keeping the storage its lists had grown to.
    void ClearAsNew();

    // Team n of Teams.dat. A missing file leaves the record as it is; a record cut short by the
    // end of the file keeps the bytes the file does not hold. True when the whole record was read.
    bool ReadRecord(int teamNumber);
    // The same from Teams.dat opened once for several clubs (see OpenTeamsFile).
    void ReadRecord(int teamNumber, CRecordReader& teamsFile);
    // Opens Teams.dat without truncation (or creates it) and writes team n; other teams stay.
    bool WriteRecord(int teamNumber) const;

    // EXPIMP\TEAM<n>.EXP of the league folder, n being this record's team number.
    CString ExchangeFilePath() const;
    // Export and import of the team's settings; the caller shows the result to the user.
    // A refused import leaves the record as it was and puts why into *refusal.
    TeamExchangeResult ExportTeam() const;
    TeamExchangeResult ImportTeam(CString* refusal = nullptr);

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
    // Notes each player's place in m_players for FindPlayer, so that a list asked for every one
    // of its players (a minor-league squad at its set-up) finds each at the first look.
    void NoteFoundPlaces() const;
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
    // Where FindPlayer last found an id, by the id's remainder: a hint, checked before use.
    mutable int m_foundAt[128]{};

public:
    // The computer manager, roster operations and upkeep
    // Between games, for a team the user does not manage: roster levels, staff, charts, lineups.
    void RunComputerManager();
    void AutoRoster();
    // With the rebuild flag on the active roster; without it on the working list as it stands.
    // Without the spot starter, his slot and share are left as they were (for a staff whose
    // games never read them: a minor-league squad's).
    void AutoPitchingStaff(bool rebuild, bool spotStarter = true);
    void AutoDepthCharts(bool rebuild);
    void AutoLineups(bool rebuild);
    // false (the lineup kept as it was) when a starter of its depth chart is not in the list.
    bool AutoLineup(bool vsLeft, bool useDh, bool rebuild);
    // For a game that reads one chart's lineup only: what AutoLineups(false) leaves on the
    // players and that chart's lineup, without making the other three.
    void AutoLineupOfChart(int chart);
    // 1 active, 2 AAA, 3 AA, 4 A, 5 disabled list, 0 organisation only (see RosterLevel).
    int PlayerLevel(int playerId) const;

    // Joins the organisation and the first level with room, signed and holding no offer; false,
    // with nothing changed, when the organisation is full or no level has room.
    bool AddPlayer(int playerId);
    void RemovePlayer(int playerId, bool clearContract);
    void RemoveFromStaffAndLineups(int playerId);
    void RemoveFromLevels(int playerId, bool includeDisabledList);
    // For a club the user manages, after players have left it: each spot of the pitching staff,
    // the lineups and the depth charts' starters that held a player in `before` and now holds
    // nobody, or a player who has left the active roster or is hurt, gets the player a simulated
    // game would send there (a lineup slot keeps the position it had), called up from the
    // minors when the active roster has room and nobody on it fits; a spot nobody can take and
    // every other spot stay as they are. Each filling is told in the club's news. The number of
    // lines told; the caller writes the record.
    int FillEmptiedSpots(const CTeamRecord& before);
    // false when all disabled-list slots are taken (the player stays where he is).
    bool PutOnDisabledList(int playerId);
    void ActivateHealedPlayers();
    // Over the working list (the caller builds the organisation list).
    void DailyUpdate(bool pitchedToday);
    // Puts the working list's hurt players on the disabled list, or out of the organisation when
    // the injury ends a career. Outside the postseason, when it moved anyone, it writes the
    // working list back (when save is set; else the caller writes it) and lets the computer
    // manager answer the moves, and is true.
    bool ManageInjuries(bool save = true);

    // The team's news files; the caller writes the record back to keep the heading days.
    void AppendTeamNews(const char* line);
    void AppendInjuryNews(const char* line);
    void AppendTransactionNews(const char* line);
    void AppendDevelopmentNews(const char* line);
    void AppendHistory(const char* line);

    // Money, in 64 bits: the organisation's contracts together can pass 2^31 dollars.
    int64_t Payroll() const;
    bool CanAfford(int amount, bool nextYear) const;
    int64_t BudgetLeft(bool nextYear) const;
    bool MarketShouldGrow() const;
    bool MarketShouldShrink() const;
    void UpdateMarketAndLoyalty();

    // Contracts: extensions in September, free agents and releases in the weekly job.
    bool HasProspectAtPosition(int code, int leftOutId) const;
    void OfferContractExtensions();
    void SignNeededFreeAgents();
    void SignBestFreeAgent();
    void ReleaseSurplusPlayer();
};

// Pitching staff membership of an id; an empty slot matches an id of 0.
bool NotInRotation(const CTeam* team, int playerId);        // slots 0-4
bool NotMiddleReliever(const CTeam* team, int playerId);    // slots 8-11
bool NotSetupReliever(const CTeam* team, int playerId);     // slots 12-15
bool NotCloser(const CTeam* team, int playerId);            // slots 16-17

// Teams.dat opened for reading several clubs' records (CTeam::ReadRecord).
CRecordReader OpenTeamsFile();
