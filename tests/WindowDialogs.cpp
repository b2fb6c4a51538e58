#include <gtest/gtest.h>

#include "gamescreens/GameScreenView.h"
#include "ui/Dialogs.h"

// The tests of this program (unit_tests) answer the rules' boxes and questions and show the
// watched games in the (headless) window, as the game does once its window is open; the tests of
// the rules (rules_tests) run with no window: the silent dialogs and the quiet game view.
namespace {

class CWindowDialogsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        UseWindowDialogs();
        UseGameScreens();
    }
};

const ::testing::Environment* const g_windowDialogs =
    ::testing::AddGlobalTestEnvironment(new CWindowDialogsEnvironment);

}  // namespace
