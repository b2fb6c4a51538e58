#pragma once

// Moves the calendar on when the day is the league's current day and every game of it has
// been played; true when it did. A later day completed first (an internet league plays any
// day) leaves the calendar alone, so the current day's open games are still played.
bool CompleteDayIfCurrent(int dayNumber);
