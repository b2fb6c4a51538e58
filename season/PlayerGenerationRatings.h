#pragma once
#include <cstdint>

#include "platform/String.h"

class CPlayer;

// The player the generators below fill; set by the generation drivers.
extern CPlayer* g_generatedPlayer;
// Generation marks: 1 = draw from the weakest bands / from the best bands.
extern uint8_t g_generateWeak;
extern uint8_t g_generateStar;

// Position generators (code 1 a pitcher of random role, 2 C .. 9 RF, 10 DH made as 1B).
void GenerateRatingsForPosition(int code);
// The generator of fielding position 2..9 itself, without the dispatcher's draw.
void GenerateFielderRatings(int code);
void GenerateCatcher();
void GenerateFirstBaseman();
void GenerateSecondBaseman();
void GenerateThirdBaseman();
void GenerateShortstop();
void GenerateLeftFielder();
void GenerateCenterFielder();
void GenerateRightFielder();
// role 1 starter, 2 reliever, 3 closer.
void GeneratePitcher(int role);

// Band draws of the batting rating line; a is the position modifier.
void GenerateBattingAverage(int a);
void GenerateDoubles(int a);
void GenerateTriples(int a);
void GenerateHomeRuns(int a);
void GenerateWalks(int a);
void GenerateStrikeouts(int a);

void SetFieldingPercentages(int position, double value);
void GenerateBuntRatings();

// The left/right split lines and the off-role line.
void GenerateBatterSplits();
void GeneratePitcherSplits();

// Weakenings of the split lines: a young player, and a minor-league level (1 AAA, 2 AA, 3 A).
void WeakenYoungPlayer();
void WeakenForLevel(int levelType);
