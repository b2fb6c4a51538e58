/*
 * Turns a finished season into the next one. ProceedToNextSeason runs the steps in a fixed order:
 * records, recap and feats are taken from the season's totals, players age, the year moves on,
 * money is settled, and then come announcements, free agents, rookies and the computer managers.
 * The m_retiring flag links several steps: CloseSeasonOfPlayer sets it, AnnounceRetirements
 * reports it and takes the player off his club, and MoveRetiredPlayers frees his slot. Club
 * records are read, changed and written one at a time, while players are changed in the shared
 * g_players.
 */
#include "season/SeasonRollover.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ActiveLeague.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"
#include "season/Calendar.h"
#include "season/HistoryLists.h"
#include "season/PlayerGeneration.h"
#include "transactions/DraftState.h"
#include "core/UserDialogs.h"

namespace {

constexpr int CAREER_ENDING_INJURY = 254;
constexpr int POT_THRESHOLD = 2000000;
constexpr int CASH_FLOOR = -5000000;
constexpr int OWNER_MONEY = 5000000;
constexpr int OWNER_MONEY_ROSTER = 25;
constexpr int LARGEST_SHARE = 5000000;
constexpr int SHARING_MARKET = 5;
constexpr int ROOKIE_DRAFT_ROUNDS = 5;
constexpr int LAST_REAL_ROOKIE_YEAR = 1998;

// Every player in use, in array order.
template <class Visit>
void ForEachPlayer(Visit visit) {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (!player->m_slotFree) visit(*player);
    }
}

// Every club read in turn with its organisation list; written back only when asked.
template <class Visit>
void ForEachClub(bool write, Visit visit) {
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        visit(team);
        if (write) team.WriteRecord(t);
    }
}

// The records of the clubs the user manages as the season ended (none for a computer club).
std::vector<CTeamRecord> UsersClubs() {
    // Indexed by club number, so slot 0 stays unused. A computer club's slot keeps its default
    // record, which FillUsersEmptiedSpots skips.
    std::vector<CTeamRecord> clubs(g_league->ClubCount() + 1);
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        CTeam team;
        team.ReadRecord(t);
        if (team.m_record.m_humanControlled) clubs[t] = team.m_record;
    }
    return clubs;
}

// The clubs the user manages have lost players to retirement and free agency: the spots those
// held are filled as a simulated game would fill them.
void FillUsersEmptiedSpots(const std::vector<CTeamRecord>& before) {
    for (int t = 1; t < static_cast<int>(before.size()); ++t) {
        if (!before[t].m_humanControlled) continue;
        CTeam team;
        team.ReadRecord(t);
        if (team.m_record.m_humanControlled && team.FillEmptiedSpots(before[t]) > 0) team.WriteRecord(t);
    }
}

CString ClubName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }
CString ClubAbbreviation(const CTeam& team) {
    return FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation);
}

// 3. The feat lines of the season: 50 homers, 20 wins.
void WriteSeasonFeats() {
    // Reads the season's totals and year, so it has to come before the reset and the change of
    // year. A player with 50 homers and 20 wins gets both lines.
    ForEachClub(false, [](CTeam& team) {
        const CString name = ClubName(team);
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            if (player.m_batSeason.m_homeRuns >= 50)
                AppendFiftyHomerSeasonHistory(FiftyHomerSeasonHistoryLine(player, g_league->m_year, name));
            if (player.m_pitSeason.m_wins >= 20)
                AppendTwentyWinSeasonHistory(TwentyWinSeasonHistoryLine(player, g_league->m_year, name));
        }
    });
}

bool HasBirthdayBeforeOpeningDay(const CPlayer& player) {
    const CLeague& league = *g_league;
    // An invalid birth date gives day 0, which passes for an opening day of 0 or later, so such a
    // player still grows a year older.
    return DayOfYearForDate(player.m_birthDay, player.m_birthMonth) <= league.m_openingDay ||
           BirthdayToCome(player.m_birthMonth, player.m_birthDay, league);
}

