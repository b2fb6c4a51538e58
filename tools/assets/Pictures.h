#pragma once
#include <string>
#include <vector>

#include "tools/assets/Canvas.h"

namespace assets {

// Every picture of the graphics folder: its file, the size the game loads it at, and how it
// is drawn.
struct CPictureFile {
    std::string m_file;
    int m_width;
    int m_height;
    bool m_keyed;  // copied with colour key 0: exact black marks its transparent places
    bool (*m_draw)(CCanvas& canvas, int variant);  // false when it could not be drawn
    int m_variant;
};

const std::vector<CPictureFile>& PictureFiles();

// The pictures of the screens and panels (UiPictures.cpp), the fields (FieldPictures.cpp) and
// the ballparks (ParkPictures.cpp).
bool DrawLogo(CCanvas& canvas, int variant);
bool DrawTextStrip(CCanvas& canvas, int variant);
bool DrawTextPanel(CCanvas& canvas, int variant);
bool DrawListPanel(CCanvas& canvas, int variant);
bool DrawRatingBall(CCanvas& canvas, int variant);
bool DrawButtonFace(CCanvas& canvas, int variant);
bool DrawTitleCorner(CCanvas& canvas, int variant);
bool DrawTitleBar(CCanvas& canvas, int variant);
bool DrawLightPanel(CCanvas& canvas, int variant);
bool DrawScoreboardStrip(CCanvas& canvas, int variant);
bool DrawFormTag(CCanvas& canvas, int variant);
bool DrawHallOfFamePlaque(CCanvas& canvas, int variant);
bool DrawGameField(CCanvas& canvas, int variant);
bool DrawDepthChartField(CCanvas& canvas, int variant);
bool DrawBallpark(CCanvas& canvas, int variant);

constexpr int PARK_PICTURE_COUNT = 30;
// The in-game background is drawn as a ballpark of its own, after the thirty parks.
constexpr int GAME_BACKGROUND_PARK = PARK_PICTURE_COUNT;

// Draws every picture and writes those that changed into the graphics folder (ending in
// '/'); false when a file cannot be written or the logo's font cannot be read.
bool WritePictures(const char* graphicsFolder);

}  // namespace assets
