#pragma once
#include "model/Player.h"

class CTeam;

// The scrolling list of players of the team, draft, free-agent, retired-players and in-game
// screens: twelve rows of 31 pixels over a list picture, each with the position, the name
// coloured by the game status and, unless compact, the columns of one of eleven views. It
// points into g_players or g_retiredPlayers and never owns the players it lists.
class CPlayerList : public CObject {
public:
    // Kinds: 0 active roster, 1 AAA, 2 AA, 3 A, 4 disabled list, 5 the team's whole list,
    // 6 none, 7 active pitchers, 8 active non-pitchers (all from team->m_players as it is
    // now), 9 free agents, 10 draft pool (from g_players), 11 retired players. The position
    // filter (0 = all) compares ListPositionCode. Sorted by position, then last name.
    CPlayerList(int left, int top, int right, int bottom, int listKind, CTeam* team, bool compact, int positionFilter);
    ~CPlayerList() override;
    CPlayerList(const CPlayerList&) = delete;
    CPlayerList& operator=(const CPlayerList&) = delete;

    // Whether the id stands in the roster section of this kind of list within m_team.
    bool IsInSection(int playerId) const;
    // Draws the picture and the rows shown, and presents the back buffer.
    void Draw();
    // The id of the player whose row the mouse hit, or 0; the arrow zones at the right edge
    // scroll first (a held button keeps scrolling a row every 50 ms).
    int Click();
    void ScrollUp(bool once);
    void ScrollDown(bool once);
    // Modal selection with the keys (Up, Down, Enter, Esc) and the mouse: a player id, or 0
    // for Esc, a closed window or a click beside the list. A closed window leaves g_command at
    // CMD_QUIT, for the screen that asked to end; otherwise it is 0.
    int SelectPlayer();
    void SelectNext();
    void SelectPrev();

    // "J. Smith ", and on the disabled list "J. Smith (12)" with the days left.
    CString RowName(const CPlayer& player) const;
    int Count() const { return m_players.GetSize(); }
    CPlayer* PlayerAt(int index) const { return m_players.GetItem<CPlayer>(index); }

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_scrollOffset = 0;
    int m_listKind;
    int m_selectedRow = 0;
    int m_view = 1;
    int m_positionFilter;
    unsigned char m_compact;
    unsigned char m_showReal = 0;
    CTeam* m_team;
    CPlayerArray m_players;

private:
    void DrawRow(const CPlayer& player, int y);
    CString NameText(const CPlayer& player) const;   // "J. Smith "
    CString DaysText(const CPlayer& player) const;   // on the disabled list "(12)", else ""
    void DrawSelectionFrame(int row, int color);
    void MoveSelection(int oldRow);
};

// 11 starter, 12 reliever, 13 closer by role; otherwise the position (1 P .. 10 DH).
int ListPositionCode(const CPlayer& player);
// A rating in red (below 3), yellow (3-5), light green (6-8) or blue (9 and above), shadowed.
void DrawRatingNumber(int x, int y, int value);
