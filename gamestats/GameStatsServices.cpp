// The statistics a game keeps while it is played, as far as the game itself reads them: the
// players' lines of this game and their season (or postseason) totals, the innings tables,
// the injuries, the pitchers of record, the standings and the club's season totals.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/File.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

template <class Line>
void AddOuts(Line& line, int outs) {
    int thirds = line.m_inningsThirds + outs;
    int innings = line.m_inningsPitched;
    while (thirds >= 3) {
        thirds -= 3;
        ++innings;
    }
    while (thirds < 0 && innings > 0) {
        thirds += 3;
        --innings;
    }
    line.m_inningsThirds = decltype(line.m_inningsThirds)(std::max(thirds, 0));
    line.m_inningsPitched = decltype(line.m_inningsPitched)(innings);
}

}  // namespace

void CGame::CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb, int k, int hbp,
                          int ibb, int ci, int gdp, int sh, int sf) {
    CPlayer* batter = m_batter;
    if (!batter) return;
    const auto addLine = [&](CBattingLine& line) {
        line.m_plateAppearances += pa;
        line.m_atBats += ab;
        line.m_hits += h;
        line.m_doubles += b2;
        line.m_triples += b3;
        line.m_homeRuns += hr;
        line.m_rbi += rbi;
        line.m_walks += bb;
        line.m_strikeouts += k;
        line.m_hitByPitch += hbp;
        line.m_sacrificeHits += sh;
        line.m_sacrificeFlies += sf;
        line.m_totalBases += b1 + 2 * b2 + 3 * b3 + 4 * hr;
    };
    addLine(batter->m_batGame);
    m_inningHits[InningRow()][m_battingSide] += h;
    if (InPostseason()) {
        addLine(batter->m_batPostseason);
        return;
    }
    CBattingTotals& season = batter->m_batSeason;
    season.m_plateAppearances += pa;
    season.m_atBats += ab;
    season.m_hits += h;
    season.m_singles += b1;
    season.m_doubles += b2;
    season.m_triples += b3;
    season.m_homeRuns += hr;
    season.m_rbi += rbi;
    season.m_walks += bb;
    season.m_strikeouts += k;
    season.m_hitByPitch += hbp;
    season.m_intentionalWalks += ibb;
    season.m_catcherInterference += ci;
    season.m_doublePlays += gdp;
    season.m_sacrificeHits += sh;
    season.m_sacrificeFlies += sf;
    season.m_totalBases += b1 + 2 * b2 + 3 * b3 + 4 * hr;
}

void CGame::CreditPitching(int bf, int ab, int outs, int h, int b1, int b2, int b3, int hr, int r, int er, int bb,
                           int k, int hbp, int, int wp, int bk, CPlayer* pitcher) {
    if (!pitcher) return;
    const auto add = [&](auto& line) {
        line.m_battersFaced += bf;
        line.m_atBats += ab;
        line.m_hits += h;
        line.m_doubles += b2;
        line.m_triples += b3;
        line.m_homeRuns += hr;
        line.m_runs += r;
        line.m_earnedRuns += er;
        line.m_walks += bb;
        line.m_strikeouts += k;
        line.m_hitBatsmen += hbp;
        line.m_wildPitches += wp;
        line.m_balks += bk;
        AddOuts(line, outs);
    };
    add(pitcher->m_pitGame);
    if (InPostseason()) {
        add(pitcher->m_pitPostseason);
        return;
    }
    add(pitcher->m_pitSeason);
    pitcher->m_pitSeason.m_singles += b1;
}

void CGame::CreditRunner(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    if (!runner) return;
    CBattingLine& game = runner->m_batGame;
    game.m_runs += runs;
    game.m_stolenBases += stolenBases;
    game.m_caughtStealing += caughtStealing;
    if (InPostseason()) {
        runner->m_batPostseason.m_runs += runs;
        runner->m_batPostseason.m_stolenBases += stolenBases;
        runner->m_batPostseason.m_caughtStealing += caughtStealing;
        return;
    }
    runner->m_batSeason.m_runs += runs;
    runner->m_batSeason.m_stolenBases += stolenBases;
    runner->m_batSeason.m_caughtStealing += caughtStealing;
}

void CGame::CreditFielding(int position, int assists, int putouts, int errors, int doublePlays) {
    m_inningErrors[InningRow()][m_fieldingSide] += errors;
    CPlayer* fielder = FielderAt(position);
    if (!fielder) return;
    fielder->m_gameErrors += errors;
    if (InPostseason()) return;
    CFieldingLine& line = fielder->m_fielding[position];
    line.m_assists += assists;
    line.m_putouts += putouts;
    line.m_errors += errors;
    line.m_doublePlays += doublePlays;
    line.m_totalChances = uint16_t(line.m_putouts + line.m_assists + line.m_errors);
    if (line.m_totalChances != 0) line.m_fieldingPct = double(line.m_putouts + line.m_assists) / line.m_totalChances;
}