// 4c. Each draw only when the condition before it holds.
bool DecidesToRetire(const CPlayer& player) {
    // Age and unsigned seasons already include the season just ended, as CloseSeasonOfPlayer
    // raises them first.
    const int unsignedSeasons = player.m_seasonsUnsigned;
    const int age = player.m_age;
    const bool played = player.m_isPitcher ? player.m_pitSeason.m_battersFaced != 0
                                           : player.m_batSeason.m_plateAppearances != 0;
    const bool career = player.m_isPitcher ? player.CareerInningsPitched() != 0 : player.CareerAtBats() != 0;
    // The first true condition ends the test, so rearranging the terms changes how many random
    // draws are made. A man of 41 who played and was never unsigned gets a coin flip and, if he
    // stays, the draw for those of 38 and over; at 44 he goes for certain. At 34 a season without
    // play is enough.
    return (unsignedSeasons >= 3 && CoinFlip()) || unsignedSeasons >= 4 ||
           player.m_injuryDays == CAREER_ENDING_INJURY || (unsignedSeasons == 2 && age >= 40) ||
           (age >= 40 && CoinFlip()) || (age >= 38 && RandomRange(5) == 1) || age >= 44 || (age >= 34 && !played) ||
           (age >= 30 && !career);
}

// 4d. The season becomes last season's figures, and the award counts and bests their saved copies.
void KeepLastSeason(CPlayer& player) {
    player.m_batReal = player.m_batSeason;
    player.m_batRealVsLhp = player.m_batVsLhp;
    player.m_batRealVsRhp = player.m_batVsRhp;
    player.m_pitReal = player.m_pitSeason;
    player.m_pitRealVsLhb = player.m_pitVsLhb;
    player.m_pitRealVsRhb = player.m_pitVsRhb;
    // The saved figures count positions from 0, the season's from 1: position 9 goes to index 8.
    for (int p = 1; p <= 9; ++p) player.m_fieldingReal[p - 1] = player.m_fielding[p];
    // Copies the saved array's full size starting at this member, so the members laid out from
    // there on must keep matching the saved copy in order and size. The next line works the same
    // way from m_bestGameRuns.
    std::memcpy(player.m_awardCountsSaved, &player.m_pitcherOfMonthAwards, sizeof player.m_awardCountsSaved);
    std::memcpy(player.m_bestGameSaved, &player.m_bestGameRuns, sizeof player.m_bestGameSaved);
}

// 4e. The season's career rows. With all 25 rows in use there is no place for it: no row is
// written (the year still counts as experience) and nothing past the rows is touched.
void WriteCareerRows(CPlayer& player, int year) {
    const CBattingTotals& b = player.m_batSeason;
    const CPitchingTotals& p = player.m_pitSeason;
    // A season without a game adds neither a row nor a year of experience.
    if (b.m_games == 0 && p.m_games == 0) return;
    ++player.m_experienceYears;
    if (const int r = player.FirstUnusedBattingRow(); r >= 0) {
        CBattingHistoryRow& row = player.m_batHistory[r];
        // Pitchers get a batting row as well, with the games they pitched in its games column.
        row.m_games = player.m_isPitcher ? p.m_games : b.m_games;
        row.m_atBats = b.m_atBats;
        row.m_hits = b.m_hits;
        row.m_doubles = b.m_doubles;
        row.m_triples = b.m_triples;
        row.m_homeRuns = b.m_homeRuns;
        row.m_runs = b.m_runs;
        row.m_stolenBases = b.m_stolenBases;
        row.m_caughtStealing = b.m_caughtStealing;
        row.m_rbi = b.m_rbi;
        row.m_walks = b.m_walks;
        row.m_strikeouts = b.m_strikeouts;
        // Each hit already counts one base, so doubles add one, triples two and homers three: 150
        // hits with 30 doubles, 5 triples and 20 homers make 150 + 30 + 10 + 60 = 250.
        row.m_totalBases = static_cast<uint16_t>(b.m_hits + b.m_doubles + 2 * b.m_triples + 3 * b.m_homeRuns);
        row.m_year = static_cast<uint16_t>(year);
        if (b.m_atBats > 0) {
            row.m_avg = double(b.m_hits) / b.m_atBats;
            row.m_slg = double(row.m_totalBases) / b.m_atBats;
        }
        // Tested apart from at-bats, since a man with walks alone still has an on-base figure. 150
        // hits and 50 walks in 500 at-bats give 200 / 550 = .364.
        if (b.m_atBats + b.m_walks > 0) row.m_obp = double(b.m_hits + b.m_walks) / (b.m_atBats + b.m_walks);
    }
    if (!player.m_isPitcher) return;
    if (const int r = player.FirstUnusedPitchingRow(); r >= 0) {
        CPitchingHistoryRow& row = player.m_pitHistory[r];
        row.m_games = p.m_games;
        row.m_hits = p.m_hits;
        row.m_inningsPitched = p.m_inningsPitched;
        row.m_inningsThirds = static_cast<uint8_t>(p.m_inningsThirds);
        row.m_wins = p.m_wins;
        row.m_losses = p.m_losses;
        row.m_saves = p.m_saves;
        row.m_earnedRuns = p.m_earnedRuns;
        row.m_completeGames = p.m_completeGames;
        row.m_shutouts = p.m_shutouts;
        row.m_strikeouts = p.m_strikeouts;
        // The column holds one byte, so 260 walks are stored as 255 instead of wrapping round to
        // 4.
        row.m_walks = static_cast<uint8_t>(std::min<int>(p.m_walks, UINT8_MAX));
        if (p.m_inningsPitched > 0) row.m_era = p.m_earnedRuns * 9 / (p.m_inningsPitched + p.m_inningsThirds * 0.33333);
        row.m_year = static_cast<uint16_t>(year);
    }
}

