// The introduction of the batter coming up: who he is, what he has done today and how he hits in
// this situation; the first time up also how he hits against this club and at home or on the
// road, yesterday's game, his streaks, his pinch-hitting and where he ranks in his sub-league.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/PbpText.h"

namespace {

constexpr const char* kOpeners[] = {"Now up ...",          "At bat ...",          "Stepping into the box is ...",
                                    "Now at the plate ...", "Coming to the plate ...", "The batter is ..."};

// The position by batting-order code 1..12, short and long.
constexpr const char* kPositionTexts[][2] = {
    {"P", "the pitcher"},         {"C", "the catcher"},          {"1B", "the first baseman"},
    {"2B", "the second baseman"}, {"3B", "the third baseman"},   {"SS", "the shortstop"},
    {"LF", "the leftfielder"},    {"CF", "the centerfielder"},   {"RF", "the rightfielder"},
    {"DH", "the designated hitter"}, {"PH", "the pinch hitter"}, {"PR", "the pinch runner"},
};

// The last text is used only when the batter has no walks; see the draw in CommentBatterToday.
constexpr const char* kHitlessStarts[] = {"He`s hitless in @n at-bats", "He`s 0 for @n", "He has no hits in @n AB",
                                          "He hasn't gotten a hit in @n AB"};

// The first plate appearance of the game, told by what it was; each later test that applies
// replaces the text of an earlier one.
constexpr const char* kFirstTimeUp[][2] = {
    {"He struck out his first time up.", "He`s 0 for 1, striking out in his first AB."},
    {"He hit a single in his first trip to the plate.", "He`s 1 for 1 with a single."},
    {"He has doubled in his first at-bat.", "He`s 1 for 1 with a double."},
    {"He hit a triple in his first at-bat !", "He already has one triple !"},
    {"He`s 1 for 1 with a homer !!", "He already homered in this game !"},
    {"He walked in his first plate appearance.", "He has walked his first time up."},
};

constexpr const char* kTimes[] = {"once.", "twice.", "three times !", "four times !!", "FIVE times ... WOW !"};

constexpr const char* kPoorAgainst[] = {"BAD numbers, folks !", "Looks like he was NOT very succesful !",
                                        "@o pitchers gave him lots of trouble !"};
constexpr const char* kGoodAgainst[] = {"He seems to love @o pitchers !", "Boy, that are great numbers !",
                                        "That's very good hitting, folks !"};

// The streaks: shown above the threshold, with an exclamation above the second.
struct CStreakRemark {
    // A pointer to the streak's field, so that one loop in CommentBatterStreaks can serve all rows
    // of the table.
    uint8_t CPlayerRecord::*m_streak;
    int m_shownAbove;
    int m_exclaimAbove;
    const char* m_heads;
    const char* m_tails;
};
// Both limits are exclusive. A hitting streak is first told at 7 games and first exclaimed at 21,
// an RBI streak at 5 and 10, a homerun streak at 3 and 5. "@f" is the first name, "@n" the number
// of games.
constexpr CStreakRemark kStreakRemarks[] = {
    {&CPlayerRecord::m_hitStreak, 6, 20, "@f has a @n-game hitting streak going !", "@f is on a @n-game hitting streak !"},
    {&CPlayerRecord::m_rbiStreak, 4, 9, "@f has a @n-game RBI streak going !", "@f has RBIs in @n consecute games !"},
    {&CPlayerRecord::m_homeRunStreak, 2, 4, "@f has homered in @n consecutive games !!",
     "@f is on a @n-game homerun streak !"},
};

// Ranks of CPlayer::m_leagueRanks and the words of the rank lines after batting.
constexpr int kAvgRank = 0;
struct CRankWords {
    int m_rank;
    const char* m_words;
};
// The numbers index both the ranks and the values array in CommentBatterRanks, so the three must
// keep the same order. The average is not here because it is printed as a decimal with wording of
// its own.
constexpr CRankWords kCountRanks[] = {{1, " in doubles with "}, {2, " in homeruns with "}, {3, " in RBI with "}};

CString Avg(double avg) { return FloatToText(avg, 3); }

// Counts outside 1..5 have no entry in kTimes and get the caller's text instead.
CString Times(int n, const char* other) { return n >= 1 && n <= 5 ? CString(kTimes[n - 1]) : CString(other); }

// "H for AB" and the like, of a split line.
CString HitsFor(const CBattingLine& line) { return IntToText(line.m_hits) + " for " + IntToText(line.m_atBats); }
CString HomeRunsAndRbi(const CBattingLine& line) {
    return IntToText(line.m_homeRuns) + " HR and " + IntToText(line.m_rbi) + " RBI";
}

}  // namespace

