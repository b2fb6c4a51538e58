/*
 * Decides what a player says to a club's contract offer and carries out an offer the user has
 * confirmed. ContractAnswer only reads: it states the player's demand or judges the terms, then
 * turns the verdict into a line. SubmitOffer changes the records, taking one of three paths: a
 * pending offer in the free-agent period, an extension, or a signing. It does not ask
 * ContractAnswer again, so outside the free-agent period the caller must let only accepted offers
 * through.
 */
#include "playerscreens/ContractOffer.h"

#include <cstring>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/Contracts.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

struct VerdictWording {
    const char* first;
    const char* second;   // null: one wording only
};

// By verdict 0..6.
constexpr VerdictWording VERDICT_LINES[] = {
    {"That's a good offer !", "OK, let's make a deal !"},
    {"I want more money !", "The amount of $ is not enough !"},
    {"I don't want so many years !", "I don't want to be tied up so long !"},
    {"I won't last that long anyway ... ", nullptr},
    {"I want more years !", "I want a longer contract !"},
    {"I want to test free agency !", "I would like to test the market next year !"},
    {"I won't sign with your team again.", nullptr},
};

// The first history row with year 0 is the season in progress. If every row is in use the result
// is empty, so HasPlayedForTeam then finds no club.
CString CurrentSeasonTeams(const CPlayer& player) {
    for (int i = 0; i < kHistoryRows; ++i) {
        if (player.m_isPitcher) {
            const CPitchingHistoryRow& row = player.m_pitHistory[i];
            if (row.m_year == 0) return FieldToText(row.m_teams, sizeof row.m_teams);
        } else {
            const CBattingHistoryRow& row = player.m_batHistory[i];
            if (row.m_year == 0) return FieldToText(row.m_teams, sizeof row.m_teams);
        }
    }
    return CString();
}

bool SameTerms(const CContractTerms& a, const CContractTerms& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The club's news and the league's news get the same two-line item; only the league's version
// names the club.
void WriteExtensionNews(CTeam& team, const CPlayer& player, const CString& money) {
    const CString name = PlayerFullName(player);
    team.AppendTransactionNews("1    " + name + " has been signed to a contract extension,");
    team.AppendTransactionNews("1     $" + money);
    g_league->AppendTransactionNews("1    " + FieldToText(team.m_record.m_name, sizeof team.m_record.m_name) + " : " +
                                    name + " has been signed to a contract extension,");
    g_league->AppendTransactionNews("1      $" + money);
}

void WriteSigningNews(CTeam& team, const CPlayer& player, const CString& money) {
    const CString name = PlayerFullName(player);
    team.AppendTransactionNews("1     Free agent " + name + " has been signed to a contract of");
    team.AppendTransactionNews("1     $" + money);
    g_league->AppendTransactionNews("1     " + FieldToText(team.m_record.m_name, sizeof team.m_record.m_name) +
                                    " : Free agent " + name + " has been signed to a contract of");
    g_league->AppendTransactionNews("1       $" + money);
}

}  // namespace

// The career row's text lists the clubs he joined this season, each abbreviation after a blank.
// Whole abbreviations are compared, so "NY" is not found in " NYM" and an empty one nowhere.
bool HasPlayedForTeam(const CPlayer& player, const CTeam& team) {
    CString abbreviation = FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation);
    abbreviation.Trim();
    if (abbreviation.IsEmpty()) return false;
    abbreviation.MakeUpper();
    CString teams = CurrentSeasonTeams(player);
    teams.MakeUpper();
    const int length = teams.GetLength();
    // Has no step of its own; the two inner loops move i past the blanks and then past one word.
    // In " ABC XYZ" the words start at 1 and 5. Blanks at the end leave i equal to start, and no
    // empty word is compared.
    for (int i = 0; i < length;) {
        while (i < length && teams[i] == ' ') ++i;
        const int start = i;
        while (i < length && teams[i] != ' ') ++i;
        if (i > start && teams.Mid(start, i - start) == abbreviation) return true;
    }
    return false;
}

// Uses no random draw, so the answer stays the same until the player's or the club's figures
// change. A value of 402 (divisible by 3) refuses a club with market size 5 that is 10.5 games
// behind. Age 27 with birth day 14 sums to 41, which leaves 1 when divided by 4, so he refuses a
// trailing club after more than 20 games.
bool IsOpenToExtension(const CPlayer& player, const CTeam& team) {
    const CTeamRecord& club = team.m_record;
    if (player.m_value > 400 && player.m_value % 3 == 0 && club.m_marketSize < 6 && club.m_gamesBehind > 10.0)
        return false;
    if ((player.m_age + player.m_birthDay) % 4 == 1 && club.m_gamesBehind > 0.0 && club.m_gamesPlayed > 20)
        return false;
    return true;
}

