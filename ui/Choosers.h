#pragma once
#include <vector>

#include "model/ObjectArray.h"
#include "ui/Input.h"
#include "ui/Screen.h"

// What the choosers answer when the window was closed instead of choosing: never a park,
// team or division number. Every caller tests for it before using the answer.
constexpr int CHOSE_NOTHING = CMD_QUIT;               // ChoosePark, ChooseTeam
constexpr int CHOSE_NO_DIVISION = CMD_QUIT - 10;      // ChooseDivision

// The chosen park 1..35, or CHOSE_NOTHING.
int ChoosePark();
// The chosen team's number, or CHOSE_NOTHING.
int ChooseTeam(const char* caption);
// 10 x sub-league + division, both from 0, or CHOSE_NO_DIVISION.
int ChooseDivision(const char* caption);

// A button's place on a chooser.
struct CButtonPlace {
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
};

// The park chooser: 230 x 25 buttons, 15 a column at x 20, 260 and 500 from y 100.
CButtonPlace ParkButtonPlace(int parkNumber);
// The league chooser: 300 x 30 buttons, 13 a column (y 80 to 500) in columns 310 apart. More
// than three columns would stand off the screen, so a longer list is spread over three
// columns with rows as close as it needs.
std::vector<CButtonPlace> LeagueButtonPlaces(int count);
// The height from one team button to the next in a sub-league's column: 21, or less when the
// column's divisions and teams would otherwise run below the screen.
int TeamButtonStep(int divisions, int teams);

// The chooser screens. Each draws itself on construction; Run returns the first command.
class CChooseParkScreen : public CScreen {
public:
    CChooseParkScreen() { Draw(); }
    void Draw() override;
    int Run() { return RunUntilCommand(false); }
};

class CChooseTeamScreen : public CScreen {
public:
    explicit CChooseTeamScreen(const char* caption) : m_caption(caption) { Draw(); }
    ~CChooseTeamScreen() override { m_teams.DeleteAll(); }
    void Draw() override;
    int Run() { return RunUntilCommand(false); }

    CTeamArray m_teams;   // the teams of the division being laid out
    CString m_caption;
};

class CChooseDivisionScreen : public CScreen {
public:
    explicit CChooseDivisionScreen(const char* caption) : m_caption(caption) { Draw(); }
    void Draw() override;
    int Run() { return RunUntilCommand(false) - 10; }

    CString m_caption;
};

class CChooseLeagueScreen : public CScreen {
public:
    explicit CChooseLeagueScreen(const char* caption) : m_caption(caption) { Draw(); }
    void Draw() override;
    int Run() { return RunUntilCommand(false); }

    std::vector<CString> m_leagueNames;   // in button order: button k chooses element k - 1
    CString m_caption;
};

// The entries of the program folder named "*.lg" (whatever their case), sorted without regard
// to case so that the chooser always shows them in the same order.
std::vector<CString> FindLeagueFolders();