void AgeAndRetire() {
    ForEachPlayer([](CPlayer& player) { CloseSeasonOfPlayer(player); });
}

// 5.-6. The clubs' history headings, then the rookie draft: five straight rounds, the worst
// record first.
void OpenHistoriesAndPrepareDraft() {
    CTeamArray clubs;
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        auto* team = new CTeam();
        team->ReadRecord(t);
        team->AppendHistory("");
        team->AppendHistory("----------------------------------------------------");
        team->AppendHistory("6 Year " + IntToText(g_league->m_year + 1) + " Recap :");
        team->AppendHistory("");
        clubs.Add(team);
    }
    // Ascending, so a .400 club picks ahead of a .600 one.
    g_sortDescending = 0;
    clubs.Sort(CmpTeamWinPct);
    g_sortDescending = 1;
    CDraftState draft;
    for (int i = 0; i < clubs.GetSize() && i < kDraftOrderEntries; ++i)
        draft.m_order[i] = clubs.GetItem<CTeam>(i)->m_record.m_teamNumber;
    draft.m_round = 1;
    draft.m_pick = 1;
    draft.m_rounds = ROOKIE_DRAFT_ROUNDS;
    draft.m_draftForCareer = 1;
    draft.m_rookieDraft = 1;
    draft.Save();
    clubs.DeleteAll();
    // Opening for writing empties the old log, so this must come before AppendLog or the round
    // heading would be wiped.
    if (FILE* log = OpenTextFile(LeagueFilePath("news\\draftlog.txt"), "w")) std::fclose(log);
    CDraftState::AppendLog("6  Round 1:");
}

// 7. A fresh free-agent signings log.
void StartSigningsLog() {
    FILE* log = OpenTextFile(LeagueFilePath("news\\agentlog.txt"), "wt");
    if (!log) return;
    std::fputs("6  Free agent signings :\n\n6  Round 1 :\n", log);
    std::fclose(log);
}

}  // namespace

// Age and unsigned seasons are raised before the retirement test, which reads both. Retiring is
// only a mark here: the player keeps his slot and still gets his last career row, which the Hall
// of Fame test later adds up.
void CloseSeasonOfPlayer(CPlayer& player) {
    if (HasBirthdayBeforeOpeningDay(player)) ++player.m_age;
    if (player.m_unsigned) ++player.m_seasonsUnsigned;
    if (DecidesToRetire(player)) player.m_retiring = 1;
    KeepLastSeason(player);
    WriteCareerRows(player, g_league->m_year);
}

