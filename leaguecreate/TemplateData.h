#pragma once
#include <cstdint>

#include "model/ParkRecord.h"

// The clubs, parks and settings of the standard leagues that come with the program.

struct CTemplateClub {
    const char* city;       // the city table of 1998-2000
    const char* nickname;
    int marketSize;         // 1..10
    int fanLoyalty;         // 1..7
    int cashMillions;
};

// Distances in feet: left-field line, left-center, center, right-center, right-field line;
// wall heights left, center, right. The two gaps between line and alley are interpolated.
struct CTemplatePark {
    const char* name;
    int distances[5];
    int walls[3];
    int avgFactor;
    int homeRunFactor;
    int roof;               // 0 open, 1 dome, 2 retractable
    int surface;            // 0 grass, 1 artificial turf
    int capacity;
};

constexpr int TEMPLATE_CLUBS = 30;
constexpr int TEMPLATE_PARKS = 35;
constexpr int NEUTRAL_PARK = 31;

extern const CTemplateClub kTemplateClubs[TEMPLATE_CLUBS];
extern const CTemplatePark kTemplateParks[TEMPLATE_PARKS];

// Park p (1..TEMPLATE_PARKS) as the templates store it in Park.dat: the seven distances and
// wall heights, the park factors, roof, surface, capacity, and "parkNN.bmp" as its picture
// and its in-game picture. The asset tool draws each picture from this same record.
CParkRecord TemplateParkRecord(int parkNumber);

// The abbreviation of a city name of the historical city tables; empty for any other name.
const char* CityAbbreviation(const char* name);
