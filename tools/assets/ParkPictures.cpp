// Ballpark views from high behind home plate: sky, skyline, stands, outfield wall and the
// field. Each park is drawn from its own record: the fence in its seven directions, the wall
// heights, the roof, the surface, the decks its capacity needs; its name picks the time of day,
// the surroundings and the colours, and is lettered above the scoreboard.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "leaguecreate/TemplateData.h"
#include "tools/assets/Diamond.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Pictures.h"

namespace assets {

namespace {

enum Sky { SKY_DAY, SKY_DUSK, SKY_NIGHT, SKY_OVERCAST, SKY_DOME };
enum Skyline { SKYLINE_NONE, SKYLINE_CITY, SKYLINE_HILLS, SKYLINE_TREES };

constexpr int DIRECTIONS = 7;  // left-field line .. right-field line, as the park record keeps them

struct CParkStyle {
    Sky m_sky;
    Skyline m_skyline;
    CColor m_wall;
    CColor m_seats;
    CColor m_trim;
    double m_distances[DIRECTIONS];  // feet
    double m_walls[DIRECTIONS];      // feet
    int m_decks;                     // 1 to 3
    bool m_turf;
    bool m_openOutfield;             // upper decks only down the lines, bleachers beyond the wall
    bool m_retractable;              // a roof that is open today, its panels stacked beyond centre field
    std::string m_name;
    uint32_t m_seed;
};

constexpr CColor kWalls[] = {Rgb(24, 84, 48), Rgb(28, 58, 120), Rgb(20, 32, 70),
                             Rgb(132, 56, 40), Rgb(40, 96, 36), Rgb(30, 34, 38)};
constexpr CColor kSeats[] = {Rgb(40, 70, 150),   Rgb(30, 110, 70),   Rgb(168, 40, 44),
                             Rgb(214, 110, 40),  Rgb(120, 124, 132), Rgb(20, 120, 130)};
constexpr CColor kTrims[] = {Rgb(236, 236, 230), Rgb(214, 174, 82), Rgb(180, 30, 36), Rgb(24, 40, 90)};
// Open-air parks: most games by day, some at dusk or at night, a few under clouds.
constexpr Sky kOpenSkies[] = {SKY_DAY, SKY_DAY, SKY_DAY, SKY_DUSK, SKY_DUSK, SKY_NIGHT, SKY_NIGHT, SKY_OVERCAST};
constexpr Skyline kSkylines[] = {SKYLINE_CITY, SKYLINE_CITY, SKYLINE_HILLS, SKYLINE_TREES, SKYLINE_NONE};
// A park of more spectators stacks more decks: the capacities from which a second and a third
// deck are drawn.
constexpr int kDeckCapacities[] = {36000, 48000};

template <typename T, size_t N>
const T& Pick(const T (&table)[N], uint32_t seed, uint32_t salt) {
    return table[Hash(seed, salt) % N];
}

// FNV-1a over the name: the same park looks the same at every build.
uint32_t NameSeed(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    return hash;
}

// Fence distances outside 250..550 feet or walls outside 0..60 feet (a hand-edited park)
// would draw the fence off the picture; they are kept within what a park can be.
CParkStyle StyleOf(const CParkRecord& park) {
    CParkStyle style{};
    style.m_name = FieldToText(park.m_name, sizeof park.m_name).str();
    style.m_seed = NameSeed(style.m_name);
    const uint32_t seed = style.m_seed;
    const bool dome = park.m_type == 1;
    style.m_sky = dome ? SKY_DOME : Pick(kOpenSkies, seed, 1);
    style.m_skyline = dome ? SKYLINE_NONE : Pick(kSkylines, seed, 2);
    style.m_wall = Pick(kWalls, seed, 3);
    style.m_seats = Pick(kSeats, seed, 4);
    style.m_trim = Pick(kTrims, seed, 5);
    for (int k = 0; k < DIRECTIONS; ++k) {
        style.m_distances[k] = std::clamp<int>(park.m_distances[k], 250, 550);
        style.m_walls[k] = std::clamp<int>(park.m_wallHeights[k], 0, 60);
    }
    style.m_decks = 1;
    for (int capacity : kDeckCapacities) style.m_decks += park.m_capacity >= capacity;
    style.m_turf = park.m_surface == 1;
    style.m_openOutfield = !dome && style.m_decks > 1 && Hash(seed, 6) % 3 == 0;
    style.m_retractable = park.m_type == 2;
    return style;
}

// Artificial turf: brighter and bluer than grass, and even.
constexpr CColor kTurf = Rgb(30, 150, 84);

// Sky colours at the top and at the horizon.
struct CSkyColors {
    CColor m_top, m_horizon;
};
constexpr CSkyColors kSkyColors[] = {
    {Rgb(52, 112, 196), Rgb(176, 212, 240)},  // day
    {Rgb(40, 36, 96), Rgb(246, 146, 80)},     // dusk
    {Rgb(4, 8, 26), Rgb(26, 40, 82)},         // night
    {Rgb(110, 118, 130), Rgb(186, 190, 196)}, // overcast
    {Rgb(46, 50, 58), Rgb(96, 100, 110)},     // under a dome
};

// The camera stands 150 feet behind home plate, 90 feet up, looking to centre field.
constexpr double kCameraBack = 150;
constexpr double kCameraHeight = 90;
constexpr double kFocal = 527;
constexpr double kHorizon = 244;
constexpr double kFoulGroundDepth = 48;
constexpr double kPole = M_PI / 4;  // angle of the first-base line; third base at 3 pi / 4
constexpr double kDirectionStep = (M_PI - 2 * kPole) / (DIRECTIONS - 1);  // between two of the seven directions
// The stands wrap round from behind the camera on one side to behind it on the other.
constexpr double kStandsFrom = -0.75;
constexpr double kStandsTo = M_PI + 0.75;

CPoint Project(double u, double v, double z) {
    const double depth = v + kCameraBack;
    return {400 + kFocal * u / depth, kHorizon + kFocal * (kCameraHeight - z) / depth};
}

class CParkPainter {
public:
    CParkPainter(CCanvas& canvas, const CParkStyle& style)
        : m_canvas(canvas), m_cr(canvas.Cr()), m_style(style), m_seed(style.m_seed) {}

