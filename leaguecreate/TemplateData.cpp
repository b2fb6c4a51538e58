/*
 * Holds the fixed tables of template clubs and parks, and turns a park entry into the full park
 * record. The park table is compact: five distances, three wall heights and two base factors, from
 * which TemplateParkRecord works out seven distances, seven wall heights and the separate factors
 * for left- and right-handed batters, doubles and triples. A separate city table gives the
 * abbreviations, and its names must match the club cities letter for letter. The tables are
 * constant and the functions keep no state, so calls may come in any order.
 */
#include "leaguecreate/TemplateData.h"

#include <cstdio>
#include <cstring>

#include "core/Helpers.h"

// The order matters: the club at index k has park k + 1 as its home, so moving a club means moving
// its park as well. A list shorter than TEMPLATE_CLUBS would still compile and leave null names at
// the end. Every city here also has an entry in kCityCodes, which a changed or added city needs
// too if it is to have an abbreviation.
const CTemplateClub kTemplateClubs[TEMPLATE_CLUBS] = {
    {"Baltimore", "Clippers", 7, 6, 12},       {"Boston", "Minutemen", 9, 7, 15},
    {"New York (A)", "Knights", 10, 7, 20},    {"Tampa Bay", "Pelicans", 5, 3, 8},
    {"Toronto", "Voyageurs", 7, 5, 10},        {"Chicago (A)", "Wolves", 9, 5, 12},
    {"Cleveland", "Ironmen", 7, 6, 11},        {"Kansas City", "Cowhands", 4, 5, 7},
    {"Detroit", "Motormen", 8, 6, 11},         {"Minnesota", "Lumberjacks", 5, 5, 8},
    {"Anaheim", "Surfers", 8, 4, 11},          {"Oakland", "Stevedores", 6, 4, 8},
    {"Seattle", "Totems", 6, 5, 10},           {"Texas", "Wranglers", 7, 5, 12},
    {"Atlanta", "Firebirds", 8, 6, 14},        {"Florida", "Flamingos", 5, 3, 7},
    {"Montreal", "Royaux", 3, 3, 6},           {"New York (N)", "Empires", 10, 7, 17},
    {"Philadelphia", "Bellringers", 9, 6, 12}, {"Chicago (N)", "Bruisers", 9, 7, 14},
    {"Cincinnati", "Rivermen", 5, 7, 9},       {"Houston", "Comets", 7, 5, 11},
    {"Milwaukee", "Brewmasters", 4, 5, 7},     {"Pittsburgh", "Steelmen", 5, 6, 8},
    {"St. Louis", "Archers", 6, 7, 11},        {"Arizona", "Scorpions", 7, 4, 11},
    {"Colorado", "Peaks", 7, 6, 12},           {"Los Angeles", "Stars", 10, 6, 16},
    {"San Diego", "Sailors", 6, 5, 9},         {"San Francisco", "Sea Lions", 8, 6, 13},
};

