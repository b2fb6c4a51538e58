#include <ctime>

#include "app/App.h"
#include "core/Journal.h"

int main() {
    // A save's files are flushed beside the next game instead of holding up the game.
    FinishSavesInBackground(true);
    return RunApplication(static_cast<unsigned>(std::time(nullptr)));
}
