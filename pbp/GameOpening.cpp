// The introduction of a pitcher the first time the commentary meets him in a game. The home
// starter's first pitch opens the broadcast first: the welcome, the match-up, the records or the
// series, the crowd. Every introduction but that of a little-used reliever ends with a pause for
// a key and a fresh panel.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/BatterRates.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "pbp/PbpText.h"

namespace {

// Ranks of CPlayer::m_leagueRanks.
constexpr int kEraRank = 4;
// In the tests below a rank of 1 is the leader and 0 means he is not ranked.
constexpr int kWinsRank = 5;
constexpr int kSavesRank = 7;
// Compared with the innings of the season, also in the postseason: below this the reliever gets
// only his name.
constexpr int kRelieverInningsForNumbers = 5;

constexpr const char* kGameWords[] = {"one", "two", "three", "four", "five", "six", "seven"};
// Each text ends with a space because the team name follows directly.
constexpr const char* kRelieverLines[] = {"The new pitcher for ", "Now pitching for ", "Taking the mound for "};

// "@p" the park, "@a" and "@h" the away and home labels, "@n" the attendance.
constexpr const char* kWelcomes[] = {"Welcome to Brindlemark !", "Welcome to a great day at @p !", "Welcome to @p !"};
constexpr const char* kMatchUps[] = {"The game between @a and @h begins soon ...", "@h will host @a today ...",
                                     "Todays game is @a at @h ..."};
constexpr const char* kCrowds[] = {"@n fans have come to the ballpark today.", "A crowd of @n is on hand tonight.",
                                   "@n people are going to watch this game."};

// The figures the introductions quote, from the season totals or from a pitching line.
struct CPitcherFigures {
    // FiguresOf fills these fields by position, so their order must match its list. Swapping two
    // of the same type would still compile and quote the wrong numbers.
    double m_era;
    double m_oppAvg;
    int m_wins;
    int m_losses;
    int m_saves;
    int m_gamesStarted;
    int m_shutouts;
};

// A template, so that it accepts whichever line type has these seven fields. The values are
// copied, so a later change to the line does not reach the figures.
template <class Line>
CPitcherFigures FiguresOf(const Line& line) {
    return {line.m_era, line.m_oppAvg, line.m_wins, line.m_losses, line.m_saves, line.m_gamesStarted, line.m_shutouts};
}

CString Era(double era) { return FloatToText(era, 2); }
CString Record(int wins, int losses) { return IntToText(wins) + "-" + IntToText(losses); }
// The text brings its own full stop, so callers add none.
CString Shutouts(int count) { return count == 1 ? CString("one shutout.") : IntToText(count) + " shutouts."; }

// A club as the opening names it: "the " + nickname with "are", or its city name with "is".
struct CTeamLabel {
    CString m_label;
    const char* m_verb;
};
CTeamLabel LabelOf(const CTeam* team) {
    const CString nickname = TeamNickname(team);
    // Without a nickname the label is the club's name, which takes a singular verb. Label and verb
    // are therefore chosen together, for sentences such as the one quoting the overall records.
    if (nickname.IsEmpty()) return {TeamName(team), "is"};
    return {"the " + nickname, "are"};
}

}  // namespace

// The entry point for both kinds of pitcher. A reliever goes to CommentRelieverIntro and leaves; a
// starter gets the opening where it is due, then his own introduction and the pause. Without a
// pitcher nothing happens and nobody is marked.
void CGame::CommentGameOpening(bool reliever) {
    if (!m_pitcher) return;
    // Set before the paths part, so a reliever whose introduction ends early is marked as well.
    m_pitcher->m_introduced = 1;
    if (reliever) {
        if (CommentRelieverIntro()) WaitAndRestartPanel();
        return;
    }
    // Side 0 is the visitors at bat, so the man on the mound is the home starter. The visiting
    // starter skips the welcome and gets only his own introduction.
    if (m_battingSide == 0) {
        // The postseason is tested first, so it wins over the game number of the All-Star Game.
        if (m_countedPostseason)
            CommentSeriesOpening();
        else if (m_gameNumber == ALL_STAR_GAME_NUMBER)
            CommentAllStarOpening();
        else
            CommentRegularOpening();
    }
    CommentStarterIntro();
    WaitAndRestartPanel();
}

