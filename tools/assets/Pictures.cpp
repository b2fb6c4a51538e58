/*
 * Holds the table of bitmaps to generate, each with its size, drawing function and variant, and
 * writes them into a folder. The table is built once, from fixed entries followed by one ballpark
 * per template park. Worker threads then take entries from it by index, draw each on a canvas and
 * pass the result to the BMP writer. A failed picture is reported on stderr and turns the overall
 * result false, but the rest are still attempted.
 */
#include "tools/assets/Pictures.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "core/Helpers.h"
#include "leaguecreate/TemplateData.h"
#include "tools/assets/AssetFile.h"

namespace assets {

namespace {

std::vector<CPictureFile> MakePictureFiles() {
    // The last value of a row is handed to its drawing function, so one function can serve several
    // files. GAME_BACKGROUND_PARK must stay outside 1..TEMPLATE_PARKS, or DrawBallpark would paint
    // the night background for that park.
    std::vector<CPictureFile> pictures = {
        {"logo.bmp", 500, 99, true, DrawLogo, 0},
        {"sback1.bmp", 300, 20, true, DrawTextStrip, 0},
        {"sback2.bmp", 300, 50, true, DrawTextPanel, 0},
        {"list1.bmp", 400, 400, true, DrawListPanel, 0},
        {"list2.bmp", 400, 400, true, DrawListPanel, 1},
        {"list3.bmp", 400, 400, true, DrawListPanel, 2},
        {"rat1.bmp", 50, 50, true, DrawRatingBall, 0},
        {"rat2.bmp", 50, 50, true, DrawRatingBall, 1},
        {"rat3.bmp", 50, 50, true, DrawRatingBall, 2},
        {"rat4.bmp", 50, 50, true, DrawRatingBall, 3},
        {"buback1.bmp", 200, 100, false, DrawButtonFace, 0},
        {"buback2.bmp", 200, 100, false, DrawButtonFace, 1},
        {"buback3.bmp", 200, 55, false, DrawButtonFace, 0},
        {"buback4.bmp", 200, 55, false, DrawButtonFace, 1},
        {"deptho.bmp", 640, 480, true, DrawDepthChartField, 0},
        {"ecke.bmp", 265, 37, true, DrawTitleCorner, 0},
        {"ecke2.bmp", 500, 50, false, DrawTitleBar, 0},
        {"schedb1.bmp", 200, 65, false, DrawLightPanel, 0},
        {"fieldb1.bmp", 200, 65, false, DrawLightPanel, 1},
        {"field1.bmp", 600, 480, true, DrawGameField, 0},
        {"scoreb.bmp", 400, 45, true, DrawScoreboardStrip, 0},
        {"preback1.bmp", 250, 45, true, DrawFormTag, 0},
        {"preback2.bmp", 250, 45, true, DrawFormTag, 1},
        {"preback3.bmp", 250, 45, true, DrawFormTag, 2},
        {"hof.bmp", 300, 80, true, DrawHallOfFamePlaque, 0},
        {"bb1.bmp", 800, 600, false, DrawBallpark, GAME_BACKGROUND_PARK},
    };
    // Every park of the standard leagues under the picture name its record gives.
    for (int park = 1; park <= TEMPLATE_PARKS; ++park) {
        const CParkRecord record = TemplateParkRecord(park);
        // The park number is stored as the variant; DrawBallpark looks the same record up again
        // with it, so file name and view belong together.
        pictures.push_back({FieldToText(record.m_picture, sizeof record.m_picture).str(), 800, 600, false,
                            DrawBallpark, park});
    }
    return pictures;
}

}  // namespace

const std::vector<CPictureFile>& PictureFiles() {
    static const std::vector<CPictureFile> pictures = MakePictureFiles();
    return pictures;
}

bool WritePictures(const char* graphicsFolder) {
    // Every picture is drawn on its own canvas, so they are shared out among threads.
    const std::vector<CPictureFile>& pictures = PictureFiles();
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        // The atomic increment gives each index to one thread only. With 3 pictures and 2 threads,
        // indices 0 to 2 are drawn, 3 and 4 end the loops, and next finishes at 5.
        for (size_t k = next++; k < pictures.size(); k = next++) {
            const CPictureFile& picture = pictures[k];
            CCanvas canvas(picture.m_width, picture.m_height);
            // Plain concatenation: graphicsFolder must end with its path separator.
            const std::string path = std::string(graphicsFolder) + picture.m_file;
            if (!picture.m_draw(canvas, picture.m_variant)) {
                fprintf(stderr, "make_assets: cannot draw %s (font missing)\n", path.c_str());
                ok = false;
            } else if (!WriteBmpIfChanged(path.c_str(), canvas.ToSurface())) {
                fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
                ok = false;
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // Starts at 1 because the calling thread is a worker too.
    for (unsigned k = 1; k < count; ++k) threads.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must finish before it returns;
    // only then is ok final.
    for (std::thread& thread : threads) thread.join();
    return ok;
}

}  // namespace assets
