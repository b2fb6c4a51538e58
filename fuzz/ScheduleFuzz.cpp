// schedule.dat: days read one by one and asked whether their games are all played.
#include "fuzz/FuzzFolder.h"
#include "model/ScheduleDay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("schedule.dat", data, size);
    for (int day = -1; day <= 400; ++day) {
        CScheduleDay scheduleDay;
        scheduleDay.Read(day);
        IsScheduleDayComplete(day);
    }
    return 0;
}
