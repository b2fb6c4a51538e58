// The in-game roster screen's loop: its commands, the two-step choices (a player from the
// list, a spot of the card), the checks with their messages, the lineup changes and the checks
// that keep the screen open until the side can play on.
#include "core/Helpers.h"
#include "game/Game.h"
#include "gamescreens/BullpenScreen.h"
#include "gamescreens/GameRosterScreen.h"
#include "gamescreens/GameScreenText.h"
#include "model/Team.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/ChoiceBoxes.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

enum RosterCommand {
    CMD_INSERT = 1, CMD_REMOVE = 2, CMD_EXCHANGE = 3, CMD_CHANGE_DEFENSE = 4, CMD_LIST_TOGGLE = 6,
    CMD_WARM_UP = 200, CMD_SIT_DOWN = 201, CMD_BULLPEN = 202
};

// One past the nine batting spots. ChooseSpot never returns it; InsertionDialogue sets it itself
// when a pitcher needs no spot in the order.
constexpr int kPitcherSpot = 10;

// Status refusals of an insertion, in the order they are tested (0, 4 and 6 pass).
struct Refusal {
    int status;
    const char* text;
};

constexpr Refusal INSERT_REFUSALS[] = {
    {STATUS_INJURED, "This player is injured !"},
    {STATUS_REMOVED, "This player is not available !"},
    {STATUS_EJECTED, "This player is not available !"},
    {STATUS_PLAYING, "This player is already playing !"},
};

// The spots of the batting order without a player or a position, and the command that fills
// each: "Insert Player at 2, 6 - Change Defensive Position at 4".
CString EmptySpotsLine(const CTeam& team) {
    // An entry without a player is listed only under "Insert Player", even if its position is
    // missing too, since an insertion supplies both. The spots are shown counted from 1.
    CString noPlayer, noPosition;
    for (int slot = 0; slot < 9; ++slot) {
        const CLineupEntry& entry = team.m_battingOrder[slot];
        CString& spots = entry.m_playerId == 0 ? noPlayer : noPosition;
        if (entry.m_playerId != 0 && entry.m_position != 0) continue;
        spots += (spots.IsEmpty() ? "" : ", ") + IntToText(slot + 1);
    }
    CString line;
    if (!noPlayer.IsEmpty()) line = "Insert Player at " + noPlayer;
    if (!noPosition.IsEmpty()) line += (line.IsEmpty() ? "" : " - ") + CString("Change Defensive Position at ") + noPosition;
    return line;
}

// Bases may be empty, so each runner pointer is tested before its id is read.
bool IsOnBase(const CGame& game, int playerId) {
    for (const CPlayer* runner : {game.m_runner1, game.m_runner2, game.m_runner3})
        if (runner && runner->m_playerId == playerId) return true;
    return false;
}

}  // namespace

int CountWarmingPitchers(const CTeam* team) {
    int count = 0;
    for (int i = 0; i < team->m_players.GetSize(); ++i) count += team->m_players.GetItem<CPlayer>(i)->m_warmingUp != 0;
    return count;
}

// True only when an entry has no player and no non-pitcher on the team is available or day-to-day.
// The insertion code then lets a pitcher take a batting spot and a position like any other player.
bool HasUnfillableSpot(const CTeam* team) {
    bool emptyEntry = false;
    for (const CLineupEntry& entry : team->m_battingOrder) emptyEntry = emptyEntry || entry.m_playerId == 0;
    if (!emptyEntry) return false;
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        const CPlayer* player = team->m_players.GetItem<CPlayer>(i);
        if (!player->m_isPitcher && (player->m_status == STATUS_AVAILABLE || player->m_status == STATUS_DAY_TO_DAY))
            return false;
    }
    return true;
}

// Takes player and position out together. The whole order is searched, so a player who stood in it
// twice is gone from both entries.
void ClearBattingOrderPlayer(CTeam* team, int playerId) {
    for (CLineupEntry& entry : team->m_battingOrder)
        if (entry.m_playerId == playerId) entry.m_playerId = entry.m_position = 0;
}

// Keeps a position from being held twice: its holder stays in the order with position 0, which
// EmptySpotsLine then reports. Positions above POS_DH are left alone, so several entries may share
// one.
void ClearBattingOrderPosition(CTeam* team, int position) {
    if (position > POS_DH) return;
    for (CLineupEntry& entry : team->m_battingOrder)
        if (entry.m_position == position) entry.m_position = 0;
}

void CGameRosterScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

// A click beside the buttons opens the player screen of the list row or card row under it.
void CGameRosterScreen::Click() {
    CScreen::Click();
    // A command set by now means that the click hit a button, and the rows beneath must not react
    // as well.
    if (g_command != 0) return;
    int playerId = m_list->Click();
    // A click off the card gives spot 0, so slot -1, which LineupPlayerId answers with 0.
    if (playerId == 0) playerId = LineupPlayerId(SpotAtMouse() - 1);
    if (playerId != 0) ViewPlayer(playerId);
}