// The reliever's name and, when he has pitched enough to have numbers, his numbers: true when
// the introduction goes on to the pause.
bool CGame::CommentRelieverIntro() {
    const CPlayer& p = *m_pitcher;
    const CString team = TeamName(Team(m_fieldingSide));
    // RandomRange(3) draws 1 to 3, hence the subtraction to reach indexes 0 to 2. The same form is
    // used for the other text tables in this file.
    ShowPbpLine(kRelieverLines[RandomRange(3) - 1] + team + " : " + FullNameOf(&p) + ".");
    // With 4 innings he gets only the line above, and false tells CommentGameOpening to skip the
    // pause; with 5 he goes on to his numbers.
    if (p.m_pitSeason.m_inningsPitched < kRelieverInningsForNumbers) return false;
    // Must run before FiguresOf, which copies the values: a copy taken earlier would miss what
    // this call updates. The reference p sees the change because it is the same player.
    FreshenSeasonRates(*m_pitcher);

    const CPitcherFigures figures = m_countedPostseason ? FiguresOf(p.m_pitPostseason) : FiguresOf(p.m_pitSeason);
    if (CoinFlip()) {
        ShowPbpLine((m_countedPostseason ? "In postseason he has an ERA of " : "He has an ERA of ") + Era(figures.m_era) +
                    ",");
        CString list;
        // Counts of zero are left out, and with all three at zero the list stays empty and no
        // second line is shown.
        if (figures.m_wins) list += IntToText(figures.m_wins) + (figures.m_wins == 1 ? " win," : " wins,");
        if (figures.m_losses) list += IntToText(figures.m_losses) + (figures.m_losses == 1 ? " loss," : " losses,");
        if (figures.m_saves) list += IntToText(figures.m_saves) + (figures.m_saves == 1 ? " save." : " saves.");
        if (!list.IsEmpty()) ShowPbpLine("with " + list);
    } else {
        ShowPbpLine("He has an ERA of " + Era(figures.m_era) + ",");
        ShowPbpLine("and opponents are batting " + FloatToText(figures.m_oppAvg, 3) + " against him.");
    }
    // The rank and the saves beside it are those of the season, even when the figures above came
    // from the postseason. Ranks 0 and above 5 are passed over.
    const int rank = p.m_leagueRanks[kSavesRank];
    const CString saves = IntToText(p.m_pitSeason.m_saves);
    const CString subLeague = SubLeagueName(Team(m_fieldingSide));
    if (rank == 1) ShowPbpLine("He leads the " + subLeague + " in saves with " + saves + " !");
    if (rank >= 2 && rank <= 5) ShowPbpLine("He is " + Nth(rank) + " in saves in the " + subLeague + " with " + saves + " !");
    return true;
}

void CGame::CommentSeriesOpening() {
    const int game = m_seriesGameNumber;
    // A game number outside 1..7 gives an empty word instead of reading past the table.
    const CString word = game >= 1 && game <= 7 ? CString(kGameWords[game - 1]) : CString();
    ShowPbpLine((CoinFlip() ? "Welcome to game " : "Let`s get ready for game ") + word);
    ShowPbpLine("of the " + RoundName(m_playoffRound) + " !!");
    // Before the first game there is no standing to tell.
    if (game <= 1) return;
    // The last round has the number of rounds as its own number, so rounds count from 1. In the
    // final there is no next round to name, and the lines below speak of the title instead.
    const bool final = m_playoffRound == g_league->m_playoffRounds;
    const int away = m_seriesWins[0];
    const int home = m_seriesWins[1];
    if (away == home) {
        ShowPbpLine("The series is tied at " + IntToText(away) + " .");
        // A tie is followed by the stakes only when this game decides the series; at 1-1 in a
        // longer one, the standing is enough.
        if (!m_seriesDecider) return;
        if (final) {
            ShowPbpLine("So the winner of this one takes it all !");
        } else {
            ShowPbpLine("So the winner will advance");
            ShowPbpLine("to the " + RoundName(m_playoffRound + 1) + " !!");
        }
        return;
    }
    // Index 0 is the away club and 1 the home club, in m_seriesWins as in Team(). A tie has
    // already returned, so one of them really leads.
    const int leader = away > home ? 0 : 1;
    const int lead = m_seriesWins[leader];
    const CString name = TeamName(Team(leader));
    ShowPbpLine(name + " leads the series " + IntToText(lead) + "-" + IntToText(m_seriesWins[1 - leader]) + " !");
    // The stakes are told when the leader is one win short: with 4 needed, a lead of 3 goes on and
    // a lead of 2 stops here.
    if (lead + 1 != m_winsNeeded) return;
    ShowPbpLine("So if " + name + " wins this one,");
    // The literal is wrapped so that both branches of the conditional have the type CString.
    ShowPbpLine(final ? CString("they`ll be WORLD CHAMPIONS !!")
                      : "they`ll advance to the " + RoundName(m_playoffRound + 1) + " !!");
}

