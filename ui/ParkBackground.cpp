#include "ui/ParkBackground.h"

#include "core/Helpers.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "ui/Graphics.h"

void DrawParkBackground(int parkNumber) {
    if (parkNumber == 0) parkNumber = RandomRange(30);
    CParkRecord park{};
    park.Read(parkNumber);
    const CString picture = CParkRecord::PicturePath(park.m_picture);
    // A park without a picture name would name the graphics folder itself.
    if (picture.IsEmpty()) return;
    LoadBitmapToSurface(g_backgroundSurface, 800, 600, picture);
}
