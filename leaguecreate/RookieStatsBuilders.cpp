// The builders of a real rookie: his debut season is his real-life season, and his debut and
// later seasons fill the history rows, from which his career rating lines and talent grades
// are made.
#include <algorithm>

#include "core/Helpers.h"
#include "leaguecreate/RatingsConversion.h"
#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"
#include "model/League.h"
#include "model/Player.h"

using namespace import_rows;

namespace {

// A career count per 550, whole part, held within its 8-bit field (very few at-bats can give
// far more than 255).
uint8_t CareerCount(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
int Per550(int count, int divisor) { return static_cast<int>(double(count) / divisor * 550); }

// Walks the player's rows of an array in file order, each season into its own history row
// (consecutive rows of one year share a row), the debut year's rows also into the real-life
// season. The scan ends at a row that would open a 26th history row.
template <class AddToHistory, class AddToSeason>
void ScanCareer(const CImportRowArray& rows, const CString& playerId, AddToHistory toHistory, AddToSeason toSeason) {
    const int debut = g_league->m_year;
    int h = -1;
    int lastSeason = 0;
    for (int k : rows.RowsOf(playerId)) {
        const CString& row = rows.Row(k);
        if (LowerCased(RowField(row, 1)) != LowerCased(playerId)) continue;
        const int rowYear = DatabaseInt(RowField(row, 2));
        if (rowYear > debut + 30) break;
        if (h < 0 || rowYear != lastSeason) {
            if (h + 1 >= kHistoryRows) break;
            lastSeason = rowYear;
            ++h;
        }
        toHistory(h, lastSeason, row);
        if (rowYear == debut) toSeason(row);
    }
}

}  // namespace

void BuildRookieFielding(const CString& playerId, CPlayer& player) {
    SumRealFielding(g_league->m_year, playerId, player, false);
    for (int p = 1; p <= 9; ++p)
        if (p != player.m_position && player.m_fieldingReal[p - 1].m_games != 0)
            player.m_range[p] = static_cast<uint8_t>(ImportRangeAtPosition(player, p));
}

void BuildRookieBatting(const CString& playerId, CPlayer& player) {
    if (playerId.IsEmpty()) return;
    ScanCareer(
        g_importBattingRows, playerId,
        [&player](int h, int season, const CString& row) {
            player.m_batHistory[h].m_year = static_cast<uint16_t>(std::max(season, 0));
            AddBattingToHistory(player.m_batHistory[h], row);
            if (player.m_position == 0) {
                const int position = BattingRowPosition(row);
                if (position > 0) player.m_position = static_cast<int16_t>(position);
            }
        },
        [&player](const CString& row) { AddBattingToSeason(player.m_batReal, row); });

    if (const int atBats = player.CareerAtBats(); atBats > 0) {
        CBattingLine& career = player.m_batRating;
        player.RatingLinesChanged();
        career.m_avg = double(player.CareerHits()) / atBats + RandomRange(10) / 1000.0;
        career.m_doubles = CareerCount(Per550(player.CareerDoubles(), atBats) + RandomRange(3));
        career.m_triples = CareerCount(Per550(player.CareerTriples(), atBats));
        career.m_homeRuns = CareerCount(Per550(player.CareerHomeRuns(), atBats) + RandomRange(3));
        career.m_walks = CareerCount(Per550(player.CareerWalks(), atBats) + RandomRange(10));
        career.m_strikeouts = static_cast<uint16_t>(std::min(Per550(player.CareerStrikeouts(), atBats), 65535));
        player.ComputeTalentGrades();
        std::fill(std::begin(player.m_pitTalent), std::end(player.m_pitTalent), 1);
    }
    SplitRealBatting(player);
}

void BuildRookiePitching(const CString& playerId, CPlayer& player) {
    ScanCareer(
        g_importPitchingRows, playerId,
        [&player](int h, int season, const CString& row) {
            player.m_pitHistory[h].m_year = static_cast<uint16_t>(std::max(season, 0));
            AddPitchingToHistory(player.m_pitHistory[h], row);
        },
        [&player](const CString& row) { AddPitchingToSeason(player.m_pitReal, row); });
    MarkPitcher(player);

    if (const int outsPlusHits = player.CareerOutsPlusHits(); outsPlusHits > 0) {
        CPitchingLine& career = player.m_pitRating;
        player.RatingLinesChanged();
        career.m_oppAvg = double(player.CareerHitsAllowed()) / outsPlusHits - RandomRange(10) / 1000.0;
        career.m_doubles = 23;
        career.m_triples = 5;
        int homeRuns = Per550(player.CareerHomeRunsAllowed(), outsPlusHits);
        if (homeRuns > 3) homeRuns -= RandomRange(3);
        career.m_homeRuns = CareerCount(homeRuns);
        int walks = Per550(player.CareerWalksAllowed(), outsPlusHits);
        if (walks > 10) walks -= RandomRange(10);
        career.m_walks = CareerCount(walks);
        career.m_strikeouts = static_cast<uint16_t>(std::min(Per550(player.CareerStrikeoutsPitched(), outsPlusHits), 65535));
        player.ComputeTalentGrades();
        if (player.m_isPitcher && player.CareerAtBats() < 100)
            for (uint8_t& grade : player.m_batTalent) grade = std::min<uint8_t>(grade, 3);
    }
    SplitRealPitching(player);
}
