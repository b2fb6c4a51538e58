// Players hurt during a game: the chance of each kind of play, the length, the diagnosis and
// the injury report.
#include "core/Helpers.h"
#include "core/StyledText.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "game/GameNotes.h"
#include "gamestats/Injuries.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

constexpr int kInjuryKinds = 8;
constexpr int kPitching = 6;

// One kind of play on which a player can be hurt.
struct CInjuryRule {
    int m_range;             // of the roll (pitching: see PitchingRange)
    int m_pronenessFactor;   // threshold = factor x proneness + 10 - ...
    bool m_lessHitByPitch;   // ... his hit-by-pitch rating
    bool m_lessSpeed;        // ... 10 x his speed
    bool m_pitchersExempt;
    bool m_battingSide;      // the hurt player's side
    int m_longCoins;         // coin flips that must all come up for a long injury; 0: RandomRange(10) > 7
    bool m_plusTwenty;
    int m_seasonEndingRange;
    bool m_careerEnding;
    int m_shortAdd;          // short length: RandomRange(10) + this
    const char* m_message;
};

// clang-format off
constexpr CInjuryRule kInjuryRules[kInjuryKinds] = {
    {1800,  50, true,  false, true,  true,  2, false, 8,  false, 1, " was injured being hit by a pitch."},
    {3200,  50, true,  false, true,  false, 2, true,  7,  false, 1, " was injured while making a catch."},
    {38000, 50, false, false, true,  false, 3, true,  10, false, 1, " was injured while throwing a ball."},
    {3200,  50, false, false, false, false, 1, true,  10, false, 1, " was injured when he was hit by a line drive."},
    {6000,  50, false, false, true,  false, 1, true,  10, false, 1, " was injured in a collision at home plate."},
    {6000,  50, false, false, true,  true,  2, false, 10, false, 2, " was injured while running the bases."},
    {32000, 30, false, false, false, false, 0, true,  15, true,  3, " was injured while pitching."},
    {8500,  50, false, true,  true,  true,  2, true,  10, false, 3, " was injured as he tried to steal a base."},
};
// clang-format on

bool IsLongInjury(const CInjuryRule& rule) {
    if (rule.m_longCoins == 0) return RandomRange(10) > 7;
    for (int i = 0; i < rule.m_longCoins; ++i)
        if (!CoinFlip()) return false;
    return true;
}

int RollInjuryLength(const CInjuryRule& rule) {
    if (!IsLongInjury(rule)) return RandomRange(10) + rule.m_shortAdd;
    int days = RandomRange(30) + 10;
    if (RandomRange(3) == 1) days += 10;
    if (rule.m_plusTwenty && RandomRange(5) == 1) days += 20;
    if (RandomRange(rule.m_seasonEndingRange) == 1) days = 255;
    if (rule.m_careerEnding && RandomRange(60) == 1) days = 254;
    return days;
}

int InjuryThreshold(const CPlayer& player, const CInjuryRule& rule) {
    int threshold = rule.m_pronenessFactor * player.m_injuryRating + 10;
    if (rule.m_lessHitByPitch) threshold -= player.m_batRating.m_hitByPitch;
    if (rule.m_lessSpeed) threshold -= 10 * player.m_speed;
    return threshold;
}

// The outlook of a report: day-to-day, gone for the season or the career, or back in a while.
CString InjuryOutlook(const CPlayer& player) {
    const CString duration = InjuryDurationText(player.m_injuryDays);
    if (player.m_injuryStatus) return "He is day-to-day, but full recovery will take " + duration + ".";
    if (player.m_injuryDays == 255) return "He is definately out for the season !";
    if (player.m_injuryDays == 254) return "This is a career ending injury for him !!!";
    return CoinFlip() ? "He is out for about " + duration + "." : "He will be OK in about " + duration + ".";
}