bool CGame::CheckInjury(CPlayer* player, int kind) {
    if (!player || m_exhibition || !g_league->m_subLeagues[0].m_option) return false;
    if (player->m_isPitcher && kind != 6) return false;
    static constexpr int kDraws[8] = {1800, 3200, 38000, 3200, 6000, 6000, 32000, 8500};
    int n = kDraws[kind];
    int threshold = 50 * player->m_injuryRating + 10;
    if (kind == 6) {
        threshold = 30 * player->m_injuryRating + 10;
        if (player->m_status == STATUS_TIRED)
            n = 18000;
        else if (!NotInRotation(Team(m_fieldingSide), player->m_playerId))
            n = 35000;
    }
    if (RandomRange(n) > threshold) return false;
    const int days = RandomRange(30);
    const CInjuryType* type = PickInjuryType(kind + 1, days);
    player->m_injuryType = int16_t(type ? type->m_number : 0);
    player->m_injuryDays = int16_t(days);
    if (!type || type->m_effectivenessPct == 0 || (days > 7 && !CoinFlip())) {
        player->m_status = STATUS_INJURED;
    } else {
        player->m_status = STATUS_DAY_TO_DAY;
        player->m_injuryStatus = 1;
        player->m_effectivenessPct = int16_t(type->m_effectivenessPct);
    }
    m_injuredPlayer = player;
    const bool batting = Team(m_battingSide)->FindPlayer(player->m_playerId) != nullptr;
    m_injuryOnSide[batting ? m_battingSide : m_fieldingSide] = 1;
    player->m_injuredThisGame = 1;
    player->m_injuryDaysThisGame = uint16_t(days);
    player->m_injuryPlayKind = int16_t(kind);
    return true;
}

const CInjuryType* CGame::PickInjuryType(int kindCode, int days) {
    m_injuryCandidates.RemoveAll();
    for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
        CInjuryType* type = g_injuryTypes.GetItem<CInjuryType>(i);
        if (days < type->m_minDays || days > type->m_maxDays) continue;
        if (std::find(std::begin(type->m_playKinds), std::end(type->m_playKinds), kindCode) == std::end(type->m_playKinds))
            continue;
        m_injuryCandidates.Add(type);
    }
    if (m_injuryCandidates.GetSize() == 0) return nullptr;
    const CInjuryType* chosen = m_injuryCandidates.GetItem<CInjuryType>(RandomRange(m_injuryCandidates.GetSize()) - 1);
    m_injuryCandidates.RemoveAll();
    return chosen;
}

// The league ranks feed the commentary's introductions, which a game without commentary lacks.
void CGame::RankLeaguePlayers() {}

void CGame::ComputeAttendance() {
    const int capacity = m_park ? m_park->m_capacity : 0;
    const int market = std::clamp<int>(m_homeTeam->m_record.m_marketSize, 1, 10);
    m_attendance = capacity * (50 + 5 * market) / 100;
    m_sellout = capacity > 0 && m_attendance * 100 >= capacity * 98;
}

void CGame::PickPlayerOfTheGame() {
    int best = -1;
    for (const auto& side : m_slotPlayers)
        for (const CObArray& slot : side)
            for (int i = 0; i < slot.GetSize(); ++i) {
                CPlayer* player = static_cast<CPlayer*>(slot.GetAt(i));
                const CBattingLine& line = player->m_batGame;
                const int score = line.m_totalBases + line.m_rbi + line.m_runs;
                if (score > best) {
                    best = score;
                    m_playerOfTheGame = player;
                }
            }
}

// The pitchers of record get their win and loss: in this game's line always, in the season or
// postseason line when the game counts.
void CGame::ProcessGameEnd() {
    ComputeGameTime();
    const auto credit = [this](CPlayer* pitcher, uint8_t CPitchingLine::*field, uint8_t CPitchingTotals::*total) {
        if (!pitcher) return;
        ++(pitcher->m_pitGame.*field);
        if (m_exhibition) return;
        if (InPostseason())
            ++(pitcher->m_pitPostseason.*field);
        else
            ++(pitcher->m_pitSeason.*total);
    };
    credit(m_winningPitcher, &CPitchingLine::m_wins, &CPitchingTotals::m_wins);
    credit(m_losingPitcher, &CPitchingLine::m_losses, &CPitchingTotals::m_losses);
}

