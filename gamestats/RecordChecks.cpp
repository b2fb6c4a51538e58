// The one mechanism of every record kept during a game: reaching an entry, taking it, and the
// announcements in the league news, the club's news and the game notes.
#include "gamestats/RecordChecks.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/Helpers.h"
#include "core/StyledText.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "records/RecordBook.h"

namespace {

constexpr const char* kNewsPrefix = "1     ";

bool PassesRookieRule(const CPlayer& player, RookieRule rule) {
    switch (rule) {
        case ROOKIE_BATTER: return IsRookieBatter(player);
        case ROOKIE_PITCHER: return IsRookiePitcher(player);
        case ROOKIE_NOT_NEEDED: break;
    }
    return true;
}

}  // namespace

CString NewsName(const CPlayer& player) { return StripLinkMark(PlayerFullName(player)); }

CString ClubAbbreviation(const CTeam& club) {
    return StripLinkMark(FieldToText(club.m_record.m_abbreviation, sizeof club.m_record.m_abbreviation));
}

CString ClubName(const CTeam& club) {
    return StripLinkMark(FieldToText(club.m_record.m_name, sizeof club.m_record.m_name));
}

CString SubLeagueAbbreviation(const CTeam& club) {
    const CSubLeague& sub = g_league->m_subLeagues[club.m_record.m_subLeague];
    return StripLinkMark(FieldToText(sub.m_abbreviation, sizeof sub.m_abbreviation));
}

CRecordTaker RecordTaker(const CPlayer& player, const CTeam& club) {
    const auto field = [](const char* text, size_t width) { return std::string_view(text, ::strnlen(text, width)); };
    CRecordTaker taker;
    taker.m_holderName.Set({field(player.m_firstName, kNameWidth), " ", field(player.m_lastName, kNameWidth)});
    taker.m_teamName.Set({field(club.m_record.m_name, sizeof club.m_record.m_name)});
    taker.m_playerId = player.m_playerId;
    taker.m_year = g_league->m_year;
    taker.m_month = g_league->m_month;
    taker.m_day = g_league->m_dayOfMonth;
    return taker;
}

const CRecordTaker& CRecordTakerOnce::Get() {
    if (!m_taker) m_taker = RecordTaker(m_player, m_club);
    return *m_taker;
}

bool IsRookieBatter(const CPlayer& player) { return player.PastAtBatsBelow(130); }

bool IsRookiePitcher(const CPlayer& player) {
    return player.PastInningsAtMost(25);
}

void PostRecordNews(CTeam& club, const CString& leagueText, const CString& teamText) {
    g_league->AppendLeagueNews(kNewsPrefix + ClubAbbreviation(club) + ": " + leagueText);
    club.AppendTeamNews(kNewsPrefix + teamText);
}

void CGame::PostRecordNews(CTeam& club, const CString& leagueText, const CString& teamText) {
    ::PostRecordNews(club, leagueText, teamText);
    AppendGameNote(teamText);
}