// Parks 1..30 are the clubs' homes in club order; 31 is the neutral park of new clubs and of
// minor-league games; 32..35 are spare parks for new clubs.
const CTemplatePark kTemplateParks[TEMPLATE_PARKS] = {
    {"Harborside Park", {333, 364, 410, 373, 318}, {7, 7, 25}, 98, 104, 0, 0, 48200},
    {"Back Bay Grounds", {310, 379, 390, 380, 302}, {37, 17, 5}, 106, 101, 0, 0, 33900},
    {"Bronx River Stadium", {318, 399, 408, 385, 314}, {8, 8, 8}, 99, 108, 0, 0, 57500},
    {"Gulf Coast Dome", {315, 370, 404, 370, 322}, {11, 9, 11}, 97, 95, 1, 1, 44000},
    {"Lakeshore Dome", {328, 375, 400, 375, 328}, {10, 10, 10}, 101, 103, 2, 1, 50500},
    {"South Side Park", {347, 375, 400, 375, 347}, {8, 8, 8}, 100, 103, 0, 0, 44300},
    {"Erie Field", {325, 370, 405, 375, 325}, {19, 9, 9}, 101, 99, 0, 0, 43400},
    {"Prairie Stadium", {330, 385, 410, 385, 330}, {9, 12, 9}, 103, 88, 0, 0, 40600},
    {"Woodward Park", {345, 370, 420, 365, 330}, {8, 9, 8}, 96, 92, 0, 0, 40100},
    {"North Star Dome", {343, 385, 408, 367, 327}, {7, 7, 23}, 101, 104, 1, 1, 48600},
    {"Orange Grove Stadium", {330, 387, 400, 370, 330}, {8, 8, 8}, 97, 97, 0, 0, 45000},
    {"Bayside Coliseum", {330, 375, 400, 375, 330}, {8, 15, 8}, 94, 93, 0, 0, 43600},
    {"Puget Field", {331, 390, 405, 387, 326}, {8, 8, 8}, 95, 93, 2, 0, 47100},
    {"Lone Star Park", {332, 390, 400, 381, 325}, {14, 8, 8}, 104, 108, 0, 0, 49200},
    {"Peachtree Field", {335, 380, 401, 390, 330}, {6, 8, 6}, 100, 101, 0, 0, 50100},
    {"Everglades Stadium", {335, 380, 404, 385, 345}, {8, 8, 8}, 97, 90, 0, 0, 42500},
    {"Stade du Parc", {325, 375, 404, 375, 325}, {12, 12, 12}, 99, 97, 1, 1, 46300},
    {"Flushing Meadow Park", {338, 371, 410, 371, 338}, {8, 8, 8}, 95, 94, 0, 0, 55800},
    {"Liberty Field", {330, 371, 408, 371, 330}, {12, 12, 12}, 102, 104, 0, 1, 62400},
    {"Lakefront Park", {355, 368, 400, 368, 353}, {11, 11, 11}, 103, 106, 0, 0, 38900},
    {"Riverfront Field", {330, 375, 404, 375, 330}, {12, 8, 12}, 101, 104, 0, 1, 52900},
    {"Bayou Park", {315, 362, 435, 373, 326}, {19, 10, 7}, 99, 110, 2, 0, 40900},
    {"Menomonee Field", {344, 371, 400, 374, 345}, {8, 8, 8}, 100, 98, 2, 0, 42200},
    {"Three Rivers Park", {325, 389, 399, 375, 320}, {6, 10, 21}, 98, 96, 0, 0, 38400},
    {"Mississippi Field", {330, 375, 402, 375, 330}, {8, 8, 8}, 98, 95, 0, 0, 49700},
    {"Desert Sky Park", {330, 374, 407, 374, 334}, {8, 25, 8}, 103, 102, 2, 0, 48500},
    {"Mile High Field", {347, 390, 415, 375, 350}, {8, 8, 14}, 115, 125, 0, 0, 50400},
    {"Chavez Ridge Park", {330, 385, 395, 385, 330}, {4, 8, 4}, 96, 92, 0, 0, 56000},
    {"Mission Bay Stadium", {327, 370, 405, 370, 327}, {10, 10, 10}, 94, 90, 0, 0, 46500},
    {"China Basin Park", {339, 364, 399, 421, 309}, {8, 8, 25}, 97, 89, 0, 0, 41500},
    {"Neutral Grounds", {330, 375, 400, 375, 330}, {10, 10, 10}, 100, 100, 0, 0, 30000},
    {"Capital Park", {335, 380, 405, 380, 335}, {10, 10, 10}, 100, 100, 0, 0, 42000},
    {"Valley Field", {320, 370, 400, 370, 320}, {12, 12, 12}, 102, 106, 0, 0, 38000},
    {"Highland Dome", {330, 375, 410, 375, 330}, {10, 10, 10}, 99, 97, 1, 1, 45000},
    {"Seaside Stadium", {340, 385, 410, 385, 340}, {8, 8, 8}, 97, 93, 0, 0, 40000},
};

