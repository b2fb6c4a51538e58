#pragma once

class CPlayer;
class CTeam;

// The drivers that make fictional players and save them to players.dat.

// Five rookies per team of the league, each unsigned with no experience (the draft pool).
void GenerateFictionalRookies();
// One rookie in a free record or a new one; he is placed in g_players at his id.
CPlayer* GenerateRookie();
// Players 1 .. teams x 42 of players.dat and the player count; g_players is not touched.
void GenerateLeaguePlayers(int teams);
void GenerateLeaguePlayer(int playerId);
// "Create Player": asks the position, makes the player, appends him to g_players and saves
// him. Null when the position popup was closed with the window.
CPlayer* CreatePlayer(bool youngster);
// position 1..9, or 10 for a random position.
CPlayer* GenerateCreatedPlayer(bool youngster, int position);
// Generates what the team's A, AA and AAA rosters lack and adds it to the organisation.
void FillMinorsWithFictionalPlayers(CTeam* team);
// code 2..9 a fielder, 10 a first baseman, 11 starter, 12 reliever, 13 closer; level type
// 1 AAA, 2 AA, 3 A. Saved in a free record or a new one and placed in g_players.
CPlayer* GenerateMinorLeaguePlayer(int code, int levelType);
// An unsaved player for one minor-league game, made in blank (a player as new, all zero) or,
// without one, in a new player; the caller owns him.
CPlayer* GenerateFillerPlayer(int levelType, int code, int playerId, CPlayer* blank = nullptr);

// The first free record of the loaded players, else a new record at the end of players.dat.
int FindFreePlayerSlot();
int BirthdayMonthLength(int month);