// A player hurt on a kind of play, the roll for it made: his injury's length and kind, his
// status, and the report. Apart from the roll that most plays end at, so that the roll needs
// none of this one's registers.
[[gnu::cold, gnu::noinline]] bool Injure(CGame& game, CPlayer* player, int kind) {
    const CInjuryRule& rule = kInjuryRules[kind];
    const int days = RollInjuryLength(rule);
    const CInjuryType* type = game.PickInjuryType(kind + 1, days);
    if (!type) return false;

    const int side = rule.m_battingSide ? game.m_battingSide : game.m_fieldingSide;
    game.m_injuryOnSide[side] = 1;
    game.m_injuredPlayer = player;
    player->m_injuryDays = int16_t(days);
    player->m_injuryType = int16_t(type->m_number);
    player->m_injuryDaysThisGame = uint16_t(days);
    if (type->m_effectivenessPct == 0 || (days > 7 && CoinFlip())) {
        // Out: a player who was playing hurt stops doing so, or the game's end would make him
        // day-to-day again and he would play the next day.
        player->m_status = STATUS_INJURED;
        player->m_injuryStatus = 0;
        player->m_effectivenessPct = 0;
    } else {
        player->m_status = STATUS_DAY_TO_DAY;
        player->m_injuryStatus = 1;
        player->m_effectivenessPct = int16_t(type->m_effectivenessPct);
    }
    game.ReportInjury(player, game.Team(side), kind);
    return true;
}

}  // namespace

bool CGame::CheckInjury(CPlayer* player, int kind) {
    if (!player || kind < 0 || kind >= kInjuryKinds) return false;
    if (!GameCounts(*this) || !g_league->m_subLeagues[0].m_option) return false;
    const CInjuryRule& rule = kInjuryRules[kind];
    if (rule.m_pitchersExempt && player->m_isPitcher) return false;

    int range = rule.m_range;
    if (kind == kPitching && m_pitcher)
        range = m_pitcher->m_status == STATUS_TIRED ? 18000 : m_pitcher->m_role == 1 ? 35000 : 32000;
    if (RandomRange(range) >= InjuryThreshold(*player, rule)) return false;
    return Injure(*this, player, kind);
}

const CInjuryType* CGame::PickInjuryType(int kindCode, int days) {
    m_injuryCandidates.RemoveAll();
    for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
        CInjuryType* type = g_injuryTypes.GetItem<CInjuryType>(i);
        if (days < type->m_minDays || days > type->m_maxDays) continue;
        for (const int32_t code : type->m_playKinds)
            if (code == kindCode) {
                m_injuryCandidates.Add(type);
                break;
            }
    }
    if (m_injuryCandidates.GetSize() == 0) return nullptr;
    const CInjuryType* chosen = m_injuryCandidates.GetItem<CInjuryType>(RandomRange(m_injuryCandidates.GetSize()) - 1);
    m_injuryCandidates.RemoveAll();
    return chosen;
}

CString WriteInjuryReport(const CPlayer& player, CTeam& team, int kind) {
    CString what;
    if (kind >= 0 && kind < kInjuryKinds) {
        what = StripLinkMark(player.FirstName() + " " + player.LastName()) + kInjuryRules[kind].m_message;
        const CString abbreviation =
            StripLinkMark(FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation));
        team.AppendInjuryNews("1   " + what);
        g_league->AppendInjuryNews("1   " + abbreviation + ": " + what);
    }
    if (player.m_injuryType > 0) {
        const CString diagnosis = "Diagnosis : " + InjuryTypeName(player.m_injuryType) + ".";
        const CString outlook = InjuryOutlook(player);
        // Team lines are indented by three blanks, the league's details by fourteen.
        for (const CString& line : {diagnosis, outlook}) {
            team.AppendInjuryNews("1   " + line);
            g_league->AppendInjuryNews("1              " + line);
        }
    }
    team.AppendInjuryNews(" ");
    g_league->AppendInjuryNews(" ");
    return what;
}

void CGame::ReportInjury(CPlayer* player, CTeam* team, int kind) {
    player->m_injuredThisGame = 1;
    player->m_injuryPlayKind = int16_t(kind);
    AppendGameNote(WriteInjuryReport(*player, *team, kind));
}