int64_t SettleClubMoney(std::vector<int>& ownerMoney) {
    int64_t pot = 0;
    ForEachClub(true, [&](CTeam& team) {
        CTeamRecord& r = team.m_record;
        r.m_lastAttendance = r.m_attendance;
        r.m_lastAttendanceRevenue = r.m_attendanceRevenue;
        r.m_lastMerchRevenue = r.m_merchRevenue;
        r.m_lastBroadcastRevenue = r.m_broadcastRevenue;
        r.m_lastPlayoffRevenue = r.m_playoffRevenue;
        r.m_lastPayroll = r.m_playerExpenses;
        r.m_attendance = r.m_attendanceRevenue = r.m_merchRevenue = r.m_broadcastRevenue = 0;
        r.m_playoffRevenue = r.m_playerExpenses = 0;
        // Summed in 64 bits because the amounts together could exceed 32; Clamped32 brings the
        // result back into range at the end.
        int64_t cash = int64_t(r.m_cash) + r.m_lastMerchRevenue + r.m_lastBroadcastRevenue + r.m_lastAttendanceRevenue +
                       r.m_lastPlayoffRevenue - r.m_lastPayroll;
        // The rich clubs' excess is new money for the poor small markets: it is not taken away.
        if (cash > POT_THRESHOLD) {
            // A club at 6,500,000 adds 4,500,000 to the pot and still keeps its 6,500,000, if
            // m_cashMaximum allows.
            pot += cash - POT_THRESHOLD;
            cash = std::min<int64_t>(cash, g_league->m_cashMaximum);
        }
        // The floor comes before the owner's money: a club at -8,000,000 is raised to -5,000,000
        // and then, with 25 players or fewer, to 0.
        cash = std::max<int64_t>(cash, CASH_FLOOR);
        if (team.m_players.GetSize() <= OWNER_MONEY_ROSTER) {
            cash += OWNER_MONEY;
            ownerMoney.push_back(r.m_teamNumber);
        }
        r.m_cash = Clamped32(cash);
        team.m_players.RemoveAll();
    });
    return pot;
}

namespace {

// The owner money is booked with the season's money but told after the reset, so that its lines
// open the new season's news instead of being emptied with the old.
void AnnounceOwnerMoney(const std::vector<int>& clubs) {
    // SettleClubMoney has already added the cash, so only the news is told here. The amount is
    // spelled out in both lines and must change along with OWNER_MONEY.
    for (int t : clubs) {
        CTeam team;
        team.ReadRecord(t);
        g_league->AppendLeagueNews("1    " + ClubName(team) + " gets $5,000,000 from the owner !");
        team.AppendTeamNews("1    We get $5,000,000 from our owner !");
        team.WriteRecord(t);
    }
}

void AnnounceHallOfFame(CPlayer& player, CTeam* team) {
    // The test can set the honour but not take it away, so a player who already has it keeps it.
    if (MeetsHallOfFameThresholds(player)) player.m_hallOfFame = 1;
    if (!player.m_hallOfFame) return;
    if (team) team->AppendTeamNews("1    He will be in the Hall Of Fame !!");
    g_league->AppendLeagueNews("1    He will be in the Hall Of Fame !!");
    g_league->AppendLeagueNews(" ");
}

// 11.-12. Retirements, free agents first, then club by club.
void AnnounceRetirements() {
    ForEachPlayer([](CPlayer& player) {
        if (!player.m_unsigned || !player.m_retiring) return;
        g_league->AppendLeagueNews("1    " + PlayerFullName(player) + " retires ...");
        AnnounceHallOfFame(player, nullptr);
    });
    ForEachClub(true, [](CTeam& team) {
        // Retirees are collected first because RemovePlayer changes the club while they are
        // handled, and a walk over its own list could then skip someone.
        CPlayerArray retiring;
        for (int i = 0; i < team.m_players.GetSize(); ++i)
            if (team.m_players.GetItem<CPlayer>(i)->m_retiring) retiring.Add(team.m_players.GetAt(i));
        team.m_players.RemoveAll();
        for (int i = 0; i < retiring.GetSize(); ++i) {
            CPlayer& player = *retiring.GetItem<CPlayer>(i);
            g_league->AppendLeagueNews("1    " + ClubAbbreviation(team) + ": " + PlayerFullName(player) + " retires ...");
            team.AppendTeamNews("1    " + PlayerFullName(player) + " retires ...");
            AnnounceHallOfFame(player, &team);
            team.AppendTeamNews(" ");
            team.RemovePlayer(player.m_playerId, true);
            player.m_unsigned = 0;
        }
        retiring.RemoveAll();
    });
}

}  // namespace

