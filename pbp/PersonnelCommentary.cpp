// Changes of the men on the field as the commentary announces them: injuries, pitching changes,
// new fielders, pinch hitters and the bench-clearing brawl. The changes themselves are the
// simulator's, made alike in watched and quick games.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"
#include "pbp/PbpText.h"

namespace {

constexpr int kPitchingInjury = 6;
constexpr int kCollisionAtHome = 4;

// The injury's first line by kind of play, heads and tails of its coin ("@x" the last name), and
// the trainer's line.
struct CInjuryLines {
    const char* m_heads;
    const char* m_tails;
    const char* m_trainer;
};
constexpr CInjuryLines kPitchingInjuryLines = {"Looks like if (@x is in pain ...", "@x signals that he is not OK ...",
                                               "the trainer is talking to him ..."};
constexpr CInjuryLines kCollisionLines = {"@x is still laying on the ground ...", "@x signals that he is not OK ...",
                                          "the trainer is coming on ..."};
constexpr CInjuryLines kOtherInjuryLines = {"Looks like if (@x is really in pain ...", "It seems like @x has been hurt ...",
                                            "the trainer is talking to him ..."};

constexpr const char* kBrawlMelee[] = {"and they really get into each other ...", "a punch here, a knock there ...",
                                       "two minutes later ...",                   "the dust slowly begins to settle ...",
                                       "that's it ...",                           "and the ump doesn't hesitate ...",
                                       "he ejects both the batter and the pitcher."};

}  // namespace

// The player of the batting-order slot of the event's fourth digit in the club whose change is
// announced, with his position code; null for a slot outside the nine or a player not found.
CPlayer* CGame::AnnouncedPlayer(int* position) const {
    const int slot = m_eventDigit4;
    if (!m_currentTeam || slot < 0 || slot > 8) return nullptr;
    const CLineupEntry& entry = m_currentTeam->m_battingOrder[slot];
    *position = entry.m_position;
    return m_currentTeam->FindPlayer(entry.m_playerId);
}

void CGame::CommentInjury() {
    if (!m_injuredPlayer) return;
    const int kind = m_eventDigit4;
    const CInjuryLines& lines = kind == kPitchingInjury    ? kPitchingInjuryLines
                                : kind == kCollisionAtHome ? kCollisionLines
                                                           : kOtherInjuryLines;
    const CString last = m_injuredPlayer->LastName();
    ShowPbpLine(FillLine(CoinFlip() ? lines.m_heads : lines.m_tails, [&](char) { return last; }));
    ShowPbpLine(lines.m_trainer);
    ShowPbpLine("and they have to take him out !");
    if (CoinFlip()) ShowPbpLine("Let`s hope he`s not seriously hurt.");
}

void CGame::CommentPitchingChange() {
    ShowPbpLine("There is a pitching change for " + TeamName(Team(m_fieldingSide)) + " :");
    const char* hand = m_pitcher && m_pitcher->m_throws == 'L' ? "LHP" : "RHP";
    ShowPbpLine(CString("The new pitcher is ") + hand + " " + FullNameOf(m_pitcher) + ".");
}

void CGame::CommentNewFielder() {
    int position = 0;
    const CPlayer* player = AnnouncedPlayer(&position);
    if (!player || position == POS_P) return;
    ShowPbpLine("There is a new " + PositionAbbrev(position) + " : " + FullNameOf(player));
}

void CGame::CommentPinchHitter() {
    m_panelLine = 1;
    int position = 0;
    const CPlayer* player = AnnouncedPlayer(&position);
    if (!player) return;
    ShowPbpLine("There is a pinch hitter : " + FullNameOf(player));
    WaitAndRestartPanel();
}

void CGame::CommentBrawl() {
    ShowPbpLine(CoinFlip() ? CString("Man, he is charging the mound ...")
                           : "Wow, now he goes after " + PlayerName(m_pitcher) + " ...");
    ShowPbpLine(CoinFlip() ? "let's get ready to rumble ..." : "here we go ...");
    ShowPbpLine(CoinFlip() ? PlayerName(m_batter) + " throws a punch at the pitcher ..."
                           : PlayerName(m_batter) + " trys to punch the pitcher ...");
    ShowPbpLine("both benches empty ...");
    Exclaim();
    for (const char* line : kBrawlMelee) ShowPbpLine(line);
    Exclaim();
}
