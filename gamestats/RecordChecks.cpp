// The one mechanism of every record kept during a game: reaching an entry, taking it, and the
// announcements in the league news, the club's news and the game notes.
#include "gamestats/RecordChecks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "core/StyledText.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "game/LogLine.h"
#include "game/LogNames.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "records/RecordBook.h"

namespace {

constexpr std::string_view kNewsPrefix = "1     ";

bool PassesRookieRule(const CPlayer& player, RookieRule rule) {
    switch (rule) {
        case ROOKIE_BATTER: return IsRookieBatter(player);
        case ROOKIE_PITCHER: return IsRookiePitcher(player);
        case ROOKIE_NOT_NEEDED: break;
    }
    return true;
}

// A text of a check as a piece; a check without one adds nothing.
std::string_view Piece(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// A line of news built on the stack, ended by a zero. Every piece of an announcement is short (a
// name of at most 31 bytes, a club's field of at most 50, a check's texts), so a line stays far
// below the capacity; what would pass it is cut.
class CNewsText {
public:
    CNewsText() { m_text[0] = '\0'; }
    CNewsText& operator<<(std::string_view text) {
        const size_t count = std::min(text.size(), kCapacity - m_length);
        std::memcpy(m_text + m_length, text.data(), count);
        m_length += count;
        m_text[m_length] = '\0';
        return *this;
    }
    const char* c_str() const { return m_text; }
    std::string_view View() const { return {m_text, m_length}; }

private:
    static constexpr size_t kCapacity = 511;
    char m_text[kCapacity + 1];
    size_t m_length = 0;
};

// A club's or a sub-league's field as the news names it: up to its first zero byte, without link
// marks or control characters.
CLogText FieldName(const char* field, size_t width) { return CLogText().AppendField(field, width); }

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

namespace {

// A text field's length up to its first zero byte, at most its width.
size_t FieldLength(const char* field, size_t width) { return size_t(std::find(field, field + width, '\0') - field); }

}  // namespace

CRecordTaker RecordTaker(const CPlayer& player, const CTeam& club) {
    // Each piece is copied whole, over what the one before copied past its end; what follows the
    // last piece is cleared.
    CRecordTaker taker;
    char* name = taker.m_holderName.m_bytes;
    static_assert(sizeof player.m_firstName == kNameWidth && sizeof player.m_lastName == kNameWidth);
    static_assert(2 * kNameWidth + 1 <= sizeof taker.m_holderName.m_bytes);
    std::memcpy(name, player.m_firstName, kNameWidth);
    const size_t first = FieldLength(player.m_firstName, kNameWidth);
    name[first] = ' ';
    std::memcpy(name + first + 1, player.m_lastName, kNameWidth);
    std::fill(name + first + 1 + FieldLength(player.m_lastName, kNameWidth), name + first + 1 + kNameWidth, '\0');
    char* team = taker.m_teamName.m_bytes;
    constexpr size_t kTeamWidth = sizeof taker.m_teamName.m_bytes;
    static_assert(sizeof club.m_record.m_name >= kTeamWidth);
    std::memcpy(team, club.m_record.m_name, kTeamWidth);
    std::fill(team + FieldLength(team, kTeamWidth), team + kTeamWidth, '\0');
    taker.m_playerId = player.m_playerId;
    taker.m_year = g_league->m_year;
    taker.m_month = g_league->m_month;
    taker.m_day = g_league->m_dayOfMonth;
    return taker;
}

namespace {

// Whether two fields of N bytes hold the same bytes, in a few wide loads (the last one overlaps
// the one before when N is no multiple of 8).
template <size_t N>
bool SameBytes(const char* a, const char* b) {
    static_assert(N >= 8);
    const auto word = [](const char* at) {
        uint64_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    uint64_t differ = word(a + N - 8) ^ word(b + N - 8);
    for (size_t at = 0; at + 8 < N; at += 8) differ |= word(a + at) ^ word(b + at);
    return differ == 0;
}

// A taker made lately, with what it was made of: the player's names and id, the first letters of
// his club's name that the taker keeps, and the league's date.
struct CKeptTaker {
    bool m_made = false;
    int m_playerId = 0;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    char m_first[kNameWidth];
    char m_last[kNameWidth];
    char m_club[sizeof CRecordTaker::m_teamName];
    CRecordTaker m_taker;

    bool MadeOf(const CPlayer& player, const CTeam& club) const {
        static_assert(sizeof player.m_firstName == kNameWidth && sizeof player.m_lastName == kNameWidth);
        static_assert(sizeof club.m_record.m_name >= sizeof m_club);
        return m_made && m_playerId == player.m_playerId && m_year == g_league->m_year &&
               m_month == g_league->m_month && m_day == g_league->m_dayOfMonth &&
               SameBytes<kNameWidth>(m_first, player.m_firstName) && SameBytes<kNameWidth>(m_last, player.m_lastName) &&
               SameBytes<sizeof m_club>(m_club, club.m_record.m_name);
    }
    [[gnu::noinline]] void Make(const CPlayer& player, const CTeam& club) {
        m_taker = RecordTaker(player, club);
        m_made = true;
        m_playerId = player.m_playerId;
        m_year = g_league->m_year;
        m_month = g_league->m_month;
        m_day = g_league->m_dayOfMonth;
        std::memcpy(m_first, player.m_firstName, sizeof m_first);
        std::memcpy(m_last, player.m_lastName, sizeof m_last);
        std::memcpy(m_club, club.m_record.m_name, sizeof m_club);
    }
};

// A slot per player id: a taker made of the same names, club and date is the same.
CKeptTaker g_keptTakers[1024];

CKeptTaker& KeptTakerOf(const CPlayer& player) {
    return g_keptTakers[unsigned(player.m_playerId) % std::size(g_keptTakers)];
}

// Asks for the lines of the player's kept taker while the entries a count is held against are
// read: at his first take of a game both are far from the processor, and most counts that reach
// their entries take them. Always inline: the compiler drops a call to a function of prefetches
// alone.
[[gnu::always_inline]] inline void PrefetchKeptTaker(const CPlayer& player) { PrefetchWhole(KeptTakerOf(player)); }

}  // namespace

const CRecordTaker& KeptRecordTaker(const CPlayer& player, const CTeam& club) {
    CKeptTaker& kept = KeptTakerOf(player);
    if (!kept.MadeOf(player, club)) kept.Make(player, club);
    return kept.m_taker;
}

bool IsRookieBatter(const CPlayer& player) { return player.PastAtBatsBelow(130); }

bool IsRookiePitcher(const CPlayer& player) {
    return player.PastInningsAtMost(25);
}

namespace {

// An announcement's line in the league news, after the club's abbreviation, and in the club's.
CNewsText LeagueNewsLine(const CTeam& club, const char* leagueText) {
    const CLogText abbreviation = FieldName(club.m_record.m_abbreviation, sizeof club.m_record.m_abbreviation);
    return CNewsText() << kNewsPrefix << abbreviation.View() << ": " << leagueText;
}
CNewsText ClubNewsLine(const char* teamText) { return CNewsText() << kNewsPrefix << teamText; }

}  // namespace

void PostRecordNews(CTeam& club, const char* leagueText, const char* teamText) {
    g_league->AppendLeagueNews(LeagueNewsLine(club, leagueText).c_str());
    club.AppendTeamNews(ClubNewsLine(teamText).c_str());
}

void CGame::PostRecordNews(CTeam& club, const CString& leagueText, const CString& teamText) {
    ::PostRecordNews(club, leagueText, teamText);
    AppendGameNote(teamText);
}

namespace {

// The places a take's announcements name: the club's sub-league for a league take, the club for a
// team take.
CLogText SubLeaguePlace(const CTeam& club) {
    const CSubLeague& sub = g_league->m_subLeagues[club.m_record.m_subLeague];
    return FieldName(sub.m_abbreviation, sizeof sub.m_abbreviation);
}
CLogText ClubPlace(const CTeam& club) { return FieldName(club.m_record.m_name, sizeof club.m_record.m_name); }

void AppendNumber(std::string& text, int number) {
    char digits[kMostDigits];
    text.append(digits, size_t(PutLogNumber(digits, number) - digits));
}

// A take's announcement added to a text: the player's name, the check's kind, the place, its
// statistic, the count and the ending.
void AppendTakeLine(std::string& text, std::string_view name, const CRecordCheck& check, std::string_view place,
                    int count) {
    text.append(name).append(Piece(check.m_kind)).append(place).append(Piece(check.m_stat));
    AppendNumber(text, count);
    text.append(Piece(check.m_ending));
}

// A team take's line in the club's news and the game notes: the name, the check's team phrase, the
// count and the ending.
void AppendTeamTakeLine(std::string& text, std::string_view name, const CRecordCheck& check, int count) {
    text.append(name).append(Piece(check.m_teamPhrase));
    AppendNumber(text, count);
    text.append(Piece(check.m_ending));
}

// The announcements of a check whose count passed an entry to the player: rare, so kept apart
// from the checks of every play.
[[gnu::cold, gnu::noinline]] void AnnounceTakes(const CPlayer& player, CTeam& club, int count,
                                               const CRecordCheck& check, CRecordNews& news, bool announceLeague,
                                               bool announceTeam) {
    const CLogText name = CLogNames::MakeFullName(player);
    std::string text;
    if (announceLeague) {
        AppendTakeLine(text, name, check, SubLeaguePlace(club), count);
        news.Announce(club, check, text.c_str(), text.c_str());
    }
    if (announceTeam) {
        text.clear();
        AppendTakeLine(text, name, check, ClubPlace(club), count);
        std::string teamText;
        AppendTeamTakeLine(teamText, name, check, count);
        news.Announce(club, check, text.c_str(), teamText.c_str());
    }
}

// What a check does once the count reached its entries: the rookie rule, the takes and their
// announcements. True unless the rookie rule stops it.
bool TakeRecord(const CCheckedEntries& entries, const CPlayer& player, CTeam& club, int count,
                const CRecordCheck& check, CRecordNews& news, CRecordTakerOnce& taker) {
    // Last, since it reads the player's past seasons: most counts stop at the entries.
    if (!PassesRookieRule(player, check.m_rookie)) return false;

    CRecordEntry& league = *entries.m_league;
    CRecordEntry* team = entries.m_team;
    const bool newTeamHolder = team && CRecordBook::TakeValue(*team, count, taker.Get(), check.m_dated);
    const bool newLeagueHolder = count >= check.m_leagueFrom && count >= league.m_value &&
                                 CRecordBook::TakeValue(league, count, taker.Get(), check.m_dated);
    const bool announceLeague = count >= check.m_minimum && newLeagueHolder;
    const bool announceTeam = team && count >= check.m_minimum && newTeamHolder;
    // Most checks of a play take an entry its holder already holds, silently.
    if (announceLeague || announceTeam) [[unlikely]]
        news.Takes(player, club, count, check, announceLeague, announceTeam);
    return true;
}

// Takes whose announcements wait, in the order made (see CGameRecordNews).
struct CHeldTakes {
    const CPlayer* m_player;
    CTeam* m_club;
    const CRecordCheck* m_check;
    int m_count;
    bool m_league;
    bool m_team;
};
std::vector<CHeldTakes> g_heldTakes;

// The announcements of the held takes: their news lines gathered, each file's written at once
// (a file's lines one after another, as many appends would leave them), and their game notes
// added in their turn. One is kept for every game: its buffers keep their room.
class CGatheredRecordNews {
public:
    // A held take's announcements as AnnounceTakes makes them, each line put together where it is
    // gathered (the lines of LeagueNewsLine and ClubNewsLine) and the club's copied from there.
    void Gather(const CHeldTakes& held) {
        CTeam& club = *held.m_club;
        const CRecordCheck& check = *held.m_check;
        const CLogText fullName = CLogNames::MakeFullName(*held.m_player);
        const std::string_view name = fullName.View();
        const CLogText abbreviation = FieldName(club.m_record.m_abbreviation, sizeof club.m_record.m_abbreviation);
        // The league's line, after the club's abbreviation; its text from there.
        const auto leagueLine = [&](const CLogText& place) {
            NextLine(m_league).append(kNewsPrefix).append(abbreviation.View()).append(": ");
            const size_t start = m_league.size();
            AppendTakeLine(m_league, name, check, place, held.m_count);
            return std::string_view(m_league).substr(start);
        };
        if (held.m_league) AddClubLine(club, leagueLine(SubLeaguePlace(club)));
        if (held.m_team) {
            leagueLine(ClubPlace(club));
            std::string& lines = NextLine(LinesOf(club)).append(kNewsPrefix);
            const size_t start = lines.size();
            AppendTeamTakeLine(lines, name, check, held.m_count);
            AppendGameNote(std::string_view(lines).substr(start));
        }
    }
    void Write() {
        if (!m_league.empty()) g_league->AppendLeagueNews(m_league.c_str());
        m_league.clear();
        for (auto& [club, lines] : m_clubs)
            if (club) {
                club->AppendTeamNews(lines.c_str());
                club = nullptr;
                lines.clear();
            }
    }

private:
    // The lines gathered, ready for one more after them.
    static std::string& NextLine(std::string& lines) {
        if (!lines.empty()) lines += '\n';
        return lines;
    }
    // A line of the club's news and the game notes.
    void AddClubLine(CTeam& club, std::string_view text) {
        NextLine(LinesOf(club)).append(kNewsPrefix).append(text);
        AppendGameNote(text);
    }
    std::string& LinesOf(CTeam& club) {
        for (auto& [gathered, lines] : m_clubs)
            if (gathered == &club) return lines;
        for (auto& [gathered, lines] : m_clubs)
            if (!gathered) {
                gathered = &club;
                return lines;
            }
        return m_clubs.emplace_back(&club, std::string()).second;
    }

    std::string m_league;
    std::vector<std::pair<CTeam*, std::string>> m_clubs;  // a club without lines is null
};

void WriteHeldTakes() {
    static CGatheredRecordNews news;
    for (const CHeldTakes& held : g_heldTakes) news.Gather(held);
    g_heldTakes.clear();
    news.Write();
}

// A game's announcements: league and club news and the game notes. While a game nobody watches
// is played (its news batched to its end), up to the records of its pitchers' decisions at its
// end, they wait, and are written with the end of its play or before anything else reaches the
// news or the notes (HoldNews): the announcements' code runs a few times in a row instead of in
// the middle of plays, and each file's lines are written at once. The checks they name are
// tables' rows, which outlive the game.
class CGameRecordNews : public CRecordNews {
public:
    explicit CGameRecordNews(CGame& game) : m_game(game) {}
    [[gnu::cold]] void Takes(const CPlayer& player, CTeam& club, int count, const CRecordCheck& check, bool league,
                             bool team) override {
        if (check.m_setsNewHolder) m_game.m_newRecordHolder = 1;
        if (!m_game.m_newsBatch) {
            CRecordNews::Takes(player, club, count, check, league, team);
            return;
        }
        g_heldTakes.push_back({&player, &club, &check, count, league, team});
        HoldNews(WriteHeldTakes);
    }
    void Announce(CTeam& club, const CRecordCheck&, const char* leagueText, const char* teamText) override {
        ::PostRecordNews(club, leagueText, teamText);
        AppendGameNote(teamText);
    }

private:
    CGame& m_game;
};

}  // namespace

void CRecordNews::Takes(const CPlayer& player, CTeam& club, int count, const CRecordCheck& check, bool league,
                        bool team) {
    AnnounceTakes(player, club, count, check, *this, league, team);
}

bool CheckRecord(CRecordBook& book, const CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                 CRecordNews& news, CRecordTakerOnce& taker) {
    CRecordEntry* leagueBlock = book.LeagueBlock(club.m_record.m_subLeague);
    if (!leagueBlock || !EntriesInBook(check)) return false;
    PrefetchKeptTaker(player);
    const auto entries = ReachedEntries(leagueBlock, book.TeamBlock(club.m_record.m_teamNumber), count, check);
    return entries && TakeRecord(*entries, player, club, count, check, news, taker);
}

void CGame::CheckPlayerRecord(CPlayer& player, CTeam& club, int count, const CRecordCheck& check,
                              CRecordTakerOnce& taker) {
    CGameRecordNews news(*this);
    if (CheckRecord(*m_recordBook, player, club, count, check, news, taker)) m_recordsChanged = 1;
}

void TakeReachedRecord(CRecordChecksOf& place, int count, const CRecordCheck& check) {
    PrefetchKeptTaker(place.m_player);
    const auto entries = ReachedEntries(place.m_leagueBlock, place.m_teamBlock, count, check);
    CGameRecordNews news(place.m_game);
    if (entries && TakeRecord(*entries, place.m_player, place.m_club, count, check, news, place.m_taker))
        place.m_game.m_recordsChanged = 1;
}

// Rare within a game: most calls come from NoteCareerHighs once a count passed the best.
void NoteCareerGameHigh(CPlayer& player, int change, int gameValue, uint8_t& best, int threshold, uint8_t& noted,
                        const char* text) {
    if (change <= 0 || gameValue <= best) return;
    best = uint8_t(gameValue);
    if (gameValue > threshold && !noted) AppendGameNote(NewsName(player) + text);
    noted = 1;
}
