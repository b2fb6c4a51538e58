// The asset tool's units, compiled into the test program (the tool itself is an executable
// of its own; its main is left out). They share one unit here, so their file-local names
// must differ.
#include "tools/assets/AssetFile.cpp"
#include "tools/assets/Canvas.cpp"
#include "tools/assets/Diamond.cpp"
#include "tools/assets/FieldPictures.cpp"
#include "tools/assets/NamePools.cpp"
#include "tools/assets/Paint.cpp"
#include "tools/assets/ParkPictures.cpp"
#include "tools/assets/Pictures.cpp"
#include "tools/assets/UiPictures.cpp"