void CGame::CommentAllStarOpening() {
    ShowPbpLine("Welcome to " + ParkName() + ",");
    ShowPbpLine("for the " + IntToText(g_league->m_year) + " QUAV All-Star Game !!");
}

// Without a park the name is empty, and the welcome is still shown around it.
CString CGame::ParkName() const { return m_park ? FieldToText(m_park->m_name, sizeof m_park->m_name) : CString(); }

void CGame::CommentRegularOpening() {
    const CTeamLabel away = LabelOf(m_awayTeam);
    const CTeamLabel home = LabelOf(m_homeTeam);
    // Supplies the text for the letter after "@" in the tables above. The attendance is the
    // default case, so a mistyped letter would show the attendance too. It captures by reference
    // and must not outlive this method.
    const auto fill = [&](char key) -> CString {
        switch (key) {
        case 'p': return ParkName();
        case 'a': return away.m_label;
        case 'h': return home.m_label;
        default: return IntToText(m_attendance);
        }
    };
    ShowPbpLine(FillLine(kWelcomes[RandomRange(3) - 1], fill));
    ShowPbpLine(FillLine(kMatchUps[RandomRange(3) - 1], fill));

    const CTeamRecord& a = m_awayTeam->m_record;
    const CTeamRecord& h = m_homeTeam->m_record;
    // Looks at home games alone: a home club that has so far played on the road still gets the
    // opening day line, and no records are quoted.
    if (h.m_homeWins + h.m_homeLosses == 0) {
        ShowPbpLine("It's opening day in " + TeamName(m_homeTeam) + " !!!");
    } else {
        // One of three views of the match-up: road record against home record, overall records
        // with division places, or the season series.
        switch (RandomRange(3)) {
        case 1:
            ShowPbpLine(away.m_label + " has a record of " + Record(a.m_roadWins, a.m_roadLosses) + " on the road,");
            ShowPbpLine("and " + home.m_label + " is " + Record(h.m_homeWins, h.m_homeLosses) + " at home.");
            break;
        case 2:
            // The verb comes with the label, so a nickname reads "are" and a bare club name "is".
            ShowPbpLine(away.m_label + " " + away.m_verb + " " + Record(a.m_wins, a.m_losses) + ", " +
                        Nth(a.m_divisionPosition) + " place in their division,");
            ShowPbpLine("and " + home.m_label + " " + home.m_verb + " " + Record(h.m_wins, h.m_losses) + ", " +
                        Nth(h.m_divisionPosition) + " place in theirs.");
            break;
        default: CommentSeasonSeries(away.m_label, home.m_label); break;
        }
    }
    ShowPbpLine(FillLine(kCrowds[RandomRange(3) - 1], fill));
    if (m_sellout) ShowPbpLine("That's a sellout !");
}

// The season series between the clubs, read through the series counters of each club's record.
void CGame::CommentSeasonSeries(const CString& away, const CString& home) {
    const CTeamRecord& a = m_awayTeam->m_record;
    const CTeamRecord& h = m_homeTeam->m_record;
    // Both counts are from the away club's side; the tests below compare them in that sense.
    const int wins = a.WinsAgainst(h.m_teamNumber);
    const int losses = a.LossesAgainst(h.m_teamNumber);
    if (wins + losses == 0) {
        ShowPbpLine("Both teams meet for the first time this season.");
    } else if (wins == losses) {
        ShowPbpLine("The series between both teams is tied at " + IntToText(losses) + ".");
    } else if (wins > losses) {
        ShowPbpLine(away + " leads the season series against " + home + ", " + Record(wins, losses));
    } else {
        ShowPbpLine("The season series between both teams ...");
        // Read from the home club's record so that the leader's wins come first: an away club at
        // 2-5 is shown as the home club leading 5-2.
        ShowPbpLine("is led by " + home + ", " + Record(h.WinsAgainst(a.m_teamNumber), h.LossesAgainst(a.m_teamNumber)) +
                    ".");
    }
}

// Presents the starter by name and team in one of three wordings, then hands over to the
// postseason or the season numbers. The figures are never mixed between the two.
void CGame::CommentStarterIntro() {
    const CPlayer& p = *m_pitcher;
    const CString name = FullNameOf(&p);
    const CString team = TeamName(Team(m_fieldingSide));
    switch (RandomRange(3)) {
    case 1:
        ShowPbpLine(name + " gets the start ");
        ShowPbpLine("for " + team + " today.");
        break;
    case 2:
        ShowPbpLine("The starting pitcher for " + team + " today :");
        // One character for the throwing hand is put before "HP", so R gives "RHP".
        ShowPbpLine(CString(p.m_throws, 1) + "HP " + name + ".");
        break;
    default: ShowPbpLine(name + " is starting for " + team + "."); break;
    }
    if (m_countedPostseason)
        CommentStarterPostseason();
    else
        CommentStarterSeason();
}

