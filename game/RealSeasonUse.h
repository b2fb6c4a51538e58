#pragma once
// How a game uses its pitchers while a real season is in play: as their real season used them.
// A starter finishes about as many of his starts as he did in real life and otherwise leaves
// before the ninth; relievers stay in about as long as their real outings lasted, and the
// bullpen spreads its work so that nobody pitches in more games than his real season allows.
class CGame;
class CPlayer;
class CTeam;

// Whether the side's manager may walk batters on purpose: not while a real season without
// intentional-walk counts is in play (its league rate of walks already holds them), which shows
// as a club whose players of the season have none.
bool RealSeasonAllowsIntentionalWalks(const CGame& game, const CTeam& team);

// Whether the game follows the real season's use of its pitchers: a real season is in play and
// it is not the all-star game.
bool RealSeasonUseApplies(const CGame& game);

// Decides at the start of a game whether the side's starter pitches as his real season had him
// (he pitched in it) and, by a draw on his real complete games, whether this start is one he may
// finish. Draws nothing where the real season's use does not apply or he has no complete game.
void DecideRealStarterUse(CGame& game, const CPlayer* starter, int side);

// The rotation slot (0-based) whose man starts today when the turn stands at `turn`: while a
// real season is in play, a man not behind his real season's pace of starts gives his turn to the
// rested man of the rotation (no pitch in the last three days) furthest behind his, at least a
// start behind it or a start less far along it than he is, so that the rotation is as long as its
// real season's was, nobody runs out of his real starts early and a man of few real starts does
// not spend on starts the games it had him relieve in; a man past what it allows
// (IsWithinRealGames: his relief appearances since the rotation was made may have taken him
// there) gives it to the rested man furthest behind his pace, however far. Only men within
// theirs take a turn. Elsewhere the turn's own.
int RotationSlotForToday(const CGame& game, const CTeam& team, int turn);

// Whether the club's spot starter may take the turn his draw gave him: while a real season is in
// play, not once past what his real season allows (IsWithinRealGames), where the relief
// appearances since he was named may have taken him.
bool MayTakeTheSpotStart(const CGame& game, const CTeam& team);

// A starter whose draw lets him finish this start does not tire before its end: his real season's
// rates already hold the late innings of the games he finished. Set after the game's staminas.
void SpareFinishingStarterFatigue(const CGame& game, CPlayer* starter, int side);

// Whether the pitcher may come out of the bullpen at a strictness: 0 while his games keep the
// pace of his real season (IsWithinRealPace), 1 while they stay within what it allows at most
// (IsWithinRealGames), 2 while they stay under what no real season allows (IsUnderMostRealGames).
// The bullpen tries them in that order: its staff's relievers at the first two, then the other
// pitchers of the roster at them, and only then its staff past them.
constexpr int kWorkloadPasses = 3;
bool HasRealWorkloadLeft(const CPlayer* pitcher, const CTeam* team, int strictness);

// Whether the side's bullpen is spent while a real season is in play: none of its pitchers out of
// the rotation who may come in today keeps the pace of his real games (IsWithinRealPace). Its
// manager then changes pitchers only for one tired or beaten, not by choice, so that the club's
// pitchers appear about as often as its real season had them and nobody pitches far past his
// real games. Never where the real season's use does not apply.
bool IsBullpenSpent(const CGame& game, int side);

// A starter of the rotation between his starts (not the next man nor the last), rested or tired,
// whose relief appearances keep the pace of his real ones, or with `withinRealGames` one who
// pitched in the real season and whose games stay within what it allows; 0 for none. (Asked to
// be rested as well, the starters of 1954 relieved 205 times where their year had them relieve
// 513, and the relievers of few real games went past theirs.)
int StarterBetweenStarts(const CTeam& team, bool withinRealGames = false);

// Whether the side's bullpen is exhausted while a real season is in play: nobody who may come in
// today, out of the rotation or a starter between his starts, is within what his real season
// allows (IsWithinRealGames), so that any change sends in a pitcher past it. The pitcher on the
// mound then stays, tired or beaten, while he is within kExhaustedBullpenPitches of his stamina
// and has given up fewer than kExhaustedBullpenRuns: clubs whose real year had few relief
// appearances, a starter of theirs hurt, otherwise sent those of few real games far past theirs.
bool IsBullpenExhausted(const CGame& game, int side);
constexpr int kExhaustedBullpenPitches = 20;
constexpr int kExhaustedBullpenRuns = 6;

// The outs of a reliever's usual outing, 3 to 12: his real outs per game, those past three and a
// half asked for three times over (see kLongReliefStretch); six for a pitcher who also started; 0,
// none known, for one without real games.
int RealReliefOuts(const CPlayer* pitcher);
// A reliever of usual outings of this many outs or more finishes his outing before the late-game
// calls may take him out.
constexpr int kLongReliefOuts = 6;
// The outs the pitcher has got in this game.
int OutsPitched(const CPlayer* pitcher);