    // False when the name's font could not be read.
    bool Draw() {
        DrawSky();
        DrawSkyline();
        if (m_style.m_retractable) DrawOpenRoof();
        for (int deck = m_style.m_decks - 1; deck >= 0; --deck) {
            if (deck > 0 && m_style.m_openOutfield) {
                DrawDeck(deck, kStandsFrom, kPole + 0.1);
                DrawDeck(deck, M_PI - kPole - 0.1, kStandsTo);
            } else {
                DrawDeck(deck, kStandsFrom, kStandsTo);
            }
        }
        if (m_style.m_sky == SKY_NIGHT || m_style.m_sky == SKY_DUSK) DrawLightTowers();
        const bool lettered = DrawScoreboard();
        DrawGround();
        DrawWall();
        DrawInfield();
        m_canvas.AddGrain(4, 1000 + m_seed);
        return lettered;
    }

private:
    // Where an angle (pi/4 along the first-base line, pi/2 to centre field, 3 pi/4 along the
    // third-base line) lies among the seven directions: 0 the left-field line .. 6 the right.
    static double Direction(double angle) {
        return std::clamp((M_PI - kPole - angle) / kDirectionStep, 0.0, DIRECTIONS - 1.0);
    }
    // The fence's distance at an angle: a smooth curve through the seven distances.
    double Fence(double angle) const {
        const double t = Direction(angle);
        const int k = std::min(static_cast<int>(t), DIRECTIONS - 2);
        const double f = t - k;
        const double* d = m_style.m_distances;
        const double p0 = d[std::max(k - 1, 0)], p1 = d[k], p2 = d[k + 1], p3 = d[std::min(k + 2, DIRECTIONS - 1)];
        return p1 + 0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)));
    }
    // The wall's height at an angle: each direction's height holds over its own stretch of wall.
    double Wall(double angle) const {
        return m_style.m_walls[static_cast<int>(std::lround(Direction(angle)))];
    }
    double HighestWall() const { return *std::max_element(m_style.m_walls, m_style.m_walls + DIRECTIONS); }
    // The angles along the wall from pole to pole, with a pair on either side of every change
    // of height so that a step in the wall stands upright.
    std::vector<double> WallAngles() const {
        constexpr int kSteps = 180;
        std::vector<double> angles;
        for (int k = 0; k <= kSteps; ++k) angles.push_back(kPole + (M_PI - 2 * kPole) * k / kSteps);
        for (int k = 0; k + 1 < DIRECTIONS; ++k) {
            const double change = M_PI - kPole - (k + 0.5) * kDirectionStep;
            angles.push_back(change - 1e-4);
            angles.push_back(change + 1e-4);
        }
        std::sort(angles.begin(), angles.end());
        return angles;
    }
    // A band of the wall between two heights above its foot (each a function of the angle).
    template <typename Low, typename High>
    void WallBand(Low low, High high) {
        const std::vector<double> angles = WallAngles();
        cairo_new_sub_path(m_cr);
        for (double angle : angles) PolarTo(angle, Fence(angle), low(angle));
        for (auto it = angles.rbegin(); it != angles.rend(); ++it) PolarTo(*it, Fence(*it), high(*it));
        cairo_close_path(m_cr);
    }
    // Where the stands begin: behind the fence in fair ground, beside the foul ground along the lines.
    double StandsFront(double angle) const {
        if (angle >= kPole && angle <= M_PI - kPole) return Fence(angle) + 4;
        const double off = angle < kPole ? kPole - angle : angle - (M_PI - kPole);
        const double pole = angle < kPole ? Fence(kPole) : Fence(M_PI - kPole);
        return std::min(pole + 4, kFoulGroundDepth / std::sin(off));
    }
    void PolarTo(double angle, double radius, double z) {
        const CPoint p = Project(radius * std::cos(angle), radius * std::sin(angle), z);
        cairo_line_to(m_cr, p.x, p.y);
    }
    void WorldTo(double u, double v, double z) {
        const CPoint p = Project(u, v, z);
        cairo_line_to(m_cr, p.x, p.y);
    }
    template <typename Near, typename Far>
    void Band(double from, double to, Near nearRadius, double nearZ, Far farRadius, double farZ) {
        constexpr int kSteps = 90;
        cairo_new_sub_path(m_cr);
        for (int k = 0; k <= kSteps; ++k) {
            const double angle = from + (to - from) * k / kSteps;
            PolarTo(angle, nearRadius(angle), nearZ);
        }
        for (int k = kSteps; k >= 0; --k) {
            const double angle = from + (to - from) * k / kSteps;
            PolarTo(angle, farRadius(angle), farZ);
        }
        cairo_close_path(m_cr);
    }
    CColor Lit(CColor color) const {
        switch (m_style.m_sky) {
            case SKY_DUSK: return Mix(color, Rgb(90, 50, 40), 0.3);
            case SKY_NIGHT: return Mix(color, Rgb(10, 14, 30), 0.35);
            case SKY_OVERCAST: return Mix(color, Rgb(120, 120, 126), 0.25);
            default: return color;
        }
    }

    void DrawSky() {
        const CSkyColors& sky = kSkyColors[m_style.m_sky];
        cairo_rectangle(m_cr, 0, 0, 800, 600);
        FillGradient(m_cr, 0, 0, sky.m_top, 0, kHorizon, sky.m_horizon);
        if (m_style.m_sky == SKY_NIGHT)
            for (int k = 0; k < 160; ++k) {
                const double x = HashUnit(m_seed, k, 1) * 800, y = HashUnit(m_seed, k, 2) * 180;
                cairo_rectangle(m_cr, x, y, 1.2, 1.2);
                cairo_set_source_rgba(m_cr, 1, 1, 1, 0.3 + 0.6 * HashUnit(m_seed, k, 3));
                cairo_fill(m_cr);
            }
        if (m_style.m_sky == SKY_DAY || m_style.m_sky == SKY_OVERCAST || m_style.m_sky == SKY_DUSK) {
            const double alpha = m_style.m_sky == SKY_OVERCAST ? 0.35 : 0.22;
            for (int k = 0; k < 9; ++k) {
                const double x = HashUnit(m_seed, k, 4) * 900 - 50, y = 30 + HashUnit(m_seed, k, 5) * 120;
                cairo_save(m_cr);
                cairo_translate(m_cr, x, y);
                cairo_scale(m_cr, 4, 1);
                cairo_arc(m_cr, 0, 0, 12 + 18 * HashUnit(m_seed, k, 6), 0, 2 * M_PI);
                cairo_restore(m_cr);
                const CColor tint = m_style.m_sky == SKY_DUSK ? Rgb(250, 190, 160) : Rgb(255, 255, 255);
                SetColor(m_cr, tint, alpha);
                cairo_fill(m_cr);
            }
        }
        if (m_style.m_sky == SKY_DOME) DrawDomeRoof();
    }

    void DrawDomeRoof() {
        // Ribs running from a ring high above centre field, rows of lamps between them.
        SetColor(m_cr, Rgb(150, 154, 162), 0.5);
        cairo_set_line_width(m_cr, 2);
        for (int k = -10; k <= 10; ++k) {
            cairo_move_to(m_cr, 400 + k * 12, -20);
            cairo_line_to(m_cr, 400 + k * 110, 240);
        }
        cairo_stroke(m_cr);
        for (int ring = 1; ring <= 4; ++ring) {
            cairo_save(m_cr);
            cairo_translate(m_cr, 400, -40);
            cairo_scale(m_cr, 4.5, 1);
            cairo_arc(m_cr, 0, 0, ring * 55, 0, M_PI);
            cairo_restore(m_cr);
            cairo_stroke(m_cr);
        }
        for (int k = 0; k < 24; ++k) {
            const double x = 60 + k * 30, y = 150 + 12 * std::sin(k * 0.5);
            cairo_arc(m_cr, x, y, 2.5, 0, 2 * M_PI);
            SetColor(m_cr, Rgb(255, 250, 220), 0.9);
            cairo_fill(m_cr);
        }
    }

    void DrawSkyline() {
        const CColor far = Lit(Mix(kSkyColors[m_style.m_sky].m_horizon, Rgb(40, 50, 70), 0.55));
        switch (m_style.m_skyline) {
            case SKYLINE_CITY:
                for (double x = -10; x < 810;) {
                    const double width = 18 + 40 * HashUnit(m_seed, static_cast<uint32_t>(x), 7);
                    const double top = 110 + 90 * HashUnit(m_seed, static_cast<uint32_t>(x), 8);
                    cairo_rectangle(m_cr, x, top, width - 2, 420 - top);
                    SetColor(m_cr, Mix(far, Rgb(1, 1, 1), 0.15 * HashUnit(m_seed, static_cast<uint32_t>(x), 9)));
                    cairo_fill(m_cr);
                    // Lit windows at night and at dusk.
                    if (m_style.m_sky == SKY_NIGHT || m_style.m_sky == SKY_DUSK)
                        for (double wy = top + 5; wy < 240; wy += 7)
                            for (double wx = x + 3; wx < x + width - 5; wx += 6)
                                if (HashUnit(static_cast<uint32_t>(wx), static_cast<uint32_t>(wy), m_seed) < 0.3) {
                                    cairo_rectangle(m_cr, wx, wy, 2, 3);
                                    SetColor(m_cr, Rgb(255, 220, 140), 0.8);
                                    cairo_fill(m_cr);
                                }
                    x += width;
                }
                break;
            case SKYLINE_HILLS:
            case SKYLINE_TREES: {
                const bool trees = m_style.m_skyline == SKYLINE_TREES;
                cairo_move_to(m_cr, 0, 420);
                for (int x = 0; x <= 800; x += trees ? 6 : 10) {
                    const double phase = m_seed % 997;
                    const double hill = 170 + 30 * std::sin(x / 90.0 + phase) + 14 * std::sin(x / 37.0 + 2 * phase);
                    const double bump = trees ? 10 * HashUnit(m_seed, static_cast<uint32_t>(x), 10) : 0;
                    cairo_line_to(m_cr, x, hill - bump);
                }
                cairo_line_to(m_cr, 800, 420);
                cairo_close_path(m_cr);
                SetColor(m_cr, trees ? Lit(Rgb(34, 70, 40)) : Lit(Mix(far, Rgb(60, 90, 60), 0.4)));
                cairo_fill(m_cr);
                break;
            }
            case SKYLINE_NONE: break;
        }
    }

    // One deck of stands: a facade, then seats rising away from the field, filled with a crowd.
    void DrawDeck(int deck, double from, double to) {
        const double setBack = deck * 70.0, depth = 85.0;
        // The lowest deck rises from a low rail along the foul ground; the fair wall stands in front of it.
        const double lip = deck == 0 ? 6.0 : HighestWall() + deck * 38.0;
        const double rise = 32.0 + deck * 6;
        auto front = [&](double a) { return StandsFront(a) + setBack; };
        auto back = [&](double a) { return StandsFront(a) + setBack + depth; };
        auto facadeTop = [&](double a) { return StandsFront(a) + setBack + 0.01; };
        // Seats.
        Band(from, to, front, lip, back, lip + rise);
        const CColor seats = Lit(m_style.m_seats);
        SetColor(m_cr, seats);
        cairo_fill_preserve(m_cr);
        cairo_save(m_cr);
        cairo_clip(m_cr);
        DrawCrowd(static_cast<uint32_t>(deck));
        // Rows and aisles.
        cairo_set_source_rgba(m_cr, 0, 0, 0, 0.18);
        cairo_set_line_width(m_cr, 1);
        for (int row = 1; row < 6; ++row) {
            const double t = row / 6.0;
            cairo_new_path(m_cr);
            for (int k = 0; k <= 90; ++k) {
                const double angle = from + (to - from) * k / 90;
                PolarTo(angle, front(angle) + depth * t, lip + rise * t);
            }
            cairo_stroke(m_cr);
        }
        for (double angle = from; angle < to; angle += 0.14) {
            cairo_new_path(m_cr);
            PolarTo(angle, front(angle), lip);
            PolarTo(angle, back(angle), lip + rise);
            cairo_stroke(m_cr);
        }
        cairo_restore(m_cr);
        // Back wall and roof line of the deck, the facade along its front.
        Band(from, to, back, lip + rise, back, lip + rise + 10);
        SetColor(m_cr, Lit(Mix(m_style.m_trim, Rgb(60, 60, 70), 0.5)));
        cairo_fill(m_cr);
        // Close to the camera a facade would loom large; it stops short of the picture's corners.
        const double facadeFrom = std::max(from, -0.25), facadeTo = std::min(to, M_PI + 0.25);
        if (deck == 0) {
            Band(facadeFrom, facadeTo, front, 0, facadeTop, lip);
            SetColor(m_cr, Lit(Mix(m_style.m_wall, Rgb(1, 1, 1), 0.3)));
            cairo_fill(m_cr);
        }
        Band(facadeFrom, facadeTo, facadeTop, lip, front, lip - 3);
        SetColor(m_cr, Lit(m_style.m_trim));
        cairo_fill(m_cr);
    }

    // The crowd: a tile of spectators in their shirts, repeated over the seats.
    void DrawCrowd(uint32_t deck) {
        constexpr CColor kShirts[] = {Rgb(230, 230, 226), Rgb(200, 40, 40), Rgb(40, 60, 160), Rgb(240, 200, 60),
                                      Rgb(60, 60, 66),    Rgb(220, 170, 130), Rgb(90, 150, 210), Rgb(120, 80, 50)};
        constexpr int kTile = 60;
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile, kTile);
        cairo_t* tileCr = cairo_create(tile);
        for (int y = 0; y < kTile; y += 3)
            for (int x = 0; x < kTile; x += 3) {
                const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), m_seed * 7 + deck);
                if ((h & 7) > 4) continue;  // empty seats
                cairo_rectangle(tileCr, x + (h >> 8 & 1), y, 2, 2);
                SetColor(tileCr, Lit(kShirts[(h >> 4) & 7]), 0.75);
                cairo_fill(tileCr);
            }
        cairo_destroy(tileCr);
        cairo_pattern_t* crowd = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(crowd, CAIRO_EXTEND_REPEAT);
        cairo_set_source(m_cr, crowd);
        cairo_paint(m_cr);
        cairo_pattern_destroy(crowd);
        cairo_surface_destroy(tile);
    }

    void DrawLightTowers() {
        constexpr double kAngles[] = {0.35, 1.05, 2.09, 2.79};
        for (double angle : kAngles) {
            const double radius = StandsFront(angle) + 70.0 * m_style.m_decks + 40;
            const CPoint base = Project(radius * std::cos(angle), radius * std::sin(angle), 0);
            const CPoint top = Project(radius * std::cos(angle), radius * std::sin(angle), 190);
            cairo_move_to(m_cr, base.x, base.y);
            cairo_line_to(m_cr, top.x, top.y);
            SetColor(m_cr, Rgb(70, 74, 84));
            cairo_set_line_width(m_cr, 3);
            cairo_stroke(m_cr);
            cairo_pattern_t* glow = cairo_pattern_create_radial(top.x, top.y, 2, top.x, top.y, 46);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.92, 0.9);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.8, 0);
            cairo_arc(m_cr, top.x, top.y, 46, 0, 2 * M_PI);
            cairo_set_source(m_cr, glow);
            cairo_fill(m_cr);
            cairo_pattern_destroy(glow);
            cairo_rectangle(m_cr, top.x - 14, top.y - 7, 28, 12);
            SetColor(m_cr, Rgb(255, 255, 236));
            cairo_fill(m_cr);
        }
    }

    // Above the centre-field stands, its lamps lit, with the park's name on a plate on top.
    bool DrawScoreboard() {
        const int decks = m_style.m_openOutfield ? 1 : m_style.m_decks;
        const double distance = Fence(M_PI / 2) + 70.0 * decks + 40;
        const double bottom = HighestWall() + 38.0 * decks + 20, top = bottom + 55, plateTop = top + 22;
        const CPoint a = Project(-80, distance, top), b = Project(80, distance, bottom);
        const CPoint plate = Project(-80, distance, plateTop);
        RoundedRect(m_cr, a.x - 3, plate.y - 3, b.x - a.x + 6, b.y - plate.y + 6, 2);
        SetColor(m_cr, Lit(m_style.m_trim));
        cairo_fill(m_cr);
        cairo_rectangle(m_cr, a.x, a.y, b.x - a.x, b.y - a.y);
        SetColor(m_cr, Rgb(12, 40, 26));
        cairo_fill(m_cr);
        for (double y = a.y + 3; y < b.y - 2; y += 4)
            for (double x = a.x + 3; x < b.x - 2; x += 4)
                if (HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), m_seed) < 0.35) {
                    cairo_rectangle(m_cr, x, y, 2, 2);
                    SetColor(m_cr, Rgb(250, 220, 110), 0.9);
                    cairo_fill(m_cr);
                }
        const CPoint postTop = Project(0, distance, bottom), postBottom = Project(0, distance, bottom - 25);
        cairo_rectangle(m_cr, postTop.x - 3, postTop.y, 6, postBottom.y - postTop.y);
        SetColor(m_cr, Lit(Rgb(90, 90, 96)));
        cairo_fill(m_cr);
        // The name in letters that fit the plate; a park without a name keeps a plain plate.
        if (m_style.m_name.empty()) return true;
        const double plateHeight = a.y - plate.y;
        const int cell = std::clamp(static_cast<int>(plateHeight) - 2, 8, 16);
        const bool lightTrim = m_style.m_trim.r + m_style.m_trim.g + m_style.m_trim.b > 1.5;
        const CColor ink = lightTrim ? Rgb(20, 24, 40) : Rgb(250, 246, 230);
        return DrawLetters(m_cr, "arialmb.ttf", cell, (a.x + b.x) / 2, plate.y + (plateHeight - cell) / 2, true,
                           m_style.m_name.c_str(), ink, ink, Lit(m_style.m_trim), 0);
    }

    // A retractable roof on an open day: its panels stand stacked high beyond the outfield
    // stands, one arch behind the other.
    void DrawOpenRoof() {
        const double distance = Fence(M_PI / 2) + 70.0 * m_style.m_decks + 110;
        const double base = HighestWall() + 38.0 * m_style.m_decks + 40;
        constexpr double kHalfSpan = 520;
        for (int panel = 2; panel >= 0; --panel) {
            const double v = distance + panel * 45, rise = 150 - panel * 18;
            auto arch = [&](double u) { return base + rise * std::sqrt(std::max(0.0, 1 - (u / kHalfSpan) * (u / kHalfSpan))); };
            cairo_new_sub_path(m_cr);
            for (int k = 0; k <= 60; ++k) {
                const double u = kHalfSpan * (k / 30.0 - 1);
                WorldTo(u, v, arch(u));
            }
            for (int k = 60; k >= 0; --k) WorldTo(kHalfSpan * (k / 30.0 - 1), v, base - 10);
            cairo_close_path(m_cr);
            SetColor(m_cr, Lit(Mix(Rgb(150, 156, 166), Rgb(1, 1, 1), 0.12 * panel)));
            cairo_fill(m_cr);
            // The panel's ribs.
            cairo_set_source_rgba(m_cr, 0, 0, 0, 0.28);
            cairo_set_line_width(m_cr, 1.5);
            for (int k = 1; k < 12; ++k) {
                const double u = kHalfSpan * (k / 6.0 - 1);
                cairo_new_path(m_cr);
                WorldTo(u, v, base - 10);
                WorldTo(u, v, arch(u));
                cairo_stroke(m_cr);
            }
        }
    }

    void GroundPath() {
        const double from = kStandsFrom, to = kStandsTo;
        cairo_new_path(m_cr);
        cairo_move_to(m_cr, 0, 600);
        for (int k = 0; k <= 120; ++k) {
            const double angle = from + (to - from) * k / 120;
            PolarTo(angle, StandsFront(angle), 0);
        }
        cairo_line_to(m_cr, 800, 600);
        cairo_close_path(m_cr);
    }

    void DrawGround() {
        const CColor grass = Lit(m_style.m_turf ? kTurf : Rgb(48, 122, 50));
        GroundPath();
        FillGradient(m_cr, 0, 280, Mix(grass, Rgb(200, 220, 160), 0.12), 0, 600, Mix(grass, Rgb(1, 1, 1), 0.1));
        cairo_save(m_cr);
        GroundPath();
        cairo_clip(m_cr);
        // Mowing stripes, converging into the distance; a carpet has none.
        for (int stripe = -30; stripe < 30 && !m_style.m_turf; stripe += 2) {
            cairo_new_path(m_cr);
            WorldTo(stripe * 16.0, -20, 0);
            WorldTo(stripe * 16.0 + 16, -20, 0);
            WorldTo(stripe * 16.0 + 16, 500, 0);
            WorldTo(stripe * 16.0, 500, 0);
            cairo_close_path(m_cr);
            cairo_set_source_rgba(m_cr, 1, 1, 1, 0.07);
            cairo_fill(m_cr);
        }
        // Warning track before the wall.
        auto fence = [&](double a) { return Fence(a); };
        auto track = [&](double a) { return Fence(a) - 15; };
        Band(kPole, M_PI - kPole, track, 0, fence, 0);
        SetColor(m_cr, Lit(Rgb(146, 102, 64)));
        cairo_fill(m_cr);
        cairo_restore(m_cr);
    }

    void DrawWall() {
        auto foot = [](double) { return 0.0; };
        auto wall = [&](double a) { return Wall(a); };
        auto cap = [&](double a) { return Wall(a) + 1.2; };
        WallBand(foot, wall);
        const CColor colour = Lit(m_style.m_wall);
        FillGradient(m_cr, 0, 180, Mix(colour, Rgb(255, 255, 255), 0.1), 0, 330, Mix(colour, Rgb(1, 1, 1), 0.2));
        WallBand(wall, cap);
        SetColor(m_cr, Rgb(236, 200, 40));
        cairo_fill(m_cr);
        // Padding seams and the foul poles.
        cairo_set_line_width(m_cr, 1);
        cairo_set_source_rgba(m_cr, 0, 0, 0, 0.25);
        for (double angle = kPole; angle <= M_PI - kPole; angle += 0.05) {
            cairo_new_path(m_cr);
            PolarTo(angle, Fence(angle), 0);
            PolarTo(angle, Fence(angle), Wall(angle));
            cairo_stroke(m_cr);
        }
        for (double angle : {kPole, M_PI - kPole}) {
            cairo_new_path(m_cr);
            PolarTo(angle, Fence(angle), 0);
            PolarTo(angle, Fence(angle), Wall(angle) + 45);
            SetColor(m_cr, Rgb(246, 210, 40));
            cairo_set_line_width(m_cr, 2);
            cairo_stroke(m_cr);
        }
    }

    void DrawInfield() {
        CDiamondPainter diamond(m_cr, [](double u, double v) { return Project(u, v, 0); });
        diamond.DrawInfield(Lit(m_style.m_turf ? kTurf : Rgb(52, 128, 54)), Lit(Rgb(184, 132, 84)),
                            Lit(Rgb(250, 250, 244)), Fence(kPole), 1.5);
    }

    CCanvas& m_canvas;
    cairo_t* m_cr;
    const CParkStyle& m_style;
    uint32_t m_seed;
};

}  // namespace

bool DrawParkFromRecord(const CParkRecord& park, CCanvas& canvas) {
    const CParkStyle style = StyleOf(park);
    return CParkPainter(canvas, style).Draw();
}

bool DrawBallpark(CCanvas& canvas, int variant) {
    if (variant != GAME_BACKGROUND_PARK) return DrawParkFromRecord(TemplateParkRecord(variant), canvas);
    // The in-game background: the neutral park under the lights, its stands full to the top.
    CParkStyle style = StyleOf(TemplateParkRecord(NEUTRAL_PARK));
    style.m_sky = SKY_NIGHT;
    style.m_skyline = SKYLINE_CITY;
    style.m_decks = 3;
    style.m_openOutfield = false;
    return CParkPainter(canvas, style).Draw();
}

}  // namespace assets
