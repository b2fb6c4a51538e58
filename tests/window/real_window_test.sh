#!/bin/sh
# Starts the built game in a real window under Xvfb in a scratch copy of the program folder,
# checks that the main menu was drawn, clicks "Quit QUAV" and checks the clean end.
# With "damaged" as third argument the active league's players.dat is cut to three players
# first: the game tells it in a box, which Return closes, and no file of the league changes.
set -u
GAME="$1"
PROGRAM="$2"
DAMAGED="${3:-}"
WORK=$(mktemp -d)
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT
cp -r "$PROGRAM"/. "$WORK"/
cp "$GAME" "$WORK"/quav
rm -f "$WORK"/setup.dat
LEAGUE="$WORK/car2000.lg"
if [ "$DAMAGED" = damaged ]; then
    truncate -s $((4 * 11736)) "$LEAGUE/players.dat"
    BEFORE=$(cd "$LEAGUE" && ls -A | sort | xargs md5sum)
fi

# Xvfb picks a free display itself and tells which.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
# A loaded machine can take a while to start it: wait up to a minute for each step.
for i in $(seq 1 600); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "Xvfb gave no display"; exit 1; }
export DISPLAY=:$(cat "$WORK/display")
for i in $(seq 1 600); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer"; exit 1; }

cd "$WORK" || exit 1
SDL_AUDIODRIVER=dummy ./quav 2>"$WORK/game.err" &
GAME_PID=$!

# Wait for the window and for the menu to be drawn; a game that ended before it opened its
# window says so at once, with what it printed.
WINDOW=""
for i in $(seq 1 900); do
    WINDOW=$(xdotool search --name "Brindlemark 2" 2>/dev/null | head -1)
    [ -n "$WINDOW" ] && break
    if ! kill -0 $GAME_PID 2>/dev/null; then
        wait $GAME_PID
        echo "the game ended (code $?) before its window opened:"; cat "$WORK/game.err"; exit 1
    fi
    sleep 0.1
done
[ -n "$WINDOW" ] || { echo "no window after 90 s; the game printed:"; cat "$WORK/game.err"; kill $GAME_PID; exit 1; }

# The window's client area is 800x600.
GEOMETRY=$(xdotool getwindowgeometry "$WINDOW")
echo "$GEOMETRY" | grep -q "800x600" || { echo "client area is not 800x600: $GEOMETRY"; kill $GAME_PID; exit 1; }

# The screenshot: the menu is not blank (the league is read first, so wait for it), and the
# "Quit QUAV" button is where the menu puts it.
COLOURS=0
for i in $(seq 1 60); do
    /usr/bin/import -window "$WINDOW" "$WORK/menu.png" 2>/dev/null
    [ -f "$WORK/menu.png" ] && COLOURS=$(/usr/bin/convert "$WORK/menu.png" -format %k info:)
    [ "$COLOURS" -gt 1000 ] && break
    sleep 0.5
done
[ "$COLOURS" -gt 1000 ] || { echo "menu looks blank ($COLOURS colours)"; kill $GAME_PID; exit 1; }
if [ "$DAMAGED" = damaged ]; then
    # The box over the menu: Return closes it, and the menu stays behind it.
    xdotool key --window "$WINDOW" Return
fi
BUTTON=$(/usr/bin/convert "$WORK/menu.png" -crop 230x55+15+485 -format %k info:)
[ "$BUTTON" -gt 10 ] || { echo "no button at Quit QUAV ($BUTTON colours)"; kill $GAME_PID; exit 1; }

xdotool mousemove --window "$WINDOW" 130 512 click 1
for i in $(seq 1 300); do kill -0 $GAME_PID 2>/dev/null || break; sleep 0.1; done
if kill -0 $GAME_PID 2>/dev/null; then echo "game did not end"; kill $GAME_PID; exit 1; fi
wait $GAME_PID
CODE=$?
[ "$CODE" -eq 0 ] || { echo "exit code $CODE"; exit 1; }
NAME=$(tr -d '\000' < "$WORK/setup.dat")
SIZE=$(wc -c < "$WORK/setup.dat")
[ "$NAME" = "CAR2000.LG" ] && [ "$SIZE" -eq 100 ] || { echo "setup.dat holds '$NAME' ($SIZE bytes)"; exit 1; }
if [ "$DAMAGED" = damaged ]; then
    AFTER=$(cd "$LEAGUE" && ls -A | sort | xargs md5sum)
    [ "$BEFORE" = "$AFTER" ] || { echo "the damaged league's files changed:"; echo "$BEFORE"; echo "$AFTER"; exit 1; }
    echo "damaged league told, its files unchanged, quit cleanly"
    exit 0
fi
echo "main menu drawn, quit cleanly"
exit 0
