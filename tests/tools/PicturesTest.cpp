#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "leaguecreate/TemplateData.h"
#include "platform/Bmp.h"
#include "TempFolder.h"
#include "tools/assets/Pictures.h"

using namespace assets;

namespace {

// The pictures the game loads and the sizes of their surfaces.
struct CLoadedPicture {
    const char* m_file;
    int m_width, m_height;
};
constexpr CLoadedPicture kLoadedPictures[] = {
    {"sback1.bmp", 300, 20},  {"logo.bmp", 500, 99},    {"list1.bmp", 400, 400},  {"list2.bmp", 400, 400},
    {"list3.bmp", 400, 400},  {"sback2.bmp", 300, 50},  {"rat1.bmp", 50, 50},     {"rat2.bmp", 50, 50},
    {"rat3.bmp", 50, 50},     {"rat4.bmp", 50, 50},     {"buback1.bmp", 200, 100}, {"buback2.bmp", 200, 100},
    {"buback3.bmp", 200, 55}, {"buback4.bmp", 200, 55}, {"deptho.bmp", 640, 480}, {"ecke.bmp", 265, 37},
    {"ecke2.bmp", 500, 50},   {"schedb1.bmp", 200, 65}, {"fieldb1.bmp", 200, 65}, {"field1.bmp", 600, 480},
    {"scoreb.bmp", 400, 45},  {"preback1.bmp", 250, 45}, {"preback2.bmp", 250, 45}, {"preback3.bmp", 250, 45},
    {"hof.bmp", 300, 80},     {"bb1.bmp", 800, 600},
};

// Pictures copied with colour key 1000, or drawn under text without a key: no pixel of them
// may be exact black.
constexpr const char* kOpaquePictures[] = {"buback1.bmp", "buback2.bmp", "buback3.bmp", "buback4.bmp", "ecke2.bmp",
                                           "schedb1.bmp", "fieldb1.bmp", "bb1.bmp"};

// Keyed pictures: a point that must show through and one that must cover.
struct CKeyProbe {
    const char* m_file;
    int m_clearX, m_clearY, m_solidX, m_solidY;
};
constexpr CKeyProbe kKeyProbes[] = {
    {"logo.bmp", 499, 98, 48, 52},    // beside the pennant; the ball
    {"field1.bmp", 2, 470, 300, 445}, // beyond the foul ground; home plate
    {"deptho.bmp", 2, 470, 320, 440},
    {"rat1.bmp", 0, 0, 25, 25},       // corner of a round picture; its middle
    {"rat4.bmp", 0, 0, 25, 25},
    {"hof.bmp", 0, 0, 150, 40},       // rounded corner; the plaque
    {"ecke.bmp", 0, 36, 150, 10},
    {"sback1.bmp", 0, 0, 150, 10},
    {"sback2.bmp", 0, 0, 150, 25},
    {"list1.bmp", 0, 0, 200, 200},
    {"scoreb.bmp", 0, 0, 200, 22},
    {"preback3.bmp", 0, 0, 125, 22},
};

int CountBlack(const CSurface& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) count += picture.GetPixel(x, y) == 0;
    return count;
}

class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_temp = std::make_unique<CTempFolder>();
        s_folder = s_temp->Path();
        s_written = WritePictures(s_folder.c_str());
    }
    static void TearDownTestSuite() {
        s_temp.reset();
    }
    static CSurface Load(const std::string& file) {
        CSurface picture;
        EXPECT_TRUE(LoadBmp((s_folder + file).c_str(), picture)) << file;
        return picture;
    }
    static std::unique_ptr<CTempFolder> s_temp;
    static std::string s_folder;
    static bool s_written;
};
std::unique_ptr<CTempFolder> Pictures::s_temp;
std::string Pictures::s_folder;
bool Pictures::s_written = false;

}  // namespace

TEST_F(Pictures, EveryLoadedPictureIsWrittenAtItsSurfaceSize) {
    ASSERT_TRUE(s_written);
    for (const CLoadedPicture& loaded : kLoadedPictures) {
        const CSurface picture = Load(loaded.m_file);
        EXPECT_EQ(picture.Width(), loaded.m_width) << loaded.m_file;
        EXPECT_EQ(picture.Height(), loaded.m_height) << loaded.m_file;
    }
    for (int park = 1; park <= TEMPLATE_PARKS; ++park) {
        char name[16];
        snprintf(name, sizeof name, "park%02d.bmp", park);
        const CSurface picture = Load(name);
        EXPECT_EQ(picture.Width(), 800) << name;
        EXPECT_EQ(picture.Height(), 600) << name;
        EXPECT_EQ(CountBlack(picture), 0) << name;
    }
}

TEST_F(Pictures, SpareParksHaveViewsOfTheirOwn) {
    const CSurface first = Load("park01.bmp");
    for (int park = NEUTRAL_PARK; park <= TEMPLATE_PARKS; ++park) {
        char name[16];
        snprintf(name, sizeof name, "park%02d.bmp", park);
        const CSurface picture = Load(name);
        ASSERT_EQ(picture.Width(), first.Width());
        EXPECT_FALSE(std::equal(first.Pixels(), first.Pixels() + 800 * 600, picture.Pixels())) << name;
    }
}