// Shows the opener and the name, then today's line. A batter who has already been up gets only the
// situation after that; the season material is kept for his first time up. Without a batter
// nothing is shown.
void CGame::CommentBatterIntro() {
    if (!m_batter) return;
    const CPlayer& b = *m_batter;
    const CString team = TeamName(Team(m_battingSide));
    CString opener = kOpeners[RandomRange(6) - 1];
    // The run test is needed because outs and bases alone are not enough: after a leadoff homer
    // there are still no outs and nobody on, yet the next batter is not leading off.
    if (m_outs == 0 && RunnersOnBase() == 0 && m_inningRuns[InningRow()][m_battingSide] == 0)
        opener = (CoinFlip() ? "Leading off for " : "The leadoff batter for ") + team + " ...";
    ShowPbpLine(opener);

    CString name;
    // One time in four he is introduced by his number, otherwise by his position in the short or
    // the long form.
    if (CoinFlip() && CoinFlip()) {
        name = "Number " + IntToText(b.m_uniformNumber) + ",";
    } else {
        const int slot = m_battingOrderSlot[m_battingSide];
        // A slot outside 0..8 gives code 0, which has no text and leaves the name part empty.
        const int code = slot >= 0 && slot < 9 ? Team(m_battingSide)->m_battingOrder[slot].m_position : 0;
        const int column = RandomRange(2) - 1;
        if (code >= 1 && code <= 12) name = kPositionTexts[code - 1][column];
    }
    const CString nickname = b.Nickname();
    // The nickname takes the place of the full name, in one of five draws for those who have one.
    if (!nickname.IsEmpty() && RandomRange(5) == 1)
        ShowPbpLine(name + " " + nickname);
    else
        ShowPbpLine(name + " " + FullNameOf(&b) + ".");

    CommentBatterToday();
    if (b.m_batGame.m_plateAppearances > 0) {
        CommentBatterSituation();
        return;
    }
    CommentBatterSplits();
    CommentBatterYesterday();
    CommentBatterStreaks();
    // Pinch-hitting numbers are told only to a batter now in that role, and only from 3 at-bats
    // on.
    if (b.m_gamePosition == POS_PH && b.m_batPinchHitting.m_atBats > 2) {
        const CBattingLine& line = b.m_batPinchHitting;
        ShowPbpLine(CoinFlip() ? "As a pinch hitter he's " + HitsFor(line) + ", with " + HomeRunsAndRbi(line) + "."
                               : "He's batting " + Avg(line.m_avg) + ", with " + HomeRunsAndRbi(line) +
                                     " as a pinchhitter.");
    }
    CommentBatterRanks();
}