void ShareRevenue(int64_t pot) {
    std::vector<int> receivers;
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        CTeam team;
        team.ReadRecord(t);
        if (team.m_record.m_cash < 0 && team.m_record.m_marketSize <= SHARING_MARKET) receivers.push_back(t);
    }
    if (!receivers.empty()) {
        // Each share is capped: 9,000,000 among two clubs gives 4,500,000 apiece, while 20,000,000
        // among two gives 5,000,000 apiece and the other half goes unpaid.
        const int share = std::min(RoundHalfUp(double(pot) / receivers.size()), LARGEST_SHARE);
        for (int t : receivers) {
            if (share == 0) break;
            CTeam team;
            team.ReadRecord(t);
            team.m_record.m_cash = Clamped32(int64_t(team.m_record.m_cash) + share);
            g_league->AppendLeagueNews("1    " + ClubName(team) + " gets $" + IntToGroupedText(share) +
                                       " through revenue sharing.");
            team.WriteRecord(t);
        }
    }
    g_league->AppendLeagueNews(" ");
}

void MoveRetiredPlayers() {
    std::vector<int> freed;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer& player = *g_players.GetItem<CPlayer>(i);
        if (player.m_slotFree || !player.m_retiring) continue;
        player.m_slotFree = 1;
        const int n = ReadRetiredCount() + 1;
        // Retired players are numbered on their own, so the id is changed for the write and then
        // set back to the slot's index plus one.
        player.m_playerId = static_cast<int16_t>(n);
        WriteRetiredPlayer(n, player);
        WriteRetiredCount(n);
        player.m_playerId = static_cast<int16_t>(i + 1);
        freed.push_back(i + 1);
    }
    if (freed.empty()) return;
    // The two records after the last club are all-star teams. Their places are cleared because a
    // newcomer in the freed slot would have the same id and appear to have been chosen.
    for (int s = 1; s <= 2; ++s) {
        const int number = g_league->ClubCount() + s;
        CTeam allStars;
        allStars.ReadRecord(number);
        if (allStars.m_record.m_teamNumber == 0) continue;
        for (uint16_t& id : allStars.m_record.m_rosterSlots)
            if (std::find(freed.begin(), freed.end(), id) != freed.end()) id = 0;
        allStars.WriteRecord(number);
    }
    CRecordBook book;
    if (!book.ReadFile()) return;
    bool changed = false;
    // Only the id goes; the entry's other fields stay, so the record itself stands. Id 0 means no
    // linked player.
    auto forget = [&](CRecordEntry& entry) {
        if (entry.m_playerId == 0 || std::find(freed.begin(), freed.end(), entry.m_playerId) == freed.end()) return;
        entry.m_playerId = 0;
        changed = true;
    };
    for (auto& block : book.m_leagueBlocks)
        for (CRecordEntry& entry : block) forget(entry);
    for (auto& block : book.m_teamBlocks)
        for (CRecordEntry& entry : block) forget(entry);
    if (changed) book.WriteFile();
}

namespace {

// 19. The first free career rows get the club's abbreviation for next season.
void PrepareNextSeasonsClubTexts() {
    // WriteCareerRows has used up this season's row, so the first unused one belongs to the next,
    // and ClubText will read it a year later. Running after free agency gives a newly signed
    // player his new club. Only players change, so no club record is written.
    ForEachClub(false, [](CTeam& team) {
        const CString abbreviation = ClubAbbreviation(team);
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            if (const int r = player.FirstUnusedPitchingRow(); player.m_isPitcher && r >= 0)
                TextToField(abbreviation, player.m_pitHistory[r].m_teams, 15);
            if (const int r = player.FirstUnusedBattingRow(); r >= 0)
                TextToField(abbreviation, player.m_batHistory[r].m_teams, 15);
        }
    });
}

// 21. Real rookies up to 1998 when the user wants them (the import itself falls back to fictional
// ones when the database cannot be read), else fictional.
void BringInRookies(void (*importRealRookies)()) {
    // The year has already moved on, so 1998 is the new season. After that the question is not
    // asked.
    if (g_league->m_year <= LAST_REAL_ROOKIE_YEAR && UserDialogs().AskYesNo("Import real rookies ?", "")) {
        importRealRookies();
        return;
    }
    UserDialogs().ShowWaitBox("GENERATING ROOKIES");
    GenerateFictionalRookies();
}

}  // namespace

