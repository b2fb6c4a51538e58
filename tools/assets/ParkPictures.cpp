// Ballpark views from high behind home plate: sky, skyline, stands, outfield wall and the
// field, each park with its own time of day, colours, stands and fence distances.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/Diamond.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Pictures.h"

namespace assets {

namespace {

enum Sky { SKY_DAY, SKY_DUSK, SKY_NIGHT, SKY_OVERCAST, SKY_DOME };
enum Skyline { SKYLINE_NONE, SKYLINE_CITY, SKYLINE_HILLS, SKYLINE_TREES };

struct CParkStyle {
    Sky m_sky;
    Skyline m_skyline;
    CColor m_wall;
    CColor m_seats;
    CColor m_trim;
    int m_left, m_centre, m_right;  // fence distances, feet
    int m_wallHeight;               // feet
    int m_decks;                    // 1 to 3
    bool m_turf;
    bool m_openOutfield;            // upper decks only down the lines, bleachers beyond the wall
};

constexpr CColor kWallGreen = Rgb(24, 84, 48);
constexpr CColor kWallBlue = Rgb(28, 58, 120);
constexpr CColor kWallNavy = Rgb(20, 32, 70);
constexpr CColor kWallBrick = Rgb(132, 56, 40);
constexpr CColor kWallIvy = Rgb(40, 96, 36);
constexpr CColor kWallBlack = Rgb(30, 34, 38);
constexpr CColor kSeatBlue = Rgb(40, 70, 150);
constexpr CColor kSeatGreen = Rgb(30, 110, 70);
constexpr CColor kSeatRed = Rgb(168, 40, 44);
constexpr CColor kSeatOrange = Rgb(214, 110, 40);
constexpr CColor kSeatGrey = Rgb(120, 124, 132);
constexpr CColor kSeatTeal = Rgb(20, 120, 130);
constexpr CColor kTrimWhite = Rgb(236, 236, 230);
constexpr CColor kTrimGold = Rgb(214, 174, 82);
constexpr CColor kTrimRed = Rgb(180, 30, 36);
constexpr CColor kTrimNavy = Rgb(24, 40, 90);

// Parks 1 to 30 and, last, the in-game background (a night game).
constexpr CParkStyle kParkStyles[PARK_PICTURE_COUNT + 1] = {
    {SKY_DAY, SKYLINE_CITY, kWallGreen, kSeatBlue, kTrimWhite, 330, 400, 330, 10, 2, false, false},
    {SKY_DUSK, SKYLINE_HILLS, kWallBlue, kSeatRed, kTrimGold, 325, 405, 335, 8, 3, false, true},
    {SKY_NIGHT, SKYLINE_CITY, kWallNavy, kSeatBlue, kTrimWhite, 335, 410, 335, 10, 3, false, false},
    {SKY_DAY, SKYLINE_TREES, kWallIvy, kSeatGreen, kTrimWhite, 355, 400, 353, 12, 1, false, false},
    {SKY_OVERCAST, SKYLINE_CITY, kWallBrick, kSeatGreen, kTrimGold, 310, 390, 302, 37, 2, false, false},
    {SKY_DOME, SKYLINE_NONE, kWallBlue, kSeatOrange, kTrimWhite, 330, 400, 330, 10, 3, true, false},
    {SKY_DAY, SKYLINE_HILLS, kWallGreen, kSeatRed, kTrimWhite, 340, 420, 340, 8, 2, false, true},
    {SKY_NIGHT, SKYLINE_HILLS, kWallBlack, kSeatTeal, kTrimWhite, 330, 405, 325, 10, 2, false, false},
    {SKY_DUSK, SKYLINE_CITY, kWallGreen, kSeatGrey, kTrimRed, 320, 400, 318, 14, 3, false, false},
    {SKY_DAY, SKYLINE_NONE, kWallNavy, kSeatOrange, kTrimWhite, 335, 400, 335, 8, 1, false, false},
    {SKY_DOME, SKYLINE_NONE, kWallBlack, kSeatBlue, kTrimGold, 325, 405, 325, 10, 2, true, false},
    {SKY_NIGHT, SKYLINE_CITY, kWallGreen, kSeatRed, kTrimGold, 328, 399, 314, 12, 3, false, false},
    {SKY_DAY, SKYLINE_CITY, kWallBrick, kSeatBlue, kTrimWhite, 347, 406, 330, 16, 2, false, true},
    {SKY_OVERCAST, SKYLINE_TREES, kWallGreen, kSeatGreen, kTrimWhite, 330, 400, 330, 8, 1, false, false},
    {SKY_DUSK, SKYLINE_NONE, kWallBlue, kSeatBlue, kTrimGold, 332, 404, 330, 10, 2, false, false},
    {SKY_NIGHT, SKYLINE_NONE, kWallNavy, kSeatGrey, kTrimRed, 340, 410, 340, 10, 3, false, false},
    {SKY_DAY, SKYLINE_HILLS, kWallIvy, kSeatTeal, kTrimNavy, 335, 415, 325, 10, 2, false, true},
    {SKY_DOME, SKYLINE_NONE, kWallGreen, kSeatRed, kTrimWhite, 343, 408, 327, 9, 3, true, false},
    {SKY_DUSK, SKYLINE_TREES, kWallBlack, kSeatOrange, kTrimWhite, 330, 400, 330, 8, 1, false, false},
    {SKY_DAY, SKYLINE_CITY, kWallBlue, kSeatGrey, kTrimWhite, 315, 401, 322, 11, 3, false, false},
    {SKY_NIGHT, SKYLINE_TREES, kWallGreen, kSeatBlue, kTrimGold, 335, 404, 328, 10, 2, false, false},
    {SKY_OVERCAST, SKYLINE_HILLS, kWallNavy, kSeatRed, kTrimWhite, 330, 396, 322, 12, 2, false, true},
    {SKY_DAY, SKYLINE_TREES, kWallBrick, kSeatOrange, kTrimNavy, 340, 410, 345, 9, 1, false, false},
    {SKY_DUSK, SKYLINE_CITY, kWallNavy, kSeatTeal, kTrimGold, 337, 400, 337, 10, 3, false, false},
    {SKY_DOME, SKYLINE_NONE, kWallBrick, kSeatGrey, kTrimRed, 333, 404, 332, 12, 2, true, false},
    {SKY_NIGHT, SKYLINE_HILLS, kWallIvy, kSeatOrange, kTrimWhite, 345, 420, 345, 8, 2, false, false},
    {SKY_DAY, SKYLINE_NONE, kWallBlack, kSeatGreen, kTrimGold, 330, 400, 325, 8, 3, false, true},
    {SKY_OVERCAST, SKYLINE_CITY, kWallBlue, kSeatOrange, kTrimWhite, 325, 408, 320, 10, 2, false, false},
    {SKY_DUSK, SKYLINE_HILLS, kWallGreen, kSeatBlue, kTrimRed, 350, 415, 350, 10, 1, false, false},
    {SKY_NIGHT, SKYLINE_CITY, kWallBrick, kSeatRed, kTrimWhite, 318, 404, 309, 14, 3, false, false},
    {SKY_NIGHT, SKYLINE_CITY, kWallNavy, kSeatBlue, kTrimGold, 330, 400, 330, 10, 3, false, false},
};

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
// The stands wrap round from behind the camera on one side to behind it on the other.
constexpr double kStandsFrom = -0.75;
constexpr double kStandsTo = M_PI + 0.75;

CPoint Project(double u, double v, double z) {
    const double depth = v + kCameraBack;
    return {400 + kFocal * u / depth, kHorizon + kFocal * (kCameraHeight - z) / depth};
}

class CParkPainter {
public:
    CParkPainter(CCanvas& canvas, const CParkStyle& style, int seed)
        : m_canvas(canvas), m_cr(canvas.Cr()), m_style(style), m_seed(static_cast<uint32_t>(seed)) {}