// Park numbers start at 1 and the table at 0, hence the shift by one. A number outside
// 1..TEMPLATE_PARKS gives back the freshly initialised record with no field filled in, so a caller
// that may pass such a number has to check it beforehand.
CParkRecord TemplateParkRecord(int parkNumber) {
    CParkRecord park{};
    if (parkNumber < 1 || parkNumber > TEMPLATE_PARKS) return park;
    const CTemplatePark& from = kTemplateParks[parkNumber - 1];
    TextToField(from.name, park.m_name, sizeof park.m_name);
    char picture[16];
    // Two digits with a leading zero: park 7 gives "park07.bmp". The name takes ten characters and
    // its end mark, which fits the buffer.
    snprintf(picture, sizeof picture, "park%02d.bmp", parkNumber);
    TextToField(picture, park.m_picture, sizeof park.m_picture);
    TextToField(picture, park.m_gamePicture, sizeof park.m_gamePicture);
    const int* d = from.distances;
    // The second and sixth points are the whole-number average of line and alley plus 10 feet.
    // Park 1 has (333 + 364) / 2 + 10 = 358 on the left and (373 + 318) / 2 + 10 = 355 on the
    // right, giving 333, 358, 364, 410, 373, 355, 318.
    const int distances[7] = {d[0], (d[0] + d[1]) / 2 + 10, d[1], d[2], d[3], (d[3] + d[4]) / 2 + 10, d[4]};
    // The left height covers the three points left of center, the right height the three right of
    // it, and the middle height center alone, in the same order as the distances. Park 1 gets 7,
    // 7, 7, 7, 25, 25, 25.
    const int walls[7] = {from.walls[0], from.walls[0], from.walls[0], from.walls[1],
                          from.walls[2], from.walls[2], from.walls[2]};
    for (int k = 0; k < 7; ++k) {
        park.m_distances[k] = static_cast<int16_t>(distances[k]);
        park.m_wallHeights[k] = static_cast<int16_t>(walls[k]);
    }
    // Left-handed batters pull to right field: a short porch there favours them.
    const int porch = (d[0] - d[4]) / 4;
    // The average factor does not depend on the batter's side; the porch shifts just the home run
    // factors.
    park.m_avgFactor = park.m_avgFactorVsLeft = park.m_avgFactorVsRight = static_cast<int16_t>(from.avgFactor);
    park.m_homeRunFactor = static_cast<int16_t>(from.homeRunFactor);
    // A shorter right-field line gives a positive porch, which is added for left-handed batters
    // and taken off for right-handed ones. Park 1 has (333 - 318) / 4 = 3, so its 104 becomes 107
    // and 101. With a shorter left-field line the sign turns: park 22 has (315 - 326) / 4 = -2,
    // and its 110 becomes 108 and 112. Lines less than 4 feet apart leave both at the base factor.
    park.m_homeRunFactorVsLeft = static_cast<int16_t>(from.homeRunFactor + porch);
    park.m_homeRunFactorVsRight = static_cast<int16_t>(from.homeRunFactor - porch);
    // A left or right wall above 20 feet raises doubles to 108. The center wall is not looked at,
    // so park 26 with its 25 feet in center stays at 100.
    park.m_doublesFactor = static_cast<int16_t>(100 + (from.walls[0] > 20 || from.walls[2] > 20 ? 8 : 0));
    // Each foot of center field beyond 400 adds two points and each foot short of it takes two
    // off; artificial turf adds ten. Park 17, with 404 feet and turf, gets 100 + 8 + 10 = 118, and
    // park 2, with 390 feet and grass, gets 80.
    park.m_triplesFactor = static_cast<int16_t>(100 + (d[2] - 400) * 2 + (from.surface ? 10 : 0));
    park.m_type = static_cast<int16_t>(from.roof);
    park.m_surface = static_cast<int16_t>(from.surface);
    // Not narrowed to int16_t like the fields above: a capacity such as 62400 exceeds that type's
    // maximum of 32767.
    park.m_capacity = from.capacity;
    return park;
}

namespace {

struct CCityCode {
    const char* name;
    const char* abbreviation;
};

// Names with a league suffix are entries of their own because the lookup does not strip it.
// Several names share one abbreviation, so it cannot be turned back into a city: both New York
// clubs get "NY".
constexpr CCityCode kCityCodes[] = {
    {"Anaheim", "ANA"}, {"Arizona", "ARI"}, {"Atlanta", "ATL"}, {"Baltimore", "BAL"},
    {"Boston", "BOS"}, {"Boston (A)", "BOS"}, {"Boston (N)", "BOS"}, {"Brooklyn", "BRO"},
    {"California", "CAL"}, {"Chicago", "CHI"}, {"Chicago (A)", "CHI"}, {"Chicago (N)", "CHI"},
    {"Cincinnati", "CIN"}, {"Cleveland", "CLE"}, {"Colorado", "COL"}, {"Detroit", "DET"},
    {"Florida", "FLA"}, {"Houston", "HOU"}, {"Kansas City", "KC"}, {"Los Angeles", "LA"},
    {"Los Angeles (A)", "LA"}, {"Los Angeles (N)", "LA"}, {"Milwaukee", "MIL"}, {"Minnesota", "MIN"},
    {"Montreal", "MON"}, {"New York", "NY"}, {"New York (A)", "NY"}, {"New York (N)", "NY"},
    {"Oakland", "OAK"}, {"Philadelphia", "PHI"}, {"Philadelphia (A)", "PHI"}, {"Philadelphia (N)", "PHI"},
    {"Pittsburgh", "PIT"}, {"San Diego", "SD"}, {"San Francisco", "SF"}, {"Seattle", "SEA"},
    {"St. Louis", "STL"}, {"St. Louis (A)", "STL"}, {"St. Louis (N)", "STL"}, {"Tampa Bay", "TB"},
    {"Texas", "TEX"}, {"Toronto", "TOR"}, {"Washington", "WAS"},
};

}  // namespace

// Compares the whole name with case, so "boston" finds nothing. The name must not be null, since
// it goes straight to strcmp. The result points to constant text that the caller must not free.
const char* CityAbbreviation(const char* name) {
    for (const CCityCode& code : kCityCodes)
        if (std::strcmp(code.name, name) == 0) return code.abbreviation;
    return "";
}
