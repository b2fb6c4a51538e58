// A picture of the graphics folder: read, checked and scaled as a screen loads it.
#include "fuzz/FuzzFolder.h"
#include "platform/Bmp.h"
#include "platform/Surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("Graphics/fuzz.bmp", data, size, false);
    CSurface picture;
    LoadBmp(g_programFolder + "Graphics/fuzz.bmp", picture);
    CSurface scaled;
    LoadBmpScaled(g_programFolder + "Graphics/fuzz.bmp", 37, 23, scaled);
    return 0;
}