int DayOfYearForDate(int day, int month) {
    // 0 is kept for dates that do not exist. The month is tested first so that MonthLength is
    // asked only about months 1 to 12. 10 February gives 31 + 10 = 41.
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(month)) return 0;
    int total = day;
    for (int m = 1; m < month; ++m) total += MonthLength(m);
    return total;
}

bool MeetsHallOfFameThresholds(const CPlayer& player) {
    const CLeague& league = *g_league;
    // Entries 0 to 2 are for hitters (hits, homers, hits with an average), 3 to 5 for pitchers
    // (wins, saves, wins with an ERA).
    const int32_t* t = league.m_hallOfFameThresholds;
    if (player.m_isPitcher) {
        int wins = 0, saves = 0, earnedRuns = 0, innings = 0;
        for (const CPitchingHistoryRow& row : player.m_pitHistory) {
            wins += row.m_wins;
            saves += row.m_saves;
            earnedRuns += row.m_earnedRuns;
            innings += row.m_inningsPitched;
        }
        // Only whole innings are summed: 1,200 earned runs in 3,600 innings give 3.00. No innings
        // counts as 0.0, but the wins are still needed beside it.
        const double era = innings < 1 ? 0.0 : earnedRuns * 9.0 / innings;
        return wins >= t[3] || saves >= t[4] || (wins >= t[5] && era <= league.m_hallOfFameEra);
    }
    int hits = 0, atBats = 0, homeRuns = 0;
    for (const CBattingHistoryRow& row : player.m_batHistory) {
        hits += row.m_hits;
        atBats += row.m_atBats;
        homeRuns += row.m_homeRuns;
    }
    const double average = atBats < 1 ? 0.0 : double(hits) / atBats;
    return hits >= t[0] || homeRuns >= t[1] || (hits >= t[2] && average >= league.m_hallOfFameAvg);
}

void CLeague::ProceedToNextSeason(void (*importRealRookies)()) {
    // The whole turn is one save: stopped at any moment, the league is still at the end of the
    // season it was in, or wholly in the next one.
    CLeagueSave save;
    // Taken before anyone leaves, as it is the picture FillUsersEmptiedSpots compares with at the
    // end.
    const std::vector<CTeamRecord> usersClubs = UsersClubs();
    UpdateSeasonRateRecords();
    WriteSeasonRecap();
    WriteSeasonFeats();
    AgeAndRetire();
    OpenHistoriesAndPrepareDraft();
    StartSigningsLog();
    // Steps above date their work by the finished season, or add one for headings; steps below see
    // the new year.
    ++m_year;
    std::vector<int> ownerMoney;
    // Settled even without the financial system, which decides only on sharing the pot, the market
    // update and free agency.
    const int64_t pot = SettleClubMoney(ownerMoney);
    ResetForNewSeason(true, false);
    AnnounceOwnerMoney(ownerMoney);
    AnnounceRetirements();
    if (m_financialSystem) ShareRevenue(pot);
    m_rookieDraftPending = 1;
    if (m_financialSystem) {
        for (int t = 1; t <= g_league->ClubCount(); ++t) {
            CTeam team;
            team.ReadRecord(t);
            team.UpdateMarketAndLoyalty();
            team.WriteRecord(t);
        }
    }
    // After the announcements, which still need the players on their clubs, and before free
    // agency, so that nobody retired is signed.
    MoveRetiredPlayers();
    ComputeRoleValueAverages();
    if (m_financialSystem) {
        UserDialogs().ShowWaitBox("PROCESSING FREE AGENTS");
        ProcessFreeAgents();
    }
    PrepareNextSeasonsClubTexts();
    // Players are saved before the rookies arrive, since the active players are read anew
    // afterwards and unsaved changes would be lost.
    WritePlayers(g_players);
    BringInRookies(importRealRookies);
    ReadActivePlayers();
    m_quietRosterMoves = 1;
    RunComputerManagers();
    m_quietRosterMoves = 0;
    FillUsersEmptiedSpots(usersClubs);
    WriteFile();
}
