#pragma once
#include "model/Player.h"
#include "platform/Object.h"
#include "transactions/DraftStateRecord.h"

class CTeam;

// What a pick operation came to. NotADraft: the state is no running draft (its order is not the
// clubs 1..N each once, the pick is outside 1..N, or the draft is over); nothing was done.
// Refused: the club on the clock has no room for the chosen player; NotInPool: he is no longer
// to be drafted (signed or deleted since the pool was listed). Either way nothing changed.
enum class DraftPickResult { NotADraft, Picked, NoPick, Refused, NotInPool };

// The draft state object: the 300-byte block of draft.dat and nothing else; a new one is all
// zero. Its owner deletes it.
class CDraftState : public CObject, public CDraftStateRecord {
public:
    CDraftState();

    // Writes the block at the start of draft.dat (created when missing); nothing is reported.
    void Save() const;
    // Reads the first 300 bytes of draft.dat when it exists; a short file fills what it holds.
    void Load();
    // Fills the order with the league's teams 1..N in a random order, each drawn with
    // RandomRange(N) until it is not yet placed.
    void RandomizeOrder();
    // Appends the line to the draft log news\draftlog.txt; a log that cannot be opened drops it.
    static void AppendLog(const char* line);

    // A draft that can make its next pick: the first N entries of the order are the clubs
    // 1..N each once, the pick lies within 1..N and the draft is not over.
    bool IsRunning() const;
    // The club on the clock (entry m_pick - 1 of the order); 0 when the draft is not running.
    int TeamOnClock() const;
    // Moves the draft on after a pick made or passed: the next entry (backwards in a reversed
    // round), a new round with its log heading, and the end of the draft when the rounds are
    // used up or nobody draftable is left (league flags cleared, computer managers run quietly,
    // league.dat written). draft.dat is saved by whoever owns the state.
    void AdvancePick();

    // The computer's choice for the club on the clock, recorded, and the draft moved on; with
    // the flag the pick is announced in an information box. Each pick is one save.
    DraftPickResult MakePick(bool showMessage);
    // The user's choice of a pool player for the club on the clock, recorded as the computer's
    // is, and the draft moved on. Refused, with nothing changed, when he cannot join the club or
    // is no longer in the pool.
    DraftPickResult PickPlayer(int playerId, bool showMessage);
    // Computer picks without message while the draft runs (and, for a round, while the round
    // number stays); both finish as one save. The number of picks made or passed.
    int ComputerFinishDraft();
    int ComputerFinishRound();

    // The draft's ranking of players: talent in a rookie draft, else total value for a career
    // league, value for a replay league; always largest first.
    CompareFunc Comparator() const;
    // Whether the pool holds someone of the code (15: anyone; a pitcher counts by his role).
    bool PoolHasPosition(int code) const;
    // The best pool player for the code, or null: for 14 and above one of the first four of a
    // pool of ten or more (RandomRange(4)), else the first regular of the code (anyone of the
    // code after round 17).
    CPlayer* PickBestForPosition(int code) const;

private:
    CPlayer* ChooseRookie(CTeam& team) const;
    CPlayer* ChooseNewPosition(const CTeam& team) const;
    CPlayer* ChooseForTargets(const CTeam& team, bool useDh) const;
    // The log and history lines of a pick made (or "NO PICK"), the club written, the pool
    // rebuilt and the draft moved on.
    void RecordPick(int teamNumber, CTeam& team, const CPlayer* player, bool showMessage);
};

// True when no entry of the order holds the team number.
bool IsTeamNotInDraftOrder(const CDraftState& state, int teamNumber);

// The players who can be drafted now (IsDraftable), pointers into g_players; it owns none.
extern CPlayerArray g_draftPool;
// Empties the pool and appends every draftable player in id order.
void BuildDraftPool();
// True when no player of g_players is draftable.
bool IsDraftPoolEmpty();

// The position code the team needs most in a rookie draft, counting organisation players
// under 36: a missing fielder 2..9, fewer than 6 starters, 6 relievers, no closer, fewer than
// 2 at a fielding position; 15 for none. Leaves the working list empty.
int FindDraftNeed(CTeam& team);
// True when nobody of the team's organisation has the position (every pitcher is position 1).
bool TeamLacksPosition(int position, const CTeam& team);