void CGame::UpdateTeamRecords() {
    const bool homeWon = m_teamTotals[1].m_runs > m_teamTotals[0].m_runs;
    for (int side = 0; side < 2; ++side) {
        CTeam* team = Team(side);
        CTeamRecord& record = team->m_record;
        const bool won = (side == 1) == homeWon;
        ++record.m_gamesPlayed;
        ++(won ? record.m_wins : record.m_losses);
        if (side == 1)
            ++(won ? record.m_homeWins : record.m_homeLosses);
        else
            ++(won ? record.m_roadWins : record.m_roadLosses);
        if (record.m_gamesPlayed != 0) record.m_winPct = double(record.m_wins) / record.m_gamesPlayed;

        CTeamBattingTotals& bat = record.m_teamBatting;
        CTeamPitchingTotals& pit = record.m_teamPitching;
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
            const CBattingLine& b = p->m_batGame;
            bat.m_plateAppearances += b.m_plateAppearances;
            bat.m_atBats += b.m_atBats;
            bat.m_hits += b.m_hits;
            bat.m_strikeouts += b.m_strikeouts;
            bat.m_doubles += b.m_doubles;
            bat.m_triples += b.m_triples;
            bat.m_homeRuns += b.m_homeRuns;
            bat.m_runs += b.m_runs;
            bat.m_rbi += b.m_rbi;
            bat.m_stolenBases += b.m_stolenBases;
            bat.m_caughtStealing += b.m_caughtStealing;
            bat.m_walks += b.m_walks;
            bat.m_hitByPitch += b.m_hitByPitch;
            const CPitchingLine& q = p->m_pitGame;
            pit.m_inningsPitched += q.m_inningsPitched;
            pit.m_inningsThirds += q.m_inningsThirds;
            if (pit.m_inningsThirds > 2) {
                pit.m_inningsThirds -= 3;
                ++pit.m_inningsPitched;
            }
            pit.m_hits += q.m_hits;
            pit.m_strikeouts += q.m_strikeouts;
            pit.m_runs += q.m_runs;
            pit.m_earnedRuns += q.m_earnedRuns;
            pit.m_walks += q.m_walks;
            pit.m_wins += q.m_wins;
            pit.m_losses += q.m_losses;
            pit.m_saves += q.m_saves;
            pit.m_hitBatsmen += q.m_hitBatsmen;
            pit.m_completeGames += q.m_completeGames;
            pit.m_shutouts += q.m_shutouts;
            pit.m_atBats += q.m_atBats;
            pit.m_battersFaced += q.m_battersFaced;
            pit.m_doubles += q.m_doubles;
            pit.m_triples += q.m_triples;
            pit.m_homeRuns += q.m_homeRuns;
        }
        if (bat.m_atBats != 0) {
            bat.m_avg = double(bat.m_hits) / bat.m_atBats;
            bat.m_slg = double(bat.m_hits + bat.m_doubles + 2 * bat.m_triples + 3 * bat.m_homeRuns) / bat.m_atBats;
        }
        if (bat.m_plateAppearances != 0)
            bat.m_obp = double(bat.m_hits + bat.m_walks + bat.m_hitByPitch) / bat.m_plateAppearances;
        const double innings = pit.m_inningsPitched + pit.m_inningsThirds * 0.33333;
        if (innings != 0) pit.m_era = pit.m_earnedRuns * 9 / innings;
        if (pit.m_atBats != 0) pit.m_oppAvg = double(pit.m_hits) / pit.m_atBats;
    }
}

// Feats, milestones and the game's money are written by the end-of-game statistics.
void CGame::ReportGameFeats() {}

void CGame::SettleGameFinances() {}

void CGame::WriteBoxScore(int leagueGame) {
    const int number = leagueGame ? m_gameNumber : 0;
    CStdioFile file;
    if (!file.Open(g_programFolder + g_leagueName + "\\box\\box" + IntToText(number) + ".txt",
                   CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText))
        return;
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord& record = Team(side)->m_record;
        CString line = "3 " + FieldToText(record.m_name, sizeof record.m_name);
        PadRight(line, 30);
        for (int inning = 1; inning < std::min<int>(m_inning + 1, GAME_INNINGS); ++inning)
            line += " " + IntToText(m_inningRuns[inning][side]);
        line += "  " + IntToText(m_teamTotals[side].m_runs) + " " + IntToText(m_teamTotals[side].m_hits) + " " +
                IntToText(m_teamTotals[side].m_errors) + "\n";
        file.WriteString(line);
    }
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) file.WriteString(g_gameNotes.GetItem<CNoteLine>(i)->m_text);
    if (g_gameNoteLine) file.WriteString(g_gameNoteLine->m_text + "\n");
}
