/*
 * Turns record entries into screen text and typed answers back into entries. Card tables give each
 * page its labels, entry numbers and formats, and PAGES joins each table to a range of button ids.
 * A caller picks a page by scope and section or by a pressed button's id, then passes the entry,
 * card and line to RecordLineText or ApplyRecordAnswer. No state is kept here.
 */
#include "records/RecordBookPages.h"

#include <cmath>
#include <cstdlib>

#include "core/Helpers.h"
#include "records/RecordBook.h"

namespace {

using S = RecordShown;

// Card order also fixes the button ids, so moving a card moves its ids. Cards on entries 0, 1 and
// 29 need an average format, because those records are kept in m_average.
constexpr CRecordCard LEAGUE_BATTING_CARDS[] = {
    {"BATTING AVERAGE", 0, S::Average3}, {"AT BATS", 2, S::Count},        {"HITS", 4, S::Count},
    {"DOUBLES", 8, S::Count},            {"TRIPLES", 10, S::Count},       {"HOMERUNS", 12, S::Count},
    {"RBI", 16, S::Count},               {"RUNS", 3, S::Count},           {"WALKS", 18, S::Count},
    {"STRIKEOUTS", 19, S::Count},        {"STOLEN BASES", 20, S::Count},  {"HITTING STREAK", 6, S::Count},
    {"ROOKIE AVG", 1, S::Average3},      {"ROOKIE HITS", 5, S::Count},    {"ROOKIE HR", 13, S::Count},
    {"ROOKIE RBI", 17, S::Count},
};

constexpr CRecordCard LEAGUE_PITCHING_CARDS[] = {
    {"EARNED RUN AVERAGE", 29, S::Average2}, {"GAMES", 22, S::Count},          {"GAMES STARTED", 21, S::Count},
    {"WINS", 23, S::Count},                  {"LOSSES", 27, S::Count},         {"SAVES", 25, S::Count},
    {"BASES ON BALLS", 30, S::Count},        {"STRIKEOUTS", 31, S::Count},     {"ROOKIE WINS", 24, S::Count},
    {"ROOKIE SAVES", 26, S::Count},          {"ROOKIE STRIKEOUTS", 32, S::Count},
};

// The fourth column holds the pitchers' marks under their own heading.
constexpr CRecordCard SINGLE_GAME_CARDS[] = {
    {"AT BATS 9 INNINGS", 36, S::Count}, {"AT BATS X INNINGS", 35, S::Count}, {"HITS 9 INNINGS", 39, S::Count},
    {"HITS X INNINGS", 38, S::Count},    {"DOUBLES", 40, S::Count},           {"TRIPLES", 41, S::Count},
    {"HOMERUNS", 42, S::Count},          {"RBI", 45, S::Count},               {"RUNS", 37, S::Count},
    {"STOLEN BASES", 46, S::Count},      {"BASES ON BALLS", 43, S::Count},    {"STRIKEOUTS", 44, S::Count},
    {"STRIKEOUTS", 33, S::Count},        {"BASES ON BALLS", 34, S::Count},
};

constexpr CRecordCard TEAM_BATTING_CARDS[] = {
    {"BATTING AVERAGE", 0, S::Average3}, {"AT BATS", 2, S::Count},       {"HITS", 4, S::Count},
    {"DOUBLES", 8, S::Count},            {"TRIPLES", 10, S::Count},      {"HOMERUNS", 12, S::Count},
    {"RBI", 16, S::Count},               {"RUNS", 3, S::Count},          {"WALKS", 18, S::Count},
    {"STRIKEOUTS", 19, S::Count},        {"STOLEN BASES", 20, S::Count}, {"HITTING STREAK", 6, S::Count},
    {"ROOKIE HR", 13, S::Count},
};

constexpr CRecordCard TEAM_PITCHING_CARDS[] = {
    {"EARNED RUN AVERAGE", 29, S::Average2}, {"GAMES", 22, S::Count},      {"WINS", 23, S::Count},
    {"LOSSES", 27, S::Count},                {"SAVES", 25, S::Count},      {"BASES ON BALLS", 30, S::Count},
    {"STRIKEOUTS", 31, S::Count},            {"K's IN ONE GAME", 33, S::Count},
};

// Rows must follow the order of RecordPageId, as RecordPageOf indexes by it. Each card takes four
// ids: the 16 league batting cards use 10 to 73, and a longer table must not reach the next base.
constexpr CRecordPage PAGES[] = {
    {LEAGUE_BATTING, 10, false, false, LEAGUE_BATTING_CARDS},
    {LEAGUE_PITCHING, 100, false, false, LEAGUE_PITCHING_CARDS},
    {SINGLE_GAME, 200, false, true, SINGLE_GAME_CARDS},
    {TEAM_BATTING, 310, true, false, TEAM_BATTING_CARDS},
    {TEAM_PITCHING, 400, true, false, TEAM_PITCHING_CARDS},
};

// A new RecordShown format counts as an average here, while RecordLineText shows m_value for it
// until it gets its own test.
bool IsAverage(const CRecordCard& card) { return card.shown != RecordShown::Count; }

}  // namespace