void CGame::CommentStarterPostseason() {
    const CPitcherFigures figures = FiguresOf(m_pitcher->m_pitPostseason);
    const int starts = figures.m_gamesStarted;
    // The count includes today's game, so 1 is the first start. There are no earlier numbers worth
    // quoting then, and the introduction ends here.
    if (starts == 1) {
        ShowPbpLine("This is his first start in postseason.");
        return;
    }
    ShowPbpLine(CoinFlip() ? "This is start number " + IntToText(starts) + " for him in the playoffs."
                           : "He`s starting for the " + Nth(starts) + " time this postseason.");
    ShowPbpLine(CoinFlip() ? "His postseason numbers :" : "Here`s how he performed in the playoffs :");
    ShowPbpLine("He has an ERA of " + Era(figures.m_era) + " and a record of " + Record(figures.m_wins, figures.m_losses) +
                ".");
    if (figures.m_shutouts) ShowPbpLine((CoinFlip() ? "He also pitched " : "He also has ") + Shutouts(figures.m_shutouts));
}

void CGame::CommentStarterSeason() {
    // Comes before the figures are copied, for the same reason as in CommentRelieverIntro.
    FreshenSeasonRates(*m_pitcher);
    const CPlayer& p = *m_pitcher;
    const CPitcherFigures figures = FiguresOf(p.m_pitSeason);
    const int starts = figures.m_gamesStarted;
    if (starts == 1) {
        ShowPbpLine(CoinFlip() ? "This is his first start this season." : "He`s starting for the first time this year.");
        // Leaves out the record, the league ranks and the month as well.
        return;
    }
    ShowPbpLine(CoinFlip() ? "This is start number " + IntToText(starts) + " for him."
                           : "He`s starting for the " + Nth(starts) + " time this year.");
    ShowPbpLine("He has an ERA of " + Era(figures.m_era) + " and a record of " + Record(figures.m_wins, figures.m_losses) +
                ".");
    if (figures.m_shutouts) ShowPbpLine((CoinFlip() ? "He also pitched " : "He also has ") + Shutouts(figures.m_shutouts));

    const CString subLeague = SubLeagueName(Team(m_fieldingSide));
    const int eraRank = p.m_leagueRanks[kEraRank];
    const int winsRank = p.m_leagueRanks[kWinsRank];
    if (eraRank) {
        CString line = eraRank == 1 ? "He leads the " + subLeague + " in ERA."
                                    : "He has the " + Nth(eraRank) + " best ERA in the " + subLeague + ".";
        // When a line about wins follows, the closing full stop becomes a comma, so that the two
        // lines read as one sentence ending in "too !". This relies on both ERA texts ending with
        // a single punctuation mark.
        if (winsRank) line.SetAt(line.GetLength() - 1, ',');
        ShowPbpLine(line);
    }
    if (winsRank) {
        // After an ERA line the wins continue that sentence in lower case; alone they need a full
        // sentence, with its own wording for the leader.
        if (eraRank)
            ShowPbpLine("he`s " + Nth(winsRank) + " in wins, too !");
        else if (winsRank == 1)
            ShowPbpLine("He leads the " + subLeague + " in wins !");
        else
            ShowPbpLine("He is " + Nth(winsRank) + " in the " + subLeague + " in wins !");
    }

    // This month's line; March counts with April, and there is none in other months.
    const int month = g_league->m_month == 3 ? 0 : g_league->m_month - 4;
    // April to September give 0 to 5, and March shares 0. February gives -2 and October 6, so the
    // test must come before the array is read.
    if (month < 0 || month > 5) return;
    const CPitchingLine& line = p.m_pitByMonth[month];
    // Praise needs at least 3 wins in the month and an ERA below the one in his rating: 3 wins at
    // 2.50 against a rating of 3.10 pass, while 2 wins or an equal ERA do not.
    if (line.m_wins <= 2 || line.m_era >= p.m_pitRating.m_era) return;
    ShowPbpLine(CoinFlip() ? "This month was a succesful one for him," : "He`s had a pretty succesful month,");
    ShowPbpLine("with a record of " + Record(line.m_wins, line.m_losses) + " and an ERA of " + Era(line.m_era) + " !!");
    if (line.m_shutouts) ShowPbpLine("He also pitched " + Shutouts(line.m_shutouts));
}