// Tests run from the most striking day to the plainest, and each one that speaks returns, so at
// most one line is shown. The order matters: a batter with 4 hits of which 2 are homers is told by
// his homers.
void CGame::CommentBatterToday() {
    const CBattingLine& g = m_batter->m_batGame;
    // What remains of the hits after the extra-base hits: 3 hits with a double and a homer leave 1
    // single.
    const int singles = g.m_hits - g.m_doubles - g.m_triples - g.m_homeRuns;
    if (g.m_homeRuns >= 2) {
        const char* word = CoinFlip() ? " homeruns" : CoinFlip() ? " dingers" : " longballs";
        // RBI are added only when they exceed the homers, that is, when they tell more than the
        // homers do: 2 homers and 3 RBI give "with 3 RBI !!", 2 and 2 give just " !".
        CString line = "He already has " + IntToText(g.m_homeRuns) + word +
                       (g.m_rbi > g.m_homeRuns ? " with " + IntToText(g.m_rbi) + " RBI !!" : CString(" !"));
        if (g.m_homeRuns == 2 && CoinFlip()) line = CoinFlip() ? "He went deep twice already." : "He has homered already twice.";
        ShowPbpLine(line);
        return;
    }
    if (g.m_hits >= 4) {
        CString line = "He already has " + IntToText(g.m_hits) + (CoinFlip() ? " base-hits" : " hits");
        if (g.m_homeRuns > 0) line += " with " + IntToText(g.m_homeRuns) + " HR";
        if (g.m_rbi > 0) line += " and " + IntToText(g.m_rbi) + " RBI";
        ShowPbpLine(line + " !!");
        return;
    }
    // When the coin says no, two doubles fall through to the ordinary "2 for 3" line below.
    if (g.m_doubles >= 2 && CoinFlip()) {
        CString line = "He already has " + IntToText(g.m_doubles) + (CoinFlip() ? " doubles" : " two-baggers") +
                       (g.m_rbi >= 2 ? " with " + IntToText(g.m_rbi) + " RBI !" : CString("!"));
        if (g.m_doubles == 2 && CoinFlip()) line = "He already doubled twice !";
        ShowPbpLine(line);
        return;
    }
    // Without a plate appearance today there is nothing to tell, and CommentBatterIntro goes on
    // with the season numbers.
    if (g.m_plateAppearances == 0) return;

    if (g.m_atBats >= 2 && g.m_hits == 0) {
        // With walks the draw stops at the third text, so kHitlessStarts[3] appears only for a
        // batter without a walk. Walks also go before strikeouts when he has both.
        const int start = g.m_walks == 0 ? RandomRange(4) : RandomRange(3);
        const CString line = FillLine(kHitlessStarts[start - 1], [&](char) { return IntToText(g.m_atBats); });
        if (g.m_walks > 0)
            ShowPbpLine(line + (CoinFlip() ? ", with " + IntToText(g.m_walks) + (g.m_walks == 1 ? " walk." : " BBs.")
                                           : ", walking " + Times(g.m_walks, "OFTEN !!")));
        else if (g.m_strikeouts > 0)
            ShowPbpLine(line + (CoinFlip() ? ", with " + IntToText(g.m_strikeouts) +
                                                 (g.m_strikeouts == 1 ? " strikeout." : " strikeouts.")
                                           : ", striking out " + Times(g.m_strikeouts, "VERY OFTEN !!")));
        else
            ShowPbpLine(line + ".");
        return;
    }
    if (g.m_plateAppearances == 1) {
        // The flags stand in the order of the rows of kFirstTimeUp, because the same index i reads
        // both.
        const bool firstTime[] = {g.m_strikeouts == 1, singles == 1, g.m_doubles == 1, g.m_triples == 1,
                                  g.m_homeRuns == 1, g.m_walks == 1};
        CString line;
        for (int i = 0; i < 6; ++i) {
            if (!firstTime[i]) continue;
            // The homer, row 4, has a third wording that takes half of the draws; the two in the
            // table share the other half.
            if (i == 4 && CoinFlip())
                line = "He hit a longball in his first at-bat !";
            else
                line = CoinFlip() ? kFirstTimeUp[i][0] : kFirstTimeUp[i][1];
        }
        // Stays empty when the first trip was none of the six, for instance an ordinary groundout,
        // and then nothing is said.
        if (!line.IsEmpty()) ShowPbpLine(line);
        return;
    }
    // Reached with two or more plate appearances. A batter without a hit is passed over here, such
    // as one with a single at-bat and a walk.
    if (g.m_atBats < 1 || g.m_hits == 0) return;
    const bool perfect = g.m_hits == g.m_atBats;
    CString line = perfect ? (CoinFlip() ? "He is a perfect " : "He`s ") : (CoinFlip() ? "He is " : "He`s ");
    line += IntToText(g.m_hits) + " for " + IntToText(g.m_atBats) + " ";
    const int counts[] = {g.m_doubles, g.m_triples, g.m_homeRuns, g.m_rbi};
    constexpr const char* kWords[] = {" 2B,", " 3B,", " HR,", " RBI,"};
    CString list;
    for (int i = 0; i < 4; ++i)
        if (counts[i] > 0) list += (list.IsEmpty() ? "" : " ") + IntToText(counts[i]) + kWords[i];
    if (!list.IsEmpty()) line += "with " + list;
    // The last character is a leftover in both cases: the comma of the last list item, or the
    // space after the at-bats when the list is empty. So "He is 2 for 3 with 1 2B, 1 RBI," ends in
    // a period, and "He is 2 for 3 " becomes "He is 2 for 3.".
    line.SetAt(line.GetLength() - 1, perfect ? '!' : '.');
    ShowPbpLine(line);
}

