#pragma once
#include <cstdint>
#include <vector>

class CPlayer;

// The running day of a date in the game's calendar of fixed month lengths (31 December is 365,
// 1 March is 60); 0 for a date that calendar does not have (29 February among them).
int DayOfYearForDate(int day, int month);
// Whether the player's 25 career rows reach the league's hall-of-fame thresholds.
bool MeetsHallOfFameThresholds(const CPlayer& player);

// Steps of the rollover that decide on their own.
// The season closed for one player: a year older when his birthday is still ahead before the next
// opening day, a season unsigned counted, the retirement rules in order (each draw only when the
// condition before it holds), the season kept as last season, and his career rows written (none
// when all 25 are in use; the year of experience still counts).
void CloseSeasonOfPlayer(CPlayer& player);
// Every club's money moved to last year's, cash settled and clamped, owner money booked for small
// organisations (their team numbers added to ownerMoney); the rich clubs' excess over 2,000,000
// makes the revenue-sharing pot, which is returned (it is not taken from their cash).
int64_t SettleClubMoney(std::vector<int>& ownerMoney);
// The pot in equal shares (at most 5,000,000) to the clubs in debt with a market of 5 or less; a
// share of 0 gives no line and no write. One " " line closes the league news block.
void ShareRevenue(int64_t pot);
// Players marked retiring go to retired.dat and free their records. A freed id is given to a
// rookie later: the all-star clubs stop listing him and the record book keeps his records but no
// longer his id, so that the rookie inherits neither.
void MoveRetiredPlayers();
