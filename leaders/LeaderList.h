#pragma once
#include <cstdio>

#include "model/Player.h"

struct CLeaderBoard;
struct CLeaderGroup;

// What the LEAGUE LEADERS screen has chosen: the one board a writing pass writes.
struct CLeaderSettings {
    int m_kind = 0;          // 0 batting, 1 pitching, 2 fielding
    int m_group = 0;         // category group of the kind
    int m_board = 0;         // board of the group
    int m_leagueFilter = 0;  // 0 both sub-leagues, 1 the first, 2 the second
    int m_qualifyMode = 1;   // 0 every player; 1 qualified players (pitching: starters); 2 pitching relievers
    int m_showTop = 15;      // rows per board
    int m_position = 0;      // 0 all positions, 1 P .. 10 DH; fielding: the line shown
};

// One writing pass: rewrites news\ll.txt with the chosen board (once per section in the split
// groups). The pass runs four writers in order: the first always opens the file anew, emptying
// it, and writes batting groups 0 to 6; the writer of batting group 7 and pitching groups 0 and
// 1, the writer of pitching groups 2 to 5 and the writer of pitching group 6 and fielding each
// open it again only when the chosen group is theirs.
class CLeaderList {
public:
    explicit CLeaderList(const CLeaderSettings& settings) : m_settings(settings) {}
    ~CLeaderList() { m_candidates.RemoveAll(); }
    CLeaderList(const CLeaderList&) = delete;
    CLeaderList& operator=(const CLeaderList&) = delete;

    // False when the file that should hold the board could not be opened or written: then it
    // holds no board, and the screen shows an empty page rather than an earlier one.
    bool WriteLeaderList();

    // May the player enter the chosen board? Reads the club's games (m_teamGamesPlayed), the
    // section (m_splitIndex), the league's date and the player's counts; changes nothing.
    bool IsQualified(const CPlayer& player) const;

    const CLeaderSettings& m_settings;
    // The players of the section being written, pointers into g_players (owned by it).
    CPlayerArray m_candidates;
    int m_teamGamesPlayed = 0;
    int m_splitIndex = 0;

private:
    void RunWriter(int writer);
    void WriteSections(const CLeaderGroup& group);
    void WriteSection(const CLeaderGroup& group, int section);
    void CollectCandidates(const CLeaderGroup& group, int section);
    void WriteBoard(const CLeaderBoard& board, const CString& title);
    void Put(const CString& text);

    FILE* m_file = nullptr;
    bool m_failed = false;
};

// news\ll.txt of the league folder.
CString LeaderListPath();