// Runners in scoring position go first. If that split has fewer than 3 at-bats, the test fails as
// a whole and the close and late split still gets its chance.
void CGame::CommentBatterSituation() {
    const CPlayer& b = *m_batter;
    if (m_runnersInScoringPosition && b.m_batRisp.m_atBats > 2) {
        const CBattingLine& line = b.m_batRisp;
        if (CoinFlip()) {
            ShowPbpLine("With runners in scoring position he's " + HitsFor(line) + ",");
            ShowPbpLine("with " + HomeRunsAndRbi(line) + " this season.");
        } else {
            ShowPbpLine("He's batting " + Avg(line.m_avg) + ", with " + HomeRunsAndRbi(line) + ",");
            ShowPbpLine("with runners in scoring position.");
        }
    } else if (m_closeAndLate && b.m_batCloseLate.m_atBats > 2) {
        const CBattingLine& line = b.m_batCloseLate;
        ShowPbpLine(CoinFlip() ? "In close/late situations he's " + HitsFor(line) + ", with " + HomeRunsAndRbi(line) + "."
                               : "He's batting " + Avg(line.m_avg) + ", with " + HomeRunsAndRbi(line) +
                                     " in close/late situatios.");
    }
}

// A coin picks one of two subjects, the opposing club or home and road. If the chosen one has too
// few at-bats nothing is shown, and the other is not tried instead.
void CGame::CommentBatterSplits() {
    CPlayer& b = *m_batter;
    if (CoinFlip()) {
        const CTeam* opponent = Team(m_fieldingSide);
        // Fills m_batScratch, which the next line reads by reference. CommentBatterYesterday reads
        // its numbers from the same field, so this line must not be used after another call that
        // refills it.
        b.BattingVsTeam(opponent->m_record.m_teamNumber);
        const CBattingLine& line = b.m_batScratch;
        if (line.m_atBats <= 4) return;
        const CString name = TeamName(opponent);
        if (CoinFlip()) {
            ShowPbpLine("Against " + name + " he has batted " + Avg(line.m_avg) + " this season,");
            ShowPbpLine(HitsFor(line) + ", with " + HomeRunsAndRbi(line) + ".");
        } else {
            ShowPbpLine("His numbers against " + name + " this year :");
            ShowPbpLine(Avg(line.m_avg) + " AVG (" + HitsFor(line) + "), with " + HomeRunsAndRbi(line) + ".");
        }
        const auto fill = [&](char) { return name; };
        // Two homers spare a batter the remark unless he is below .180: .200 with 2 homers passes
        // in silence, .170 with 2 does not.
        if (line.m_avg < .220 && (line.m_homeRuns < 2 || line.m_avg < .180))
            ShowPbpLine(FillLine(kPoorAgainst[RandomRange(3) - 1], fill));
        // The mirror of the test above: .400 needs at least one homer to be praised, .440 does
        // not.
        if (line.m_avg > .370 && (line.m_homeRuns > 0 || line.m_avg > .430))
            ShowPbpLine(FillLine(kGoodAgainst[RandomRange(3) - 1], fill));
        return;
    }
    if (m_countedPostseason) return;
    // Side 1 is the home team, so its batters get the home split and those of the other side the
    // road split.
    const bool home = m_battingSide == 1;
    const CBattingLine& line = home ? b.m_batHome : b.m_batAway;
    if (line.m_atBats <= 2) return;
    if (CoinFlip()) {
        ShowPbpLine((home ? "His numbers at home this season: " : "His numbers on the road this season: ") +
                    HitsFor(line) + ",");
        ShowPbpLine("with " + HomeRunsAndRbi(line) + ".");
    } else {
        ShowPbpLine("He's batting " + Avg(line.m_avg) + ", with " + HomeRunsAndRbi(line) +
                    (home ? " at home." : " on the road."));
    }
}