// The player's screen, opened without a team; the roster screen is drawn again after it.
void CGameRosterScreen::ViewPlayer(int playerId) {
    if (CPlayer* player = FindPlayer(playerId)) {
        auto* screen = new CPlayerScreen(player, nullptr);
        screen->Run();
        delete screen;
    }
    Draw();
}

int CGameRosterScreen::LineupPlayerId(int slot) const { return slot >= 0 && slot < 9 ? m_team->m_battingOrder[slot].m_playerId : 0; }

// Each dialogue runs to its end within this call, with its own waiting loops, and the screen is
// redrawn once afterwards. A command without a case returns early and keeps g_command, so a
// request to quit is still there for the loop.
void CGameRosterScreen::HandleCommand(int command) {
    // Headers, "Reverse Order", the statistics switch and the views: the list screens' own.
    if (HandleListCommand(command)) return;
    switch (command) {
        case CMD_INSERT: InsertionDialogue(); break;
        case CMD_REMOVE:
            ShowRosterPrompt("Choose a spot to clear.");
            ClearSpot(ChooseSpot());
            break;
        case CMD_EXCHANGE: ExchangeDialogue(); break;
        case CMD_CHANGE_DEFENSE:
            ShowRosterPrompt("Choose a spot.");
            ChangeDefense(ChooseSpot());
            break;
        case CMD_LIST_TOGGLE:
            m_pitcherList = m_pitcherList ? 0 : 1;
            RebuildList();
            break;
        case CMD_WARM_UP: WarmUpDialogue(); break;
        case CMD_SIT_DOWN: SitDownDialogue(); break;
        case CMD_BULLPEN: OpenBullpen(); break;
        default: return;
    }
    // Whatever a message box left in g_command (an Esc included) never ends the screen.
    g_command = 0;
    Draw();
}

// All tests run even after one has failed, so the user may see several boxes in a row. While a
// pitcher is being chosen, the pitcher is tested instead of the lineup; once the game is on, the
// side must also have a pitcher in it.
bool CGameRosterScreen::MayLeave() {
    const CGame& game = *m_game;
    bool passes = true;
    // The message box may leave a command behind and covers the screen, so both are put right
    // before the next test.
    const auto refuse = [&](const char* line1, const char* line2) {
        ShowInfoBox(line1, line2);
        g_command = 0;
        Draw();
        passes = false;
    };
    const CPlayer* starter = m_team->m_fielders[POS_P - 1];
    if (!PitcherChoice() && !m_game->IsLineupComplete(m_team, 0)) refuse("Lineup incomplete !", EmptySpotsLine(*m_team));
    if (PitcherChoice() && !starter) refuse("No pitcher selected !", "");
    if (PitcherChoice() && starter && starter->m_status == STATUS_INJURED)
        refuse("Pitcher is injured !", "Select a different pitcher.");
    if (!game.m_setupPhase && !game.m_sidePitcher[m_side]) refuse("No pitcher selected !", "");
    return passes;
}

// Null when the window was closed during the choice or no player has the returned id; callers
// treat both as a cancelled choice.
CPlayer* CGameRosterScreen::PickFromList(const char* prompt) {
    ShowRosterPrompt(prompt);
    const int playerId = m_list->SelectPlayer();
    return ClosedWhileWaiting() ? nullptr : FindPlayer(playerId);
}

void CGameRosterScreen::InsertionDialogue() {
    CPlayer* player = PickFromList("Select a player from the list.");
    if (!player) return;
    if (PitcherChoice()) {
        // His status is not tested here; MayLeave refuses an injured starter when the user wants
        // to go on.
        m_team->m_fielders[POS_P - 1] = player;
        return;
    }
    // A pitcher under the designated hitter comes in as the pitcher at once, unless the lineup
    // has an entry nobody else can fill: then he is asked a spot like anyone else, so that he
    // can take it.
    int spot = kPitcherSpot;
    if (!m_game->m_useDH || !player->m_isPitcher || HasUnfillableSpot(m_team)) {
        ShowRosterPrompt("Now choose a spot.");
        spot = ChooseSpot();
    }
    // A cancelled choice arrives as spot 0, which InsertPlayer turns away.
    InsertPlayer(spot, player->m_playerId);
}

