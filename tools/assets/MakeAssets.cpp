// make_assets <programFolder>/ <sourceFolder>/
// Draws the pictures of the program folder's Graphics/ and writes the name pools names.dat
// and fnames.dat from the name lists of the source folder. Files whose content is unchanged
// are left alone.
#include <cstdio>
#include <string>

#include "platform/Paths.h"
#include "tools/assets/NamePools.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Pictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: make_assets <programFolder>/ <sourceFolder>/\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string graphics = program + "Graphics/";
    if (!IsFolder(graphics.c_str()) && !MakeFolder(graphics.c_str())) {
        fprintf(stderr, "make_assets: cannot make %s\n", graphics.c_str());
        return 1;
    }
    assets::SetFontFolders(program.c_str());
    const bool pictures = assets::WritePictures(graphics.c_str());
    const bool pools = assets::WriteNamePools(program.c_str(), argv[2]);
    return pictures && pools ? 0 : 1;
}
