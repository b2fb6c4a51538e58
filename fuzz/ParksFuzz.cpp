// Park.dat: every park read and its two pictures named.
#include "fuzz/FuzzFolder.h"
#include "model/ParkRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("Park.dat", data, size);
    for (int number = 0; number <= 41; ++number) {
        CParkRecord park{};
        park.Read(number);
        const CString picture = CParkRecord::PicturePath(park.m_picture);
        const CString gamePicture = CParkRecord::PicturePath(park.m_gamePicture);
        // Both names are built from fields of the file just read, so a ".." in either would lead
        // out of its folder; the trap makes the fuzzer record a crash.
        if (picture.Find("..") >= 0 || gamePicture.Find("..") >= 0) __builtin_trap();
    }
    return 0;
}
