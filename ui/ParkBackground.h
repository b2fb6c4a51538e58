#pragma once

// Loads the picture of park p (0 = a random park of 1..30) as the background picture,
// scaled to 800 x 600. Draws nothing; a missing park record or picture leaves the
// background as it was.
void DrawParkBackground(int parkNumber);