// Takes the spot counted from 1. Spot 10 means a change of pitcher alone and asks nothing further;
// spots 1 to 9 go through the refusals, the choice of a position and a question before anything
// new is entered.
void CGameRosterScreen::InsertPlayer(int spot, int playerId) {
    CGame& game = *m_game;
    CPlayer* player = FindPlayer(playerId);
    if (spot < 1 || spot > kPitcherSpot || !player) return;
    if (spot == kPitcherSpot) {
        // Stricter than the refusals below: only an available pitcher passes, while a day-to-day
        // player can still be put into a batting spot.
        if (player->m_status != STATUS_AVAILABLE) {
            ShowInfoBox("This player is not available!", "");
            return;
        }
        // ChangePitcher is given only the side, so the user's choice has to be in the game before
        // the call.
        game.m_humanPickedReliever = 1;
        game.m_humanReliever = player;
        game.ChangePitcher(m_side);
        return;
    }
    for (const Refusal& refusal : INSERT_REFUSALS) {
        if (player->m_status != refusal.status) continue;
        ShowInfoBox(refusal.text, "");
        return;
    }
    // He leaves the entry he holds before the question, and stays out after a No.
    ClearBattingOrderPlayer(m_team, playerId);

    CLineupEntry& entry = m_team->m_battingOrder[spot - 1];
    int position = POS_P;
    // The position is settled by the first case that fits: a pitcher pitches, unless he must fill
    // a spot nobody else can; during the game the batting side gets a pinch runner or pinch
    // hitter; otherwise the user chooses.
    if (player->m_isPitcher && !HasUnfillableSpot(m_team)) {
        position = POS_P;
    } else if (!game.m_setupPhase && IsBattingSide()) {
        // Replacing a man on base makes the new player a pinch runner, as does an injury on the
        // play; in other cases he pinch-hits.
        const bool runner = entry.m_playerId != 0 && IsOnBase(game, entry.m_playerId);
        position = game.m_injuryOnPlay || runner ? POS_PR : POS_PH;
    } else {
        // A closed window gives no position: the insertion ends there.
        position = ChoosePlayerPosition(ShortName(*player), true, game.m_useDH != 0);
        if (position == 0) return;
    }
    const CString question = "Insert " + player->FirstName() + " " + player->LastName() + " to spot #" + IntToText(spot) + " ?";
    if (!AskYesNo(question, "")) return;
    // Cleared only after the Yes, and before the entry is written: the other way round, the new
    // entry would lose the position it had just been given.
    ClearBattingOrderPosition(m_team, position);
    // Before the game the card is simply rewritten. Once it is on, the change goes through
    // ChangePitcher or SubstitutePlayer.
    if (game.m_setupPhase) {
        entry.m_position = uint8_t(position);
        entry.m_playerId = uint16_t(playerId);
    } else if (position == POS_P) {
        game.m_humanPickedReliever = 1;
        game.m_humanReliever = player;
        // The slot counts from 0, so spot 9 becomes 8. It has to be set before ChangePitcher runs.
        game.m_pitcherSlot[m_side] = spot - 1;
        game.ChangePitcher(m_side);
    } else {
        game.SubstitutePlayer(spot - 1, playerId, position, m_team, m_side);
    }
}

// Moves a player already in the order to another position. A cancelled spot becomes slot -1 and
// ends here like an empty entry; a position window closed without a choice also changes nothing.
void CGameRosterScreen::ChangeDefense(int spot) {
    CGame& game = *m_game;
    const int playerId = LineupPlayerId(spot - 1);
    const CPlayer* player = FindPlayer(playerId);
    if (playerId == 0 || !player) return;
    const int position = ChoosePlayerPosition(ShortName(*player), false, game.m_useDH != 0);
    if (position == 0) return;
    if (game.m_setupPhase) {
        // The previous holder loses the position first. If that is this same player, the next line
        // gives it back to him.
        ClearBattingOrderPosition(m_team, position);
        m_team->m_battingOrder[spot - 1].m_position = uint8_t(position);
        return;
    }
    const CString question = "Insert " + player->FirstName() + " " + player->LastName() + " at " + PositionAbbrev(position) + " ?";
    if (AskYesNo(question, "")) game.SetLineupPosition(spot - 1, position, m_team, m_side);
}

// Empties the player only and leaves the entry's position, so the spot is reported as lacking a
// player. Spot 0 from a cancelled choice does nothing.
void CGameRosterScreen::ClearSpot(int spot) {
    if (spot >= 1 && spot <= 9) m_team->m_battingOrder[spot - 1].m_playerId = 0;
}

// Takes slots counted from 0 and swaps whole entries, so each player keeps his position and only
// the batting order changes.
void CGameRosterScreen::ExchangeSpots(int first, int second) {
    if (first < 0 || first > 8 || second < 0 || second > 8) return;
    std::swap(m_team->m_battingOrder[first], m_team->m_battingOrder[second]);
}

