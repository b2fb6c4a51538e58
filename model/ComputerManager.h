#pragma once
#include "model/ObjectArray.h"
#include "platform/String.h"

class CPlayer;
class CTeam;

// Levels of a player within his club, as CTeam::PlayerLevel returns them.
enum RosterLevel {
    LEVEL_NONE = 0,  // in the organisation only
    LEVEL_ACTIVE = 1,
    LEVEL_AAA = 2,
    LEVEL_AA = 3,
    LEVEL_A = 4,
    LEVEL_DISABLED = 5,
};

// true unless the id stands in the slots of that level (levels 1..5; any other level: true).
bool IsNotAtLevel(int playerId, int level, const CTeam& team);
// "the active roster", "AAA " + affiliate, "AA " + affiliate, "A " + affiliate, else "".
CString RosterLevelName(int level, const CTeam& team);
// Whether the player's value is good enough for a level (AAA and AA have thresholds).
bool QualifiesForLevel(int level, const CPlayer& player);
// Whether AAA (2) or AA (3) has no room left for a player of his position group.
bool IsLevelFullForPlayer(const CPlayer& player, const CTeam& team, int level);
// The first ranked candidate (team.m_candidates) off the active roster who can play the
// position, else one rated there; null when there is none. Position 0 takes anyone.
CPlayer* BestAvailableAtPosition(int position, CTeam& team);

// Position 0 and 10 are open to anyone, others to players of that position; with the strict
// flag, while a real season is in play (IsRealSeasonInPlay), players who did not play regularly
// in it are refused too.
bool CanPlayPosition(const CPlayer& player, int position, bool strict);
// Replay leagues mark the players whose real season reached the playing-time thresholds; a
// career league started from a real season marks its made-up players as not of it.
bool IsEligibleRegular(const CPlayer& player);
// Whether the league replays a historical season.
bool IsReplayLeague();
// Whether the league plays a real season: a replay, or a career league before its first champion
// is crowned (the real season a template starts it from; the template's made-up players are
// marked as not of it, while a career league of generated players marks nobody).
bool IsRealSeasonInPlay();
// Sorts best first by overall value (the replay value in a replay league).
void RankByValue(CObjectArray& list);
// How much the real season used the player: a hitter's plate appearances, a starter's starts, a
// reliever's relief games. Nought for a player without a real season.
int RealSeasonUse(const CPlayer& player);
// Whether a pitcher of the list pitched in the real season: its club plays one.
bool HasRealPitchers(const CObjectArray& players);
// HasRealPitchers of the club's working list. While a CRealPitchersKnown is held for the club,
// the list is looked through once, at the first question, and its answer kept: the making of a
// staff asks it of every pitcher without real games, and holds one while its list stays as it is;
// a game nobody watches asks it at many plays, and holds one for both its clubs while it is played.
bool ClubHasRealPitchers(const CTeam& team);
class CRealPitchersKnown {
public:
    explicit CRealPitchersKnown(const CTeam& team, const CTeam* secondTeam = nullptr);
    ~CRealPitchersKnown();
    CRealPitchersKnown(const CRealPitchersKnown&) = delete;
    CRealPitchersKnown& operator=(const CRealPitchersKnown&) = delete;

private:
    const CTeam* m_outerClubs[2];
    int m_outerKnown[2];
};
// Whether a pitcher of a club of a real season in play (in the regular season) has work left at
// this point of it: his games stay within the pace of his real games over the club's games
// played so far, a tenth over and two. A pitcher of such a club who has no real games (a made-up
// one) is held to none, so he has two games. Anyone else always has. The club's working list
// (m_players) tells whether it plays a real season: some pitcher of it has real games.
bool IsWithinRealPace(const CPlayer& pitcher, const CTeam& team);
// Whether a hitter of a club of a real season in play (in the regular season) may come off the
// bench: his games keep the pace of his real games as IsWithinRealPace's; one without real
// games (made-up) is held to none. Anyone else always may. Whether the club has real pitchers
// (HasRealPitchers of its working list), asked of the hitters without real games, is the
// caller's, looked up once for the bench.
bool IsWithinRealBenchPace(const CPlayer& hitter, const CTeam& team, bool clubHasRealPitchers);
// Whether a hitter of a club of a real season in play (in the regular season) is behind the pace
// of his real plate appearances over the club's games played so far; false for one without any
// and anywhere nobody is held.
bool IsBehindRealPlateAppearances(const CPlayer& hitter, const CTeam& team);
// The starts a hitter of the real season made, as his plate appearances and games tell them (the
// statistics database keeps no games started), all told and at a fielding position (shared out
// as his real games in the field).
double RealStarts(const CPlayer& player);
double RealStartsAt(const CPlayer& player, int position);
// How many starts a hitter of a club of a real season in play (in the regular season) is behind
// the pace of his real starts at a fielding position over the club's games played so far (all
// his starts where position is 0); 0 anywhere nobody is held.
double RealStartsBehindPaceAt(const CPlayer& hitter, int position, const CTeam& team);
// How many starts such a pitcher is behind the pace of his real starts over the club's games
// played so far (negative when ahead of it; a pitcher held to no real games is as far ahead as
// his starts); 0 where nobody is held.
double RealStartsBehindPace(const CPlayer& pitcher, const CTeam& team);
// Whether such a pitcher's games stay under 1.25 times his real games and four, and under 88.
bool IsWithinRealGames(const CPlayer& pitcher, const CTeam& team);
// Whether such a pitcher is under the 88 games nobody's real season allows him to pass.
bool IsUnderMostRealGames(const CPlayer& pitcher, const CTeam& team);
// Whether such a pitcher's relief appearances keep the pace of his real ones as his games keep
// IsWithinRealPace's, and his games stay within IsWithinRealGames: false for one whose real
// season had him only start, or who is held to no real games; true where nobody is held.
bool IsWithinRealReliefPace(const CPlayer& pitcher, const CTeam& team);
// While a real season is in play the rotation and the active roster's starters are taken in four
// held passes after its regulars: its starters whose next two starts leave them within their
// real games at most one past them (pass 1), then a starter it never used (a made-up one: he has
// no real games to pass; pass 2), then its starters still within their real games (pass 3), then
// any pitcher who started in it within his (pass 4), before any starter past them.
constexpr int kHeldStarterPasses = 4;
bool FitsHeldStarterPass(const CPlayer& pitcher, const CTeam& team, int pass);
// Sorts for the computer manager's choice of who plays: while a real season is in play, the
// players it used most first, those it used alike (and those it did not use) in the order of
// `compare`; otherwise by `compare` alone, best first.
void RankForPlaying(CObjectArray& list, CompareFunc compare);
// Sorts the pitchers of a club of a real season in play by the games they have left under what
// their real season allows at most (IsWithinRealGames), the most first, those alike in the order
// of `compare`: once its pitchers are past what their real seasons allow, the work goes to those
// least past it. Pitchers nobody holds count as having every game left.
void RankByRealGamesLeft(CObjectArray& list, const CTeam& team, CompareFunc compare);
// The club's working list's players (m_players) who are pitchers, or those who are not, and are
// not injured, into its scratch list (m_candidates, empty before), in their order.
void ListHealthyCandidates(CTeam& team, bool pitchers);
// A rating at a position; at 0 and 10 everyone counts as rated.
bool HasRangeAt(const CPlayer& player, int position);
