#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Folders.h"
#include "core/Journal.h"
#include "core/UserDialogs.h"
#include "game/Game.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"
#include "tests/game/FixtureLeagueTest.h"

namespace {

// The notices the rules give, as the window's boxes would show them.
class CNotices : public CUserDialogs {
public:
    void ShowNotice(const char* line1, const char* line2) override { m_lines.push_back(std::string(line1) + " " + line2); }
    std::vector<std::string> m_lines;
};

class UnreadableRecordBook : public FixtureLeagueTest {
protected:
    void SetUp() override {
        FixtureLeagueTest::SetUp();
        SetUserDialogs(&m_notices);
    }
    void TearDown() override {
        FailFileOpens("", false, false);
        SetUserDialogs(nullptr);
        FixtureLeagueTest::TearDown();
    }
    CNotices m_notices;
};

// Games played, each as one save, while records.dat is there but cannot be read: the book they
// could not read is never written over the one kept, and the user is told once.
TEST_F(UnreadableRecordBook, GamesPlayedWhileTheBookCannotBeReadLeaveItAsItWasAndTellItOnce) {
    auto kept = std::make_unique<CRecordBook>();
    for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) kept->LeagueEntry(0, k)->m_value = 99;
    ASSERT_TRUE(kept->WriteFile());
    const std::vector<unsigned char> before = Bytes(LeagueFilePath("records.dat"));
    FailFileOpens("records.dat", true, false);
    for (int game = 0; game < 2; ++game) {
        CLeagueSave save;
        auto played = std::make_unique<CGame>(2, 1, 1, 0, 17 + game);
        ASSERT_TRUE(played->m_setupComplete);
        played->Play();
    }
    FailFileOpens("", false, false);
    EXPECT_EQ(Bytes(LeagueFilePath("records.dat")), before);
    ASSERT_EQ(m_notices.m_lines.size(), 1u);
    EXPECT_EQ(m_notices.m_lines[0], "The record book cannot be read ! No record is kept until it can.");
}

}  // namespace