namespace {

// The entries a check holds a count against: the league's, and the club's where the check has
// one (or null).
struct CCheckedEntries {
    CRecordEntry* m_league;
    CRecordEntry* m_team;
};

// The check's entries, when the count reaches the ones it compares first: the club's gate, then
// the club's entry, or without one the league's. Nothing for a club or sub-league outside the book
// (the all-star clubs). Most counts stop here.
std::optional<CCheckedEntries> ReachedEntries(CRecordBook& book, int subLeague, int teamNumber, int count,
                                              const CRecordCheck& check) {
    if (check.m_teamGate != NO_RECORD_ENTRY) {
        const CRecordEntry* gate = book.TeamEntry(teamNumber, check.m_teamGate);
        if (!gate || count < gate->m_value) return std::nullopt;
    }
    CRecordEntry* team = nullptr;
    if (check.m_teamEntry != NO_RECORD_ENTRY) {
        team = book.TeamEntry(teamNumber, check.m_teamEntry);
        if (!team || count < team->m_value) return std::nullopt;
    }
    CRecordEntry* league = book.LeagueEntry(subLeague, check.m_leagueEntry);
    if (!league || (!team && (count < check.m_leagueFrom || count < league->m_value))) return std::nullopt;
    return CCheckedEntries{league, team};
}

// What a check does once the count reached its entries: the rookie rule, the takes and their
// announcements. True unless the rookie rule stops it.
bool TakeRecord(const CCheckedEntries& entries, const CPlayer& player, CTeam& club, int count,
                const CRecordCheck& check, CRecordNews& news, CRecordTakerOnce& taker) {
    // Last, since it sums the player's career: most counts stop at the entries.
    if (!PassesRookieRule(player, check.m_rookie)) return false;

    CRecordEntry& league = *entries.m_league;
    CRecordEntry* team = entries.m_team;
    const bool newTeamHolder = team && CRecordBook::TakeValue(*team, count, taker.Get(), check.m_dated);
    const bool newLeagueHolder = count >= check.m_leagueFrom && count >= league.m_value &&
                                 CRecordBook::TakeValue(league, count, taker.Get(), check.m_dated);
    const bool announceLeague = count >= check.m_minimum && newLeagueHolder;
    const bool announceTeam = team && count >= check.m_minimum && newTeamHolder;
    // The texts are made only for what is announced: most checks of a play take an entry its
    // holder already holds, silently.
    if (!announceLeague && !announceTeam) return true;
    const CString name = NewsName(player);
    const CString number = IntToText(count);
    const auto line = [&](const CString& place) {
        return name + check.m_kind + place + check.m_stat + number + check.m_ending;
    };
    if (announceLeague) {
        const CString text = line(SubLeagueAbbreviation(club));
        news.Announce(club, check, text, text);
    }
    if (announceTeam) news.Announce(club, check, line(ClubName(club)), name + check.m_teamPhrase + number + check.m_ending);
    return true;
}

// A game's announcements: league and club news and the game notes.
class CGameRecordNews : public CRecordNews {
public:
    explicit CGameRecordNews(CGame& game) : m_game(game) {}
    void Announce(CTeam& club, const CRecordCheck& check, const CString& leagueText,
                  const CString& teamText) override {
        if (check.m_setsNewHolder) m_game.m_newRecordHolder = 1;
        m_game.PostRecordNews(club, leagueText, teamText);
    }

private:
    CGame& m_game;
};

}  // namespace

bool CheckRecord(CRecordBook& book, const CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                 CRecordNews& news, CRecordTakerOnce& taker) {
    const auto entries = ReachedEntries(book, club.m_record.m_subLeague, club.m_record.m_teamNumber, count, check);
    return entries && TakeRecord(*entries, player, club, count, check, news, taker);
}

void CGame::CheckPlayerRecord(CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                              CRecordTakerOnce& taker) {
    CGameRecordNews news(*this);
    if (CheckRecord(*m_recordBook, player, club, count, check, news, taker)) m_recordsChanged = 1;
}

void CGame::RunRecordChecks(const CRecordCheckTable& table, const int* changes, CPlayer& player, CTeam& club) {
    uint32_t rows = table.RowsOpenedBy(changes, m_inning);
    if (rows == 0) return;
    const int subLeague = club.m_record.m_subLeague;
    const int teamNumber = club.m_record.m_teamNumber;
    CRecordTakerOnce taker(player, club);
    CGameRecordNews news(*this);
    for (; rows != 0; rows &= rows - 1) {
        const CRecordCheckRow& row = table.Row(std::countr_zero(rows));
        const int count = row.m_count(player);
        if (const auto entries = ReachedEntries(*m_recordBook, subLeague, teamNumber, count, row.m_check))
            if (TakeRecord(*entries, player, club, count, row.m_check, news, taker)) m_recordsChanged = 1;
    }
}

void CGame::NoteCareerGameHigh(CPlayer& player, int change, int gameValue, uint8_t& best, int threshold,
                               uint8_t& noted, const char* text) {
    if (change <= 0 || gameValue <= best) return;
    best = uint8_t(gameValue);
    if (gameValue > threshold && !noted) AppendGameNote(NewsName(player) + text);
    noted = 1;
}

void CGame::NoteCareerHighs(std::span<const CCareerHighRow> table, const int* changes, CPlayer& player) {
    // Most credits change none of the counts a table watches.
    for (const CCareerHighRow& row : table)
        if (changes[row.m_gate] > 0)
            NoteCareerGameHigh(player, changes[row.m_gate], row.m_count(player), player.*row.m_best,
                               row.m_threshold, player.*row.m_noted, row.m_text);
}