// The numbers go through m_batScratch, so LastGameBatting has to run before the field is read. A
// game without an official at-bat, even one with walks, is not mentioned.
void CGame::CommentBatterYesterday() {
    m_batter->LastGameBatting();
    const CBattingLine& line = m_batter->m_batScratch;
    if (line.m_atBats == 0) return;
    CString text = (CoinFlip() ? "In yesterdays game he was " : "Yesterday he was ") + HitsFor(line) + ",";
    if (line.m_homeRuns > 0) text += " " + IntToText(line.m_homeRuns) + " HR,";
    if (line.m_rbi > 0) text += " " + IntToText(line.m_rbi) + " RBI,";
    if (line.m_hits == 0 && line.m_strikeouts > 0) text += " " + IntToText(line.m_strikeouts) + " K.";
    // Each part added above ends in a comma, or in a period after the strikeouts, so overwriting
    // the last character closes the sentence either way: "Yesterday he was 1 for 4, 2 RBI,". The
    // strikeouts are told only for a hitless game.
    text.SetAt(text.GetLength() - 1, '.');
    ShowPbpLine(text);
}

// The streaks are independent, so one batter can get up to three lines, in the order of the table.
void CGame::CommentBatterStreaks() {
    const CPlayer& b = *m_batter;
    for (const CStreakRemark& remark : kStreakRemarks) {
        const int n = b.*remark.m_streak;
        if (n <= remark.m_shownAbove) continue;
        ShowPbpLine(FillLine(CoinFlip() ? remark.m_heads : remark.m_tails, [&](char key) {
            return key == 'f' ? b.FirstName() : IntToText(n);
        }));
        if (n > remark.m_exclaimAbove) Exclaim();
    }
}

// Tells the triple crown as a whole, or else each rank in a line of its own, the first as a full
// sentence and the later ones in short form.
void CGame::CommentBatterRanks() {
    FreshenSeasonRates(*m_batter);
    const CPlayer& b = *m_batter;
    const CBattingTotals& season = b.m_batSeason;
    const CString subLeague = SubLeagueName(Team(m_battingSide));
    const int ranks[] = {b.m_leagueRanks[0], b.m_leagueRanks[1], b.m_leagueRanks[2], b.m_leagueRanks[3]};
    // Runs parallel to ranks. The 0 only holds the place of the average, so that kCountRanks can
    // use the same index for both.
    const int values[] = {0, season.m_doubles, season.m_homeRuns, season.m_rbi};
    int shown = 0;
    // A rank of 0 means the batter is not listed in that category, so this counts the lines to
    // come.
    for (int rank : ranks) shown += rank != 0;
    if (shown == 0) return;

    // Average, homers and RBI must all be first, with more than 70 at-bats; doubles, index 1, do
    // not count. It returns, so the single ranks are not repeated.
    if (ranks[0] == 1 && ranks[2] == 1 && ranks[3] == 1 && season.m_atBats > 70) {
        ShowPbpLine(m_countedPostseason ? CString("He has won the triple crown,")
                                        : "He leads the " + subLeague + " in all triple crown categories,");
        ShowPbpLine("with " + Avg(season.m_avg) + ", " + IntToText(season.m_homeRuns) + " homers and " +
                    IntToText(season.m_rbi) + " RBI !! Wow, he`s hot !");
        return;
    }
    int left = shown;
    // Counts down the lines still to come and closes the last with " !", the others with a comma.
    // It must be called exactly once for each rank that is not 0, or the punctuation goes wrong.
    const auto ending = [&left]() { return --left == 0 ? " !" : ","; };
    if (const int rank = ranks[kAvgRank]) {
        CString text = rank != 1                ? "He is " + Nth(rank) + " in the " + subLeague + " in batting with "
                       : m_countedPostseason ? "He is the " + subLeague + " batting champion with "
                                             : "He leads the " + subLeague + " in batting with ";
        ShowPbpLine(text + Avg(season.m_avg) + ending());
    }
    for (const CRankWords& words : kCountRanks) {
        const int rank = ranks[words.m_rank];
        if (!rank) continue;
        const CString value = IntToText(values[words.m_rank]);
        CString line;
        // left is below shown once a line has been printed. With ranks in doubles and RBI only,
        // shown is 2: the doubles line finds left at 2 and is a full sentence ending in a comma,
        // the RBI line finds 1 and becomes "he`s ... , too !". So the test has to come before
        // ending() is called.
        if (left < shown)
            line = "he`s " + Nth(rank) + words.m_words + value + ", too";
        else if (rank == 1)
            line = "He leads the " + subLeague + words.m_words + value;
        else
            line = "He is " + Nth(rank) + " in the " + subLeague + words.m_words + value;
        ShowPbpLine(line + ending());
    }
}
