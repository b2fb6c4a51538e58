#pragma once
#include <string>
#include <vector>

#include "model/ParkRecord.h"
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
// variant: a park number of the standard leagues, or GAME_BACKGROUND_PARK.
bool DrawBallpark(CCanvas& canvas, int variant);

// The in-game background is drawn as a ballpark of its own.
constexpr int GAME_BACKGROUND_PARK = 0;

// A park's view drawn from its record: the fence along its seven distances with the wall
// heights of each stretch, a dome or an opened roof, grass or turf, as many decks as its
// capacity needs, and its name above the scoreboard. False when the lettering's font cannot
// be read.
bool DrawParkFromRecord(const CParkRecord& park, CCanvas& canvas);

// Draws every picture and writes those that changed into the graphics folder (ending in
// '/'); false when a file cannot be written or the logo's font cannot be read.
bool WritePictures(const char* graphicsFolder);

}  // namespace assets
