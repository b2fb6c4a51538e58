#pragma once

class CPlayer;
class CTeam;

// The feats of one player's game (his m_batGame and m_pitGame) in the order they are tested:
// the smaller ones in his club's news, the bigger ones in the league news and the biggest in the
// history lists. Milestones only when his career totals already hold this game (not in the
// postseason, whose games go to the postseason lines). Draws the home-run verb for everybody
// and a coin for each RBI and strikeout line.
void ReportPlayerFeats(const CPlayer& player, CTeam& club, const CTeam& opponent, bool milestones);

// The news of a complete game by the pitcher (his m_pitGame) with the errors of his club behind
// him: a shutout of one to five hits in his club's news (of one or two also in the league's), a
// no-hitter or a perfect game in both and in the no-hitter list.
void ReportCompleteGameFeat(const CPlayer& pitcher, CTeam& club, const CTeam& opponent, int errors);