    void Draw() {
        DrawSky();
        DrawSkyline();
        for (int deck = m_style.m_decks - 1; deck >= 0; --deck) {
            if (deck > 0 && m_style.m_openOutfield) {
                DrawDeck(deck, kStandsFrom, kPole + 0.1);
                DrawDeck(deck, M_PI - kPole - 0.1, kStandsTo);
            } else {
                DrawDeck(deck, kStandsFrom, kStandsTo);
            }
        }
        if (m_style.m_sky == SKY_NIGHT || m_style.m_sky == SKY_DUSK) DrawLightTowers();
        DrawScoreboard();
        DrawGround();
        DrawWall();
        DrawInfield();
        m_canvas.AddGrain(4, 1000 + m_seed);
    }

private:
    bool Dark() const { return m_style.m_sky == SKY_NIGHT; }

    // The fence's distance at an angle (pi/4 along the first-base line, pi/2 to centre field).
    double Fence(double angle) const {
        const double t = std::clamp((angle - kPole) / (M_PI / 2), 0.0, 1.0);
        const double side = t < 0.5 ? m_style.m_right : m_style.m_left;
        const double bend = std::sin(std::min(t, 1 - t) * M_PI);  // 0 at the poles, 1 in centre
        return side + (m_style.m_centre - side) * bend;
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
                    const double hill = 170 + 30 * std::sin(x / 90.0 + m_seed) + 14 * std::sin(x / 37.0 + 2 * m_seed);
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
        const double lip = deck == 0 ? 6.0 : m_style.m_wallHeight + deck * 38.0;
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

    void DrawScoreboard() {
        // Above the centre-field stands, its lamps lit.
        const int decks = m_style.m_openOutfield ? 1 : m_style.m_decks;
        const double distance = Fence(M_PI / 2) + 70.0 * decks + 40;
        const double bottom = m_style.m_wallHeight + 38.0 * decks + 20, top = bottom + 55;
        const CPoint a = Project(-60, distance, top), b = Project(60, distance, bottom);
        RoundedRect(m_cr, a.x - 3, a.y - 3, b.x - a.x + 6, b.y - a.y + 6, 2);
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
        const CColor grass = Lit(m_style.m_turf ? Rgb(40, 140, 60) : Rgb(48, 122, 50));
        GroundPath();
        FillGradient(m_cr, 0, 280, Mix(grass, Rgb(200, 220, 160), 0.12), 0, 600, Mix(grass, Rgb(1, 1, 1), 0.1));
        cairo_save(m_cr);
        GroundPath();
        cairo_clip(m_cr);
        // Mowing stripes, converging into the distance.
        for (int stripe = -30; stripe < 30; stripe += 2) {
            cairo_new_path(m_cr);
            WorldTo(stripe * 16.0, -20, 0);
            WorldTo(stripe * 16.0 + 16, -20, 0);
            WorldTo(stripe * 16.0 + 16, 500, 0);
            WorldTo(stripe * 16.0, 500, 0);
            cairo_close_path(m_cr);
            cairo_set_source_rgba(m_cr, 1, 1, 1, m_style.m_turf ? 0.04 : 0.07);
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
        auto fence = [&](double a) { return Fence(a); };
        const double height = m_style.m_wallHeight;
        Band(kPole, M_PI - kPole, fence, 0, fence, height);
        const CColor wall = Lit(m_style.m_wall);
        FillGradient(m_cr, 0, 250, Mix(wall, Rgb(255, 255, 255), 0.1), 0, 330, Mix(wall, Rgb(1, 1, 1), 0.2));
        Band(kPole, M_PI - kPole, fence, height, fence, height + 1.2);
        SetColor(m_cr, Rgb(236, 200, 40));
        cairo_fill(m_cr);
        // Padding seams and the foul poles.
        cairo_set_line_width(m_cr, 1);
        cairo_set_source_rgba(m_cr, 0, 0, 0, 0.25);
        for (double angle = kPole; angle <= M_PI - kPole; angle += 0.05) {
            cairo_new_path(m_cr);
            PolarTo(angle, Fence(angle), 0);
            PolarTo(angle, Fence(angle), height);
            cairo_stroke(m_cr);
        }
        for (double angle : {kPole, M_PI - kPole}) {
            cairo_new_path(m_cr);
            PolarTo(angle, Fence(angle), 0);
            PolarTo(angle, Fence(angle), height + 45);
            SetColor(m_cr, Rgb(246, 210, 40));
            cairo_set_line_width(m_cr, 2);
            cairo_stroke(m_cr);
        }
    }

    void DrawInfield() {
        CDiamondPainter diamond(m_cr, [](double u, double v) { return Project(u, v, 0); });
        diamond.DrawInfield(Lit(m_style.m_turf ? Rgb(40, 140, 60) : Rgb(52, 128, 54)), Lit(Rgb(184, 132, 84)),
                            Lit(Rgb(250, 250, 244)), Fence(kPole), 1.5);
    }

    CCanvas& m_canvas;
    cairo_t* m_cr;
    const CParkStyle& m_style;
    uint32_t m_seed;
};

}  // namespace

bool DrawBallpark(CCanvas& canvas, int variant) {
    CParkPainter(canvas, kParkStyles[variant], variant + 1).Draw();
    return true;
}

}  // namespace assets
