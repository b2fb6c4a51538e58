#pragma once
#include "ui/Screen.h"

class CPlayer;
class CTeam;
class CTextPage;

// One player on several pages: general information, batting, pitching and fielding statistics,
// batting and pitching ratings, contract, and a text view for game logs and the scouting
// report. Its opener constructs it with the player and, from one team's own screens, that team
// (the team only allows an offer of an extension), runs it and deletes it. The editor changes
// the player in memory; leaving writes his record.
class CPlayerScreen : public CScreen {
public:
    // Pages (m_page); there is no page 8: command 8 is the editor switch.
    enum Page { GENERAL = 1, BATTING = 2, PITCHING = 3, FIELDING = 4, BATTING_RATINGS = 5, PITCHING_RATINGS = 6,
                CONTRACT = 7, TEXT_VIEW = 9 };
    // Sub-views of the batting and pitching pages (m_subView); command 20 + the sub-view.
    enum SubView { OVERALL = 1, SITUATIONAL, GAME_BY_GAME, POSTSEASON, CAREER, STREAKS, RECORDS, MINORS };

    // Page 1, sub-view 1, editor off; draws at once, and only then makes the text page.
    CPlayerScreen(CPlayer* player, CTeam* team);
    ~CPlayerScreen() override;

    void Draw() override;
    void HandleCommand(int command) override;
    bool HandleKey(int vk) override;
    // The standard loop, then the player's record written; g_command is 0 again on return.
    void Run();

    // An editor button (command 100 + the field) over a label, made only while the editor is on.
    void AddEditorButton(int left, int top, int right, int bottom, int field, const char* caption);

    CPlayer* m_player;
    int m_page = GENERAL;
    int m_subView = OVERALL;
    unsigned char m_editMode = 0;
    CTextPage* m_textPage = nullptr;
    CTeam* m_team;

private:
    void DrawFrame();
    void DrawGeneralPage();
    void DrawStatusBlock();
    void DrawRightColumn();
    void DrawContractPage();
    void DrawBattingPage();
    void DrawPitchingPage();
    void DrawFieldingPage();
    void DrawBattingRatingsPage();
    void DrawPitchingRatingsPage();
    void DrawSubViewBar();
    void DrawTextView();

    void SwitchEditor();
    void ShowGameLog();
    void ShowScoutingReport();
    void OfferExtension();
    // Writes the player back where he came from (see the definition).
    void WriteBack();
};

// An injury length in words: "6 days", "one week", "1-2 weeks", "Out for season" ...
CString InjuryLengthText(int days);
// A row of at most ten rating pictures, each overlapping its neighbour by half.
void DrawRatingIcons(int x, int y, int count);
