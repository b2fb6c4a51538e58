// What the commentary says about the batter after his hit and about the score: his first hit
// and first home run in the big leagues, his hitting streak, his game so far with its career
// milestones, and where the game stands.
#include <algorithm>
#include <cstdlib>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/PbpText.h"

namespace {

constexpr const char* kGoodGame[] = {"Wow, he`s having a good ballgame !", "Nice game for him !",
                                     "He`s really having a good day !", "What a game for @b !"};

// Career hits worth a word when they fall on his second or later hit of a game; from the
// milestone given on, the career is praised too.
constexpr int kHitMilestones[] = {1000, 2000, 2500, 3000, 3500, 4000};
constexpr int kGreatCareerHits = 3000;

// Streaks shorter than this are not mentioned.
constexpr int kStreakWorthTelling = 8;

// The items of the game line in their order: "@n" is the count. The runs close with a blank.
struct CGameLineItem {
    uint8_t CBattingLine::*m_count;
    const char* m_text;
};
constexpr CGameLineItem kGameLineItems[] = {{&CBattingLine::m_doubles, "@n 2B,"},
                                            {&CBattingLine::m_triples, " @n 3B,"},
                                            {&CBattingLine::m_homeRuns, " @n HR,"},
                                            {&CBattingLine::m_rbi, " @n RBI,"},
                                            {&CBattingLine::m_runs, " @n R "}};

CString WithCount(const char* pattern, int n) {
    return FillLine(pattern, [n](char) { return IntToText(n); });
}

}  // namespace

bool CGame::IsWalkOff() const {
    return m_battingSide == 1 && m_teamTotals[1].m_runs > m_teamTotals[0].m_runs && m_inning >= 9;
}

void CGame::CommentFirstHit() {
    if (g_league->m_inPostseason || m_batter->CareerHits() != 1) return;
    ShowPbpLine("That's his first big league hit !!!");
    Exclaim();
}

void CGame::CommentFirstHomeRun() {
    if (g_league->m_inPostseason || m_batter->CareerHomeRuns() != 1) return;
    ShowPbpLine("That's his first big league homerun !!!");
    Exclaim();
}

// The streak counts the games before today; the career best is raised after every game, so
// "career high" is heard only when the two stored values disagree.
void CGame::CommentHittingStreak() {
    if (g_league->m_inPostseason) return;
    const int streak = m_batter->m_hitStreak;
    if (m_batter->m_batGame.m_hits == 1 && streak >= kStreakWorthTelling) {
        const CString games = IntToText(streak + 1);
        const CString last = LastNameOf(m_batter);
        ShowPbpLine(CoinFlip() ? last + " extends his hitting streak to " + games + " games."
                               : last + " now has a " + games + " game hitting streak.");
    }
    if (streak > m_batter->m_hitStreakCareerBest) {
        ShowPbpLine("That's his career high !!");
        Exclaim();
    }
}

void CGame::CommentBatterGameSummary() {
    const CBattingLine& game = m_batter->m_batGame;
    if (game.m_hits < 2) return;
    if (game.m_hits == 4 && game.m_doubles == 1 && game.m_triples == 1 && game.m_homeRuns == 1)
        ShowPbpLine("He has hit for the cycle !!! UNBELIEVABLE !!");

    const int careerHits = m_batter->CareerHits();
    if (!g_league->m_inPostseason && std::ranges::find(kHitMilestones, careerHits) != std::end(kHitMilestones)) {
        ShowPbpLine("That`s his " + IntToText(careerHits) + "th career hit !!!");
        ShowPbpLine("Congratulations ....");
        if (careerHits >= kGreatCareerHits) ShowPbpLine("What a career he is having, unbelievable !");
    }

    if (game.m_doubles || game.m_triples || game.m_homeRuns || game.m_rbi || game.m_runs) {
        CString line = CoinFlip() ? CString("He`s ") : LastNameOf(m_batter) + " is ";
        line += IntToText(game.m_hits) + " for " + IntToText(game.m_atBats) + " with ";
        for (const CGameLineItem& item : kGameLineItems)
            if (game.*item.m_count > 0) line += WithCount(item.m_text, game.*item.m_count);
        // The last item's comma, or the blank after the runs, becomes the full stop.
        line = line.Left(line.GetLength() - 1) + ".";
        ShowPbpLine(line);
    }

    if (game.m_hits > 3 || game.m_homeRuns > 1 || game.m_rbi >= 4)
        ShowPbpLine(FillLine(kGoodGame[RandomRange(4) - 1], [this](char) { return PlayerName(m_batter); }));
}

void CGame::CommentScore() {
    const CString club = TeamName(Team(m_battingSide));
    const int runs = m_teamTotals[m_battingSide].m_runs;
    if (IsTied() && m_inning >= 3)
        ShowPbpLine(CoinFlip() ? CString("And we have a tie ballgame.") : "The game is tied at " + IntToText(runs) + ".");
    if (IsTied() && m_inning >= 8) ShowPbpLine("WOW, what a close game ...");

    const CString margin = IntToText(std::abs(runs - m_teamTotals[1 - m_battingSide].m_runs));
    if (IsLeading(m_battingSide)) {
        if (CoinFlip())
            ShowPbpLine(club + " now leads it by " + margin + ".");
        else if (CoinFlip())
            ShowPbpLine(club + " now has a " + margin + "-run lead.");
        else
            ShowPbpLine("And " + club + " leads it by " + margin + ".");
    } else if (IsTrailingByOneToThree(m_battingSide) && CoinFlip()) {
        ShowPbpLine(club + " still trails by " + margin + " runs.");
    }
}
