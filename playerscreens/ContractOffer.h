#pragma once
#include "model/PlayerRecord.h"
#include "platform/String.h"

class CPlayer;
class CTeam;

// A club's offer to one player, a new contract or an extension: the player's answer on the
// negotiation screen and what a confirmed offer changes.

// The player's own reasons to refuse, beyond the verdicts of JudgeContractOffer.
constexpr int VERDICT_TESTS_FREE_AGENCY = 5;
constexpr int VERDICT_WONT_SIGN_AGAIN = 6;

// Whether the club is among the clubs of his current season's career row (whole abbreviations;
// an empty abbreviation is never found).
bool HasPlayedForTeam(const CPlayer& player, const CTeam& team);
// Whether he will talk about extending his contract with the club.
bool IsOpenToExtension(const CPlayer& player, const CTeam& team);

// The line the player says, and whether he takes the offer. Before the offer is complete, and
// always during the free-agent period, he states his demand; otherwise he judges the offer.
struct CContractAnswer {
    CString m_line;
    bool m_accepted = false;
};
CContractAnswer ContractAnswer(const CPlayer& player, const CTeam* team, const CContractTerms& offer, bool extension,
                               bool offerComplete);
// The line of a verdict; a verdict worded two ways flips a coin between them.
CString VerdictLine(int verdict);

// What a confirmed offer came to.
enum class OfferOutcome {
    CannotAfford,      // nothing changed
    Submitted,         // free-agent period: he now holds this offer
    Refused,           // free-agent period: he refused it (the verdict says why)
    HoldsBetterOffer,  // free-agent period: he keeps the offer he holds, as good or better to him
    Extended,
    Signed,
    OrganisationFull,  // nothing changed
};
struct COfferResult {
    OfferOutcome m_outcome;
    int m_verdict = 0;
};
// Carries out the offer in one save: the pending offer of the free-agent period, the agreed
// extension, or the signing that brings the player into the organisation, each with its news.
COfferResult SubmitOffer(CTeam& team, CPlayer& player, CContractTerms offer, bool extension);