const CRecordPage* RecordPageOf(int scope, int section) {
    // The section is an offset into PAGES: scope 2 with section 1 gives PAGES[3 + 1], club
    // pitching. Scopes 0 and 1 share a page, so the block is the caller's choice.
    if (section < 0 || section > 2) return nullptr;
    if (scope == 2) return section == 2 ? nullptr : &PAGES[TEAM_BATTING + section];
    return &PAGES[LEAGUE_BATTING + section];
}

const CRecordPage* RecordPageOfCommand(int command) {
    for (const CRecordPage& page : PAGES)
        if (command >= page.base && command < page.base + 4 * int(page.cards.size())) return &page;
    return nullptr;
}

CString RecordLineText(const CRecordEntry& entry, const CRecordCard& card, int line, bool dated) {
    switch (line) {
        case 0:
            if (card.shown == RecordShown::Average3) return FloatToText(entry.m_average, 3);
            if (card.shown == RecordShown::Average2) return FloatToText(entry.m_average, 2);
            return IntToText(entry.m_value);
        case 1: return CRecordBook::HolderName(entry);
        case 2: return CRecordBook::TeamName(entry);
        default:
            if (!dated) return IntToText(entry.m_year);
            return IntToText(entry.m_month) + "/" + IntToText(entry.m_day) + "/" + IntToText(entry.m_year);
    }
}

// Only the field behind the line is written, so m_playerId stays when a new holder is typed.
bool ApplyRecordAnswer(CRecordEntry& entry, const CRecordCard& card, int line, bool dated, const char* answer) {
    int value = 0;   // the packed entry's fields take a number through a copy
    switch (line) {
        case 0:
            if (IsAverage(card)) {
                // "nan" or "inf" would make a record no season can beat or match.
                const double average = std::atof(answer);
                if (!std::isfinite(average)) return false;
                entry.m_average = average;
                return true;
            }
            if (!ReadLeadingNumber(answer, value)) return false;
            entry.m_value = value;
            return true;
        case 1: TextToField(answer, entry.m_holderName, sizeof entry.m_holderName); return true;
        case 2: TextToField(answer, entry.m_teamName, sizeof entry.m_teamName); return true;
        default: break;
    }
    if (!dated) {
        if (!ReadLeadingNumber(answer, value)) return false;
        entry.m_year = value;
        return true;
    }
    // One comma closes the last number as a field of its own.
    const CString fields = CString(answer) + ",";
    int month = 0, day = 0, year = 0;
    // All three parts are read before any is stored, so a bad part cannot leave a half-changed
    // date. "7,4,1998" is stored as month 7, day 4, year 1998.
    if (!ReadLeadingNumber(CsvField(fields, 0), month) || !ReadLeadingNumber(CsvField(fields, 1), day) ||
        !ReadLeadingNumber(CsvField(fields, 2), year))
        return false;
    entry.m_month = month;
    entry.m_day = day;
    entry.m_year = year;
    return true;
}