void CGameRosterScreen::ExchangeDialogue() {
    ShowRosterPrompt("Choose first spot.");
    const int first = ChooseSpot();
    if (first == 0) return;
    // Removes the chooser's frame before the first spot is marked. The mark is drawn at 607 to
    // 793, just inside the chooser's frames at 605 and 606, so moving over it does not wipe it
    // out.
    DrawLineupCard();
    g_drawColor = 9;
    const int top = LineupSpotTop(first);
    DrawFrame(607, top + 2, 793, top + 18);
    ShowRosterPrompt("Choose second spot.");
    const int second = ChooseSpot();
    if (second == 0) return;
    ExchangeSpots(first - 1, second - 1);
}

void CGameRosterScreen::WarmUpDialogue() {
    // The limit is tested before the list is offered, so a third pitcher can't be chosen.
    if (CountWarmingPitchers(m_team) >= 2) {
        ShowInfoBox("There are already two", "pitchers warming up !");
        return;
    }
    if (CPlayer* pitcher = PickFromList("Select a pitcher from the list.")) pitcher->m_warmingUp = 1;
}

void CGameRosterScreen::SitDownDialogue() {
    CPlayer* pitcher = PickFromList("Select a pitcher from the list.");
    if (!pitcher) return;
    pitcher->m_warmingUp = 0;
    pitcher->m_warmedUp = 0;
    // Sitting down takes one off the count, never below 0. The bullpen panel shows the effect: a
    // count of 10 falls to 9 and reads "COLD", while 11 falls to 10 and still reads "TIRED".
    if (pitcher->m_warmupCount > 0) --pitcher->m_warmupCount;
}

void CGameRosterScreen::OpenBullpen() {
    CBullpenScreen bullpen(m_team);
    bullpen.Run();
}

// The spot chooser: a red double frame on the card, moved by clicks and the arrow keys.
void CGameRosterScreen::DrawSpotFrame(int spot, int outerColor, int innerColor) {
    const int top = LineupSpotTop(spot);
    g_drawColor = outerColor;
    DrawFrame(605, top, 795, top + 20);
    g_drawColor = innerColor;
    DrawFrame(606, top + 1, 794, top + 19);
}

// Runs its own event loop and returns 1 to 9, or 0 for a cancelled choice. A click decides at
// once, and one off the card cancels; the arrow keys only move the frame until Enter takes the
// spot or Esc gives it up.
int CGameRosterScreen::ChooseSpot() {
    m_spot = 1;
    DrawSpotFrame(m_spot, 2, 2);
    PresentScreen();
    for (;;) {
        g_command = 0;
        IdleHook();
        if (PollClick()) {
            const int spot = SpotAtMouse();
            if (spot != 0) {
                // The old spot gets its normal colours back while m_spot still names it; only then
                // does the red frame move on.
                DrawSpotFrame(m_spot, 1, 4);
                m_spot = spot;
                DrawSpotFrame(m_spot, 2, 2);
            }
            PresentScreen();
            // Waits for the button to be released, so that the press is over before
            // ExchangeDialogue asks for its second spot.
            WaitMouseUp();
            return spot;
        }
        PlatformEvent event;
        if (!PumpMessage(event)) continue;
        // A closed window cancels the choice and ends the screen.
        if (ClosedWhileWaiting()) return 0;
        if (event.type != PlatformEvent::KeyDown) continue;
        switch (event.key) {
            case VK_RETURN: return m_spot;
            case VK_ESCAPE: return 0;
            case VK_UP: MoveSpotUp(); break;
            case VK_DOWN: MoveSpotDown(); break;
            default: break;
        }
    }
}

// Stops at the first spot without wrapping round. The old frame must be repainted before m_spot
// changes, or it would stay red.
void CGameRosterScreen::MoveSpotUp() {
    if (m_spot <= 1) return;
    DrawSpotFrame(m_spot, 1, 4);
    --m_spot;
    DrawSpotFrame(m_spot, 2, 2);
    PresentScreen();
}

// The counterpart of MoveSpotUp, stopping at spot 9.
void CGameRosterScreen::MoveSpotDown() {
    if (m_spot >= 9) return;
    DrawSpotFrame(m_spot, 1, 4);
    ++m_spot;
    DrawSpotFrame(m_spot, 2, 2);
    PresentScreen();
}

// The border does not count: with a spot's top at 100, y from 101 to 119 hits it. Returns 0 when
// the mouse is on none of the nine, which ChooseSpot passes on as a cancelled choice.
int CGameRosterScreen::SpotAtMouse() const {
    const int x = GetMouseX();
    const int y = GetMouseY();
    for (int spot = 1; spot <= 9; ++spot) {
        const int top = LineupSpotTop(spot);
        if (605 < x && x < 795 && top < y && y < top + 20) return spot;
    }
    return 0;
}