TEST_F(Pictures, OpaquePicturesHaveNoExactBlack) {
    for (const char* file : kOpaquePictures) EXPECT_EQ(CountBlack(Load(file)), 0) << file;
}

TEST_F(Pictures, KeyedPicturesAreTransparentOnlyWhereMeant) {
    for (const CKeyProbe& probe : kKeyProbes) {
        const CSurface picture = Load(probe.m_file);
        EXPECT_EQ(picture.GetPixel(probe.m_clearX, probe.m_clearY), 0u) << probe.m_file;
        EXPECT_NE(picture.GetPixel(probe.m_solidX, probe.m_solidY), 0u) << probe.m_file;
    }
    // The logo's lettering is drawn: plenty of covered pixels, plenty of clear ones.
    const CSurface logo = Load("logo.bmp");
    const int clear = CountBlack(logo), total = logo.Width() * logo.Height();
    EXPECT_GT(clear, total / 10);
    EXPECT_LT(clear, total * 9 / 10);
}

TEST_F(Pictures, UnchangedPicturesAreLeftAloneAndDamagedOnesRemade) {
    const std::string kept = s_folder + "buback1.bmp", damaged = s_folder + "logo.bmp";
    const utimbuf old = {1000000, 1000000};
    ASSERT_EQ(utime(kept.c_str(), &old), 0);
    FILE* file = fopen(damaged.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputs("not a picture", file);
    fclose(file);

    ASSERT_TRUE(WritePictures(s_folder.c_str()));
    struct stat status {};
    ASSERT_EQ(stat(kept.c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, 1000000);
    EXPECT_EQ(Load("logo.bmp").Width(), 500);
}

namespace {

// A park with a fence of 330 feet down the lines and 400 to centre and walls of 10 feet,
// covered by a dome so that no time of day tints it.
CParkRecord PlainPark() {
    CParkRecord park{};
    std::strcpy(park.m_name, "Test Field");
    constexpr int16_t kDistances[7] = {330, 365, 385, 400, 385, 365, 330};
    for (int k = 0; k < 7; ++k) {
        park.m_distances[k] = kDistances[k];
        park.m_wallHeights[k] = 10;
    }
    park.m_type = 1;
    park.m_capacity = 40000;
    return park;
}

CSurface DrawPark(const CParkRecord& park) {
    CCanvas canvas(800, 600);
    EXPECT_TRUE(DrawParkFromRecord(park, canvas));
    return canvas.ToSurface();
}

int CountDifferences(const CSurface& a, const CSurface& b, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = fromX; x < toX; ++x) count += a.GetPixel(x, y) != b.GetPixel(x, y);
    return count;
}

}  // namespace

TEST(ParkPictures, ATallLeftFieldWallStandsOnlyInLeftField) {
    CParkRecord low = PlainPark();
    low.m_wallHeights[0] = low.m_wallHeights[6] = 37;  // the same highest wall in both parks
    CParkRecord tall = low;
    for (int k = 0; k < 3; ++k) tall.m_wallHeights[k] = 37;
    const CSurface lowView = DrawPark(low);
    const CSurface tallView = DrawPark(tall);
    EXPECT_GT(CountDifferences(lowView, tallView, 0, 400), 2000);
    EXPECT_EQ(CountDifferences(lowView, tallView, 440, 800), 0);
    // Over the left-centre fence the tall wall hides the stands; the low one shows them.
    int wallRows = 0;
    for (int y = 250; y < 330; ++y) wallRows += lowView.GetPixel(300, y) != tallView.GetPixel(300, y);
    EXPECT_GT(wallRows, 5);
}

TEST(ParkPictures, ADeeperCentreFieldMovesTheFenceBack) {
    CParkRecord shallow = PlainPark();
    CParkRecord deep = shallow;
    deep.m_distances[3] = 435;
    const CSurface shallowView = DrawPark(shallow);
    const CSurface deepView = DrawPark(deep);
    // The change lies in centre field; down the line only a few edge pixels of the stands move.
    EXPECT_GT(CountDifferences(shallowView, deepView, 380, 420), 200);
    EXPECT_LT(CountDifferences(shallowView, deepView, 0, 150), 100);
}

TEST(ParkPictures, ArtificialTurfIsBluerThanGrass) {
    CParkRecord grass = PlainPark();
    CParkRecord turf = grass;
    turf.m_surface = 1;
    // Inside the base paths, between the mound and home plate.
    const uint32_t grassPixel = DrawPark(grass).GetPixel(400, 510);
    const uint32_t turfPixel = DrawPark(turf).GetPixel(400, 510);
    EXPECT_GT(static_cast<int>(turfPixel & 255), static_cast<int>(grassPixel & 255) + 15);
}

TEST(ParkPictures, AnEmptyRecordStillGivesAWholePark) {
    // A park the editor has not filled in: no name, no distances, no walls.
    const CSurface view = DrawPark(CParkRecord{});
    EXPECT_EQ(CountBlack(view), 0);
}
