// After every base hit the commentary turns from the ball to the batter: the hit with its runs
// batted in, walk-off hits, back-to-back home runs, his counts and milestones, his streak, his
// game, the score and the records he has just set. Everything it quotes has been credited
// before the event, and the only thing it changes is the new-record flag, which the closing
// record remarks clear.
#include <algorithm>
#include <span>

#include "core/Helpers.h"
#include "game/Game.h"
#include "gamestats/RecordChecks.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/PbpText.h"
#include "records/RecordBook.h"

namespace {

// The pieces a line of this commentary is made of: "@r" the RBI phrase, "@p" the home-run
// phrase, "@n" a count, "@o" the count with its ordinal suffix, "@l" the batter's last name,
// "@b" his commentary name (drawn only by the lines that use it).
struct CHitWords {
    CString m_rbi;
    CString m_homeRun;
    int m_count = 0;
};

CString HitLine(CGame& g, const char* pattern, const CHitWords& words) {
    return FillLine(pattern, [&](char key) -> CString {
        switch (key) {
            case 'r': return words.m_rbi;
            case 'p': return words.m_homeRun;
            case 'n': return IntToText(words.m_count);
            case 'o': return Nth(words.m_count);
            case 'l': return LastNameOf(g.m_batter);
            default: return g.PlayerName(g.m_batter);
        }
    });
}

// One of two lines by a coin flip: the first when it is true.
void ShowEither(CGame& g, const char* const (&lines)[2], const CHitWords& words) {
    g.ShowPbpLine(HitLine(g, lines[CoinFlip() ? 0 : 1], words));
}

// A record remark: the count reaches its minimum and the club's entry (its text, then the
// league's text when the league's entry is reached too) or, without a club entry, the league's
// entry alone; an exclamation follows. Entries the book does not have are never reached.
struct CRecordRemark {
    int (*m_count)(const CPlayer& batter);
    int m_minimum;
    bool m_needsRuns;
    bool m_rookie;
    int m_clubEntry;  // NO_RECORD_ENTRY: a record of the league only
    const char* m_clubText;
    int m_leagueEntry;
    const char* m_leagueText;
};

int SeasonDoubles(const CPlayer& p) { return p.m_batSeason.m_doubles; }
int GameDoubles(const CPlayer& p) { return p.m_batGame.m_doubles; }
int SeasonTriples(const CPlayer& p) { return p.m_batSeason.m_triples; }
int GameTriples(const CPlayer& p) { return p.m_batGame.m_triples; }
int SeasonHomeRuns(const CPlayer& p) { return p.m_batSeason.m_homeRuns; }
int GameHomeRuns(const CPlayer& p) { return p.m_batGame.m_homeRuns; }
int SeasonRbi(const CPlayer& p) { return p.m_batSeason.m_rbi; }
int GameRbi(const CPlayer& p) { return p.m_batGame.m_rbi; }
int SeasonHits(const CPlayer& p) { return p.m_batSeason.m_hits; }
int GameHits(const CPlayer& p) { return p.m_batGame.m_hits; }

constexpr const char* kEvenLeague = "That is even a new league record !!!";

constexpr CRecordRemark kDoubleRecords[] = {
    {SeasonDoubles, 5, false, false, 8, "He has set a new team record for doubles in a season !", 8, kEvenLeague},
    {GameDoubles, 2, false, false, NO_RECORD_ENTRY, nullptr, 40, "That is a new league record for doubles in a game !!!"},
};
constexpr CRecordRemark kTripleRecords[] = {
    {SeasonTriples, 2, false, false, 10, "He has set a new team record for triples in a season !", 10, kEvenLeague},
    {GameTriples, 2, false, false, NO_RECORD_ENTRY, nullptr, 41, "That is a new league record for triples in a game !!!"},
};
constexpr CRecordRemark kHomeRunRecords[] = {
    {SeasonHomeRuns, 5, false, false, 12, "He has set a new team record for homers in a season !", 12, kEvenLeague},
    {SeasonHomeRuns, 5, false, true, 13, "He has set a new team rookie record for homers in a season !", 13,
     "That is even a new league rookie record !!!"},
    {GameHomeRuns, 2, false, false, NO_RECORD_ENTRY, nullptr, 42, "That is even a new league record for HRs in a game !!!"},
};
// The closing remarks: the RBI records need runs on the play, so only home runs reach them.
constexpr CRecordRemark kClosingRecords[] = {
    {SeasonRbi, 10, true, false, 16, "He has set a new team record for RBI in a season !", 16, kEvenLeague},
    {SeasonRbi, 10, true, true, NO_RECORD_ENTRY, nullptr, 17, kEvenLeague},
    {GameRbi, 3, true, false, NO_RECORD_ENTRY, nullptr, 45, "That is a new league record for RBI in a game !!!"},
    {SeasonHits, 10, false, false, 4, "He has set a new team record for hits in a season !", 4, kEvenLeague},
    {SeasonHits, 10, false, true, NO_RECORD_ENTRY, nullptr, 5, "That is a new league rookie record for hits in a season !!!"},
    {GameHits, 3, false, false, NO_RECORD_ENTRY, nullptr, 39, "That is a new league record for hits in a game !!!"},
};

// Remarks only on a play that made a new holder, and never on a postseason game's counts.
// The rookie is the record book's own (fewer than 130 earlier at-bats), so that no rookie record
// is announced that the accounting did not take.
void ShowRecordRemarks(CGame& g, std::span<const CRecordRemark> remarks) {
    if (!g.m_newRecordHolder || g.m_countedPostseason || !g.m_recordBook) return;
    const CPlayer& batter = *g.m_batter;
    const CTeamRecord& club = g.Team(g.m_battingSide)->m_record;
    const auto reaches = [](const CRecordEntry* entry, int count) { return entry && count >= entry->m_value; };
    for (const CRecordRemark& remark : remarks) {
        const int count = remark.m_count(batter);
        if (count < remark.m_minimum || (remark.m_needsRuns && g.m_runsThisPlay <= 0)) continue;
        if (remark.m_rookie && !IsRookieBatter(batter)) continue;
        const bool leagueReached = reaches(g.m_recordBook->LeagueEntry(club.m_subLeague, remark.m_leagueEntry), count);
        if (remark.m_clubEntry != NO_RECORD_ENTRY) {
            if (!reaches(g.m_recordBook->TeamEntry(club.m_teamNumber, remark.m_clubEntry), count)) continue;
            g.ShowPbpLine(remark.m_clubText);
            if (leagueReached) g.ShowPbpLine(remark.m_leagueText);
        } else {
            if (!leagueReached) continue;
            g.ShowPbpLine(remark.m_leagueText);
        }
        g.Exclaim();
    }
}

// The remark on his runs batted in this season, or in this postseason.
void ShowRbiRemark(CGame& g) {
    const CPlayer& batter = *g.m_batter;
    if (CoinFlip() && CoinFlip() && batter.m_batSeason.m_rbi > 20 && !g.m_countedPostseason) {
        const CString n = IntToText(batter.m_batSeason.m_rbi);
        g.ShowPbpLine(CoinFlip() ? "He has driven in " + n + " runs this year." : "He has " + n + " RBI this season.");
    } else if (g.m_countedPostseason) {
        const CString n = IntToText(batter.m_batPostseason.m_rbi);
        g.ShowPbpLine(CoinFlip() ? "He has driven in " + n + " runs in postseason." : "He has " + n + " RBI this postseason.");
    }
}

void ShowScoreOrRbiRemark(CGame& g) {
    if (g.IsTied() || CoinFlip() || g.m_inning >= 9)
        g.CommentScore();
    else
        ShowRbiRemark(g);
}

void ShowRallyRemark(CGame& g) {
    if (g.IsTrailingByOneToThree(g.m_battingSide) && g.m_inning >= 9 && g.RunnersOnBase() == 1)
        g.ShowPbpLine(TeamName(g.Team(g.m_battingSide)) + " could start a rally here.");
}

// A single, double or triple: its walk-off line, its line with runs and, without runs, the
// remark on the count of such hits and the records for them.
struct CBaseHit {
    const char* m_walkOff[2];
    bool m_walkOffExclaims;
    const char* m_withRuns[2];
    int (*m_seasonCount)(const CPlayer& batter);
    int m_countAbove;   // the count is told only above this
    int m_countOdds;    // ... and when RandomRange of this is 1
    const char* m_countLines[2];
    std::span<const CRecordRemark> m_records;
};

constexpr CBaseHit kBaseHits[] = {
    {{"WOW ! @l wins it with a@r single !!", "MAN, @l has the winner with a@r single !!"}, false,
     {"A@r single for @b !", "That`s a@r single for @l."}, SeasonHits, 10, 7,
     {"@l collects hit number @n.", "That is hit number @n for @l."}, {}},
    {{"WOW ! @l wins it with a@r double !!", "MAN, @l has the winner with a@r double !!"}, true,
     {"A@r double for @l !", "That`s a@r double for @b."}, SeasonDoubles, 5, 3,
     {"@l collects his @o double this season.", "That is double number @n for @l."}, kDoubleRecords},
    {{"WOW ! @l wins it with a@r triple !!", "MAN, @l has the winner with a@r triple !!"}, false,
     {"A@r triple for @l !", "That`s a@r triple for @b."}, SeasonTriples, 0, 3,
     {"@l collects triple number @n.", "That`s his @o this year."}, kTripleRecords},
};
constexpr int kSingle = 1;

// A single's hit count is told in the postseason too (postseason hits, always the first line);
// the extra-base counts only in a season's game.
void ShowHitCount(CGame& g, int kind, const CBaseHit& hit) {
    const CPlayer& batter = *g.m_batter;
    const bool postseason = g.m_countedPostseason;
    const bool odds = RandomRange(hit.m_countOdds) == 1;
    const int season = hit.m_seasonCount(batter);
    if (kind == kSingle) {
        if (!odds || !(season > hit.m_countAbove || postseason)) return;
        const CHitWords words{{}, {}, postseason ? batter.m_batPostseason.m_hits : season};
        const bool first = CoinFlip() || postseason;
        g.ShowPbpLine(HitLine(g, hit.m_countLines[first ? 0 : 1], words));
        return;
    }
    if (odds && season > hit.m_countAbove && !postseason) ShowEither(g, hit.m_countLines, CHitWords{{}, {}, season});
}

// False when the commentary ends with the hit: a walk-off, or a hit that drove in runs.
bool CommentBaseHit(CGame& g, int kind, const CString& rbi) {
    const CBaseHit& hit = kBaseHits[kind - 1];
    const CHitWords words{rbi, {}, 0};
    g.CommentFirstHit();
    if (g.IsWalkOff()) {
        ShowEither(g, hit.m_walkOff, words);
        if (hit.m_walkOffExclaims) g.Exclaim();
        g.CommentHittingStreak();
        return false;
    }
    if (g.m_runsThisPlay > 0) {
        ShowEither(g, hit.m_withRuns, words);
        g.CommentHittingStreak();
        g.CommentBatterGameSummary();
        ShowScoreOrRbiRemark(g);
        return false;
    }
    ShowRallyRemark(g);
    g.CommentHittingStreak();
    if (kind == kSingle) {
        g.CommentBatterGameSummary();
        ShowHitCount(g, kind, hit);
    } else {
        ShowHitCount(g, kind, hit);
        g.CommentBatterGameSummary();
        ShowRecordRemarks(g, hit.m_records);
    }
    return true;
}

// "n RBI" joins "A" into "An RBI"; more runs read " 3-RBI" or " 3-run"; none adds nothing.
CString RbiPhrase(int runs) {
    if (runs > 1) return " " + IntToText(runs) + (CoinFlip() ? "-RBI" : "-run");
    if (runs == 1) return "n RBI";
    return CString();
}

constexpr const char* kHomeRunWords[] = {"homerun", "shot", "bomb", "tater", "longball", "homer"};
constexpr int kGrandSlamRuns = 4;

// Drawn after every hit that reaches the home-run test, whether it was a home run or not.
CString HomeRunPhrase(int runs) {
    int word = RandomRange(6) - 1;
    if (CoinFlip()) word = 0;
    CString count = IntToText(runs);
    if (count == "2" && CoinFlip()) count = "two";
    if (count == "3" && CoinFlip()) count = "three";
    if (runs == kGrandSlamRuns) return "GRAND SLAM";
    if (runs > 1) return count + "-run " + kHomeRunWords[word];
    if (runs == 1) return CString("solo-") + kHomeRunWords[word];
    return CString();
}

// The home-run count by RandomRange(4): a season's game and a postseason game.
constexpr const char* kHomeRunCounts[4][2] = {
    {"His @o of the season.", "His @o of the playoffs."},
    {"He has gone deep @n times this year.", "He has gone deep @n times this postseason."},
    {"His @o round-tripper of the season.", "His @o round-tripper of the playoffs."},
    {"That`s number @n for him this season!", "That`s number @n for him this postseason!"},
};
constexpr const char* kFirstHomeRunOf[2] = {"That`s his first homer of the season !",
                                            "That`s his first homer of the postseason !"};
constexpr int kGoneDeep = 1;

// Career home runs worth a word, in a season's game; from the milestone given on, the career is
// praised too.
constexpr int kHomeRunMilestones[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr int kGreatCareerHomeRuns = 500;

void ShowHomeRunCount(CGame& g) {
    const bool postseason = g.m_countedPostseason;
    const CPlayer& batter = *g.m_batter;
    const int k = RandomRange(4) - 1;
    const int n = postseason ? batter.m_batPostseason.m_homeRuns : batter.m_batSeason.m_homeRuns;
    if (k == kGoneDeep && n <= 1)
        g.ShowPbpLine(kFirstHomeRunOf[postseason]);
    else
        g.ShowPbpLine(HitLine(g, kHomeRunCounts[k][postseason], CHitWords{{}, {}, n}));
}

// The career totals of a postseason game do not hold the game, so milestones wait for the season.
void ShowHomeRunMilestone(CGame& g) {
    if (g.m_countedPostseason || g_league->m_inPostseason) return;
    const int career = g.m_batter->CareerHomeRuns();
    if (std::ranges::find(kHomeRunMilestones, career) == std::end(kHomeRunMilestones)) return;
    g.ShowPbpLine("That`s his " + IntToText(career) + "th career homer !!!");
    g.ShowPbpLine("Congratulations ....");
    if (career >= kGreatCareerHomeRuns) g.ShowPbpLine("What a career he is having, unbelievable !");
}

constexpr const char* kWalkOffHomeRun[] = {"WOW ! @l wins it with a @p !!", "MAN, @l hits a game-winning @p !!"};
constexpr const char* kHomeRunLines[] = {"A @p by @l !!", "That`s a @p for @b!"};
constexpr const char* kBackToBack[] = {"BACK TO BACK HOMERS !!", "THEY GO DEEP BACK TO BACK !"};

// False when the commentary ends with the walk-off home run.
bool CommentHomeRunHit(CGame& g, const CString& phrase) {
    const CHitWords words{{}, phrase, 0};
    g.CommentFirstHit();
    g.CommentFirstHomeRun();
    if (g.IsWalkOff()) {
        ShowEither(g, kWalkOffHomeRun, words);
        g.ShowPbpLine("UNBELIEVEABLE !! What a game !");
        g.CommentHittingStreak();
        return false;
    }
    ShowEither(g, kHomeRunLines, words);
    if (g.m_prevOutcome == g.m_lastOutcome) ShowEither(g, kBackToBack, words);
    ShowHomeRunCount(g);
    ShowHomeRunMilestone(g);
    g.CommentHittingStreak();
    ShowRbiRemark(g);
    g.CommentHomeRunDistance();
    g.CommentScore();
    g.CommentBatterGameSummary();
    ShowRecordRemarks(g, kHomeRunRecords);
    return true;
}

constexpr int kHomeRunKind = 4;

}  // namespace

// The RBI phrase is drawn first for every hit, the home-run phrase for every hit whose
// commentary goes on past its own lines; the flag is cleared only by the closing remarks.
void CGame::CommentAfterHit() {
    if (!m_batter || m_eventDigit4 < 1 || m_eventDigit4 > kHomeRunKind) return;
    const CString rbi = RbiPhrase(m_runsThisPlay);
    if (m_eventDigit4 < kHomeRunKind && !CommentBaseHit(*this, m_eventDigit4, rbi)) return;
    const CString phrase = HomeRunPhrase(m_runsThisPlay);
    if (m_eventDigit4 == kHomeRunKind && !CommentHomeRunHit(*this, phrase)) return;
    ShowRecordRemarks(*this, kClosingRecords);
    m_newRecordHolder = 0;
}
