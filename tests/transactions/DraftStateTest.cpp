/*
 * Checks the draft state's record: a new one is all zero, Save and Load carry it through draft.dat
 * unchanged, and a file that is too short overwrites only the bytes it has.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "model/League.h"
#include "platform/Paths.h"
#include "tests/model/TempLeagueFolder.h"
#include "transactions/DraftState.h"

namespace {

TEST(DraftStateRecord, NewStateIsAllZero) {
    CDraftState state;
    const auto* bytes = reinterpret_cast<const unsigned char*>(static_cast<const CDraftStateRecord*>(&state));
    for (size_t k = 0; k < sizeof(CDraftStateRecord); ++k) ASSERT_EQ(bytes[k], 0) << k;
}

using DraftFile = TempLeagueFolder;

TEST_F(DraftFile, SavedStateReadsBackAndAShortFileFillsOnlyWhatItHolds) {
    CDraftState saved;
    saved.m_order[0] = 3;
    saved.m_order[39] = 40;
    saved.m_round = 2;
    saved.m_pick = 5;
    saved.m_rounds = 40;
    saved.m_serpentine = 1;
    saved.m_rookieDraft = 1;
    saved.Save();
    CDraftState loaded;
    loaded.Load();
    EXPECT_EQ(std::memcmp(static_cast<CDraftStateRecord*>(&loaded), static_cast<CDraftStateRecord*>(&saved), 300), 0);

    // Four bytes: the first order entry only; the rest keeps what the object held.
    std::ofstream(ResolvePath(LeagueFilePath("draft.dat")), std::ios::binary | std::ios::trunc).write("\x07\0\0\0", 4);
    // The object of the first Load is used again, so the 40s checked below are left over from that
    // read; the file's four bytes give 7 as a little-endian int.
    loaded.Load();
    EXPECT_EQ(loaded.m_order[0], 7);
    EXPECT_EQ(loaded.m_order[39], 40);
    EXPECT_EQ(loaded.m_rounds, 40);
}

}  // namespace