CString VerdictLine(int verdict) {
    // The verdict indexes the table directly, so anything outside 0 to 6 gives an empty line
    // instead of a read past its end.
    if (verdict < 0 || verdict > VERDICT_WONT_SIGN_AGAIN) return CString();
    const VerdictWording& wording = VERDICT_LINES[verdict];
    if (!wording.second) return wording.first;
    return CoinFlip() ? wording.first : wording.second;
}

// The team may be null; the player then counts as open and no rule about the club applies.
CContractAnswer ContractAnswer(const CPlayer& player, const CTeam* team, const CContractTerms& offer, bool extension,
                               bool offerComplete) {
    CContractAnswer answer;
    const CContractTerms demand = ContractDemand(player, extension);
    const bool open = !team || IsOpenToExtension(player, *team);
    // Returning here leaves m_accepted false, so an incomplete offer, or any offer in the
    // free-agent period, is never reported as accepted.
    if (!offerComplete || g_league->m_freeAgentPeriod) {
        if (extension && !open)
            answer.m_line = "I will probably test the market. But let me hear your offer.";
        else
            answer.m_line = "I would like $" + IntToGroupedText(demand.m_salary) + " per year, over " +
                            IntToText(demand.m_years) + " years.";
        return answer;
    }
    int verdict = JudgeContractOffer(player, offer, extension);
    // Overrides whatever the terms earned, even an acceptance. It applies to new contracts only,
    // and the next rule to extensions only, so the two never compete.
    if (!extension && team && HasPlayedForTeam(player, *team)) verdict = VERDICT_WONT_SIGN_AGAIN;
    // A demand of 3,000,000 against an offer of 500,000 exceeds five times the offer, 2,500,000,
    // and he refuses; at 600,000 it is equal and the earlier verdict stands. The product is taken
    // in 64 bits because five times a large salary would overflow an int.
    if (extension && !open && int64_t{demand.m_salary} > 5 * int64_t{offer.m_salary})
        verdict = VERDICT_TESTS_FREE_AGENCY;
    answer.m_line = VerdictLine(verdict);
    answer.m_accepted = verdict == VERDICT_ACCEPTED;
    return answer;
}

// Every refusal is decided before the first write. During the free-agent period the player
// weighs the offer now; the user learns whether he holds it, refused it, or keeps a better one.
// A new contract joins the organisation first, so that a full organisation changes nothing.
COfferResult SubmitOffer(CTeam& team, CPlayer& player, CContractTerms offer, bool extension) {
    // The offer is a copy, so the caller's terms stay as they were.
    offer.m_bigLeague = 1;
    if (!team.CanAfford(offer.m_salary, extension)) return {OfferOutcome::CannotAfford};
    const int teamNumber = team.m_record.m_teamNumber;
    // Lives until the function returns, so all record and news writes below happen within it. An
    // offer the club cannot afford returns before it is created.
    CLeagueSave save;
    if (g_league->m_freeAgentPeriod) {
        const int verdict = ReceiveContractOffer(player, offer, teamNumber);
        CContractTerms held = offer;
        held.m_team = teamNumber;
        if (verdict != VERDICT_ACCEPTED) return {OfferOutcome::Refused, verdict};
        // An accepted verdict alone does not mean this offer is the one kept. The pending terms
        // are compared with the offer under this club's number, and any difference means he holds
        // another one.
        if (!SameTerms(player.m_pendingOffer, held)) return {OfferOutcome::HoldsBetterOffer};
        player.WriteRecord(player.m_playerId);
        return {OfferOutcome::Submitted};
    }
    const CString money = IntToGroupedText(offer.m_salary) + " per year, for " + IntToText(offer.m_years) + " years.";
    if (extension) {
        // The running contract in m_contract is left untouched; the agreed terms are stored beside
        // it.
        player.m_extension = offer;
        player.WriteRecord(player.m_playerId);
        WriteExtensionNews(team, player, money);
        team.WriteRecord(teamNumber);   // the news files' heading days
        return {OfferOutcome::Extended};
    }
    if (!team.AddPlayer(player.m_playerId)) return {OfferOutcome::OrganisationFull};
    player.m_contract = offer;
    player.m_unsigned = 0;
    player.WriteRecord(player.m_playerId);
    WriteSigningNews(team, player, money);
    // Written after the news, because appending news changes the heading days kept in the team
    // record.
    team.WriteRecord(teamNumber);
    return {OfferOutcome::Signed};
}
