/*
 * Edits one value of a player, chosen by a field number. EditPlayerField looks the number up in
 * EDIT_FIELDS, and Edit then prompts or steps according to the row's kind and writes the result
 * into the record at a byte offset held in the row. When the edit goes through, the player's
 * grades and values are derived again; when it returns false, that work is skipped. Adding an
 * ordinary field therefore takes only a new table row, built with one of the small constexpr
 * helpers.
 */
#include "playerscreens/PlayerEditor.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "ui/Dialogs.h"

namespace {

// Selects the branch in Edit, and with it which other members of the row count: a Decimal, for
// instance, ignores min and max, and a Cycle has no prompt lines.
enum class Kind : uint8_t {
    Text,       // a name of 15 characters
    Number,     // a whole number within [m_min, m_max]
    Decimal,    // a rate; above 100 it is read as thousandths (345 is .345)
    Birthday,   // month, day and year; the age follows
    Range,      // a range rating, then the fielding percentage at the same position
    Cycle,      // steps to the next value, no prompt
    None,       // no value: only the grades and values are derived again
};

// Read only by EditNumber, after the answer has passed the range check. Rows of other kinds carry
// AsTyped as a filler.
enum class Rule : uint8_t {
    AsTyped,
    AboveZero,      // kept when the answer is 0 or less
    NotZero,        // kept when the answer is 0
    HundredMinus,   // 100 minus the answer (effectiveness is kept as the part lost)
    ClearsInjury,   // an injury length of 0 also ends the injury
};

// How a Cycle finds its next value. Position steps just like Wrap, but is told apart because the
// pitcher flag has to follow it.
enum class Step : uint8_t { Wrap, Bats, Throws, Status, Position };

// What is derived again after the edit, beyond the grades and values every edit re-derives.
enum class Derive : uint8_t { Nothing, RatingLine, Talent };

// Where a value lies: its offset in the record and its width; a value kept in the three rating
// lines at once has three places.
struct Place {
    // Sixteen bits, so an edited member must start within the first 65536 bytes of the record; the
    // casts that fill this in would cut a larger offset without an error.
    uint16_t offset;
    uint8_t width;      // 1 or 2 bytes of a whole number; 8 a double; kNameWidth a name
    bool isSigned;
};

// One row of the table. It holds no pointer to a player, only places relative to the start of a
// record, so the same constant rows serve every player.
struct EditField {
    int field;
    Kind kind;
    const char* line1;
    const char* line2;
    Place places[3];
    // EditNumber writes the answer to this many places. A birthday also has three, but there each
    // place takes a different number.
    int placeCount;        // places in use
    // Used by Number, Range and the wrapping cycles. The Bats, Throws and Status steps have their
    // order in code and do not look at these.
    int min, max;       // the answer's range, or the cycle's wrap range
    Rule rule;
    Step step;
    Derive derive;
};

template <class T>
constexpr Place PlaceOf(std::size_t offset) {
    // T(-1) < T(0) holds for signed types only, since -1 turns into the largest value of an
    // unsigned one. An int16_t member gives width 2 and signed, a uint8_t width 1 and unsigned.
    // For a double the flag is true as well, but doubles are copied whole and never consult it.
    return {static_cast<uint16_t>(offset), static_cast<uint8_t>(sizeof(T)), T(-1) < T(0)};
}

#define AT(member) offsetof(CPlayerRecord, member)
// Starts of the rating lines inside the record. A value in a line is found by adding the member's
// offset within the line, so one member name serves the overall line and both splits.
constexpr std::size_t BAT_LHP = AT(m_batRatingVsLhp), BAT_RHP = AT(m_batRatingVsRhp), BAT_ALL = AT(m_batRating);
constexpr std::size_t PIT_LHB = AT(m_pitRatingVsLhb), PIT_RHB = AT(m_pitRatingVsRhb), PIT_ALL = AT(m_pitRating);
// The width comes from the member's declared type, so the table follows if a member changes
// between one and two bytes. A whole number of four bytes would not work: ReadWhole and WriteWhole
// treat any width but 1 as 2.
#define BAT(line, member) PlaceOf<decltype(CBattingLine::member)>(line + offsetof(CBattingLine, member))
#define PIT(line, member) PlaceOf<decltype(CPitchingLine::member)>(line + offsetof(CPitchingLine, member))
#define REC(member) PlaceOf<decltype(CPlayerRecord::member)>(AT(member))
#define BYTE_AT(offset) PlaceOf<uint8_t>(offset)

constexpr Place NAME(std::size_t offset) { return {static_cast<uint16_t>(offset), kNameWidth, false}; }

// Upper limits for answers, matched to the width of the target. WriteWhole keeps only the low
// bits, so a limit too large for its member would let 256 be stored as 0 in a byte.
constexpr int BYTE_MAX = 255;
constexpr int WORD_MAX = 65535;
constexpr int SHORT_MAX = 32767;

constexpr EditField Text(int field, const char* prompt, std::size_t offset) {
    return {field, Kind::Text, prompt, "", {NAME(offset)}, 1, 0, 0, Rule::AsTyped, Step::Wrap, Derive::Nothing};
}
constexpr EditField Cycle(int field, Place place, int low, int high, Step step = Step::Wrap,
                          Derive derive = Derive::Nothing) {
    return {field, Kind::Cycle, "", "", {place}, 1, low, high, Rule::AsTyped, step, derive};
}
// The minimum is always 0, so negative answers are refused before any rule is applied.
constexpr EditField Number(int field, const char* line1, const char* line2, Place place, int max,
                           Rule rule = Rule::AsTyped, Derive derive = Derive::Nothing) {
    return {field, Kind::Number, line1, line2, {place}, 1, 0, max, rule, Step::Wrap, derive};
}
// The same number goes into the overall line and both splits, which keeps the three in agreement
// without a later derivation; hence Derive::Nothing.
constexpr EditField NumberInThree(int field, const char* line1, const char* line2, Place a, Place b, Place c) {
    return {field, Kind::Number, line1, line2, {a, b, c}, 3, 0, BYTE_MAX, Rule::AsTyped, Step::Wrap, Derive::Nothing};
}
constexpr EditField Decimal(int field, const char* line1, const char* line2, Place place) {
    return {field, Kind::Decimal, line1, line2, {place}, 1, 0, 0, Rule::AsTyped, Step::Wrap, Derive::RatingLine};
}
// Positions 1 to 9 become fields 11 to 19, and the position is used directly as the index in both
// arrays. Position 3 is field 13: its rating is byte 3 of m_range and its percentage starts 24
// bytes into m_fieldingPct.
constexpr EditField Range(int position) {
    return {10 + position, Kind::Range, "Enter Rating (0-5):", "(0=None,1=F,5=A)",
            {BYTE_AT(AT(m_range) + position), PlaceOf<double>(AT(m_fieldingPct) + sizeof(double) * position)},
            2, 0, 5, Rule::AsTyped, Step::Wrap, Derive::Nothing};
}
// The grade is an index into m_batTalent and does not follow the field order: walks (field 54) use
// 5 and strikeouts (field 57) use 4.
constexpr EditField BatTalent(int field, int grade) {
    return Cycle(field, BYTE_AT(AT(m_batTalent) + grade), 1, 5, Step::Wrap, Derive::Talent);
}
// Uses the same indexes as the batting talents. Index 2, which is triples there, has no pitching
// field.
constexpr EditField PitTalent(int field, int grade) {
    return Cycle(field, BYTE_AT(AT(m_pitTalent) + grade), 1, 5, Step::Wrap, Derive::Talent);
}

// Rows are found by their number and not by their position, so gaps are allowed and order is free.
// A number must appear once, since the first match wins. Counting values mostly use AboveZero
// where 0 is not accepted as a rating, while triples and home runs may be 0.
const EditField EDIT_FIELDS[] = {
    Text(0, "Enter first name :", AT(m_firstName)),
    Text(1, "Enter last name :", AT(m_lastName)),
    Text(2, "Enter nickname :", AT(m_nickname)),
    Number(3, "Enter number :", "", REC(m_uniformNumber), SHORT_MAX),
    {4, Kind::Birthday, "New birthday (MM,DD,YYYY):", "Example : 12,7,1965",
     {REC(m_birthMonth), REC(m_birthDay), REC(m_birthYear)}, 3, 0, SHORT_MAX, Rule::AsTyped, Step::Wrap,
     Derive::Nothing},
    Cycle(5, REC(m_bats), 0, 0, Step::Bats),
    Cycle(6, REC(m_throws), 0, 0, Step::Throws),
    Cycle(7, REC(m_position), 1, 10, Step::Position),
    Cycle(8, REC(m_role), 1, 3),
    Range(1), Range(2), Range(3), Range(4), Range(5), Range(6), Range(7), Range(8), Range(9),
    Cycle(20, REC(m_catcherArm), 0, 5),
    Number(21, "Enter PB in 162 G :", "", REC(m_passedBalls), BYTE_MAX),
    Cycle(22, REC(m_outfieldArm), 0, 5),
    Cycle(23, REC(m_starterDuration), 0, 5),
    Cycle(24, REC(m_relieverDuration), 0, 5),
    Cycle(25, REC(m_holdingRunners), 0, 5),
    Number(26, "Enter groundball pct. :", "Example : 65", REC(m_groundballPct), 100, Rule::NotZero),
    Cycle(27, REC(m_speed), 1, 5),
    Cycle(28, REC(m_stealing), 1, 5),
    Cycle(29, REC(m_sacrificeBunt), 1, 5),
    Cycle(30, REC(m_buntForHit), 1, 5),
    Cycle(31, REC(m_injuryRating), 0, 2),

    Decimal(40, "Enter AVG vs. LHP:", "Example : 0.345", BAT(BAT_LHP, m_avg)),
    Decimal(41, "Enter AVG vs. RHP:", "Example : 0.345", BAT(BAT_RHP, m_avg)),
    BatTalent(42, 0),
    Number(43, "Enter doubles vs. LHP:", "(Based on 550 AB)", BAT(BAT_LHP, m_doubles), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(44, "Enter doubles vs. RHP:", "(Based on 550 AB)", BAT(BAT_RHP, m_doubles), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    BatTalent(45, 1),
    Number(46, "Enter triples vs. LHP:", "(Based on 550 AB)", BAT(BAT_LHP, m_triples), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    Number(47, "Enter triples vs. RHP:", "(Based on 550 AB)", BAT(BAT_RHP, m_triples), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    BatTalent(48, 2),
    Number(49, "Enter HR vs. LHP:", "(Based on 550 AB)", BAT(BAT_LHP, m_homeRuns), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    Number(50, "Enter HR vs. RHP:", "(Based on 550 AB)", BAT(BAT_RHP, m_homeRuns), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    BatTalent(51, 3),
    Number(52, "Enter BB vs. LHP:", "(Based on 550 PA)", BAT(BAT_LHP, m_walks), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(53, "Enter BB vs. RHP:", "(Based on 550 PA)", BAT(BAT_RHP, m_walks), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    BatTalent(54, 5),
    Number(55, "Enter Ks vs. LHP:", "(Based on 550 AB)", BAT(BAT_LHP, m_strikeouts), WORD_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(56, "Enter Ks vs. RHP:", "(Based on 550 AB)", BAT(BAT_RHP, m_strikeouts), WORD_MAX, Rule::AboveZero,
           Derive::RatingLine),
    BatTalent(57, 4),
    NumberInThree(58, "Enter HBP :", "(Based on 550 PA)", BAT(BAT_ALL, m_hitByPitch), BAT(BAT_LHP, m_hitByPitch),
                  BAT(BAT_RHP, m_hitByPitch)),

    Decimal(60, "Enter AVG vs. LHB:", "Example : 0.267", PIT(PIT_LHB, m_oppAvg)),
    Decimal(61, "Enter AVG vs. RHB:", "Example : 0.267", PIT(PIT_RHB, m_oppAvg)),
    PitTalent(62, 0),
    Number(63, "Enter DA vs. LHB:", "(Based on 550 AB)", PIT(PIT_LHB, m_doubles), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(64, "Enter DA vs. RHB:", "(Based on 550 AB)", PIT(PIT_RHB, m_doubles), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    PitTalent(65, 1),
    Number(66, "Enter HRA vs. LHB:", "(Based on 550 AB)", PIT(PIT_LHB, m_homeRuns), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    Number(67, "Enter HRA vs. RHB:", "(Based on 550 AB)", PIT(PIT_RHB, m_homeRuns), BYTE_MAX, Rule::AsTyped,
           Derive::RatingLine),
    PitTalent(68, 3),
    Number(69, "Enter BB vs. LHB:", "(Based on 550 BF)", PIT(PIT_LHB, m_walks), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(70, "Enter BB vs. RHB:", "(Based on 550 BF)", PIT(PIT_RHB, m_walks), BYTE_MAX, Rule::AboveZero,
           Derive::RatingLine),
    PitTalent(71, 5),
    Number(72, "Enter Ks vs. LHB:", "(Based on 550 AB)", PIT(PIT_LHB, m_strikeouts), WORD_MAX, Rule::AboveZero,
           Derive::RatingLine),
    Number(73, "Enter Ks vs. RHB:", "(Based on 550 AB)", PIT(PIT_RHB, m_strikeouts), WORD_MAX, Rule::AboveZero,
           Derive::RatingLine),
    PitTalent(74, 4),
    NumberInThree(75, "Enter HBP :", "(Based on 550 BF)", PIT(PIT_ALL, m_hitBatsmen), PIT(PIT_LHB, m_hitBatsmen),
                  PIT(PIT_RHB, m_hitBatsmen)),
    NumberInThree(76, "Enter WP :", "(Based on 550 BF)", PIT(PIT_ALL, m_wildPitches), PIT(PIT_LHB, m_wildPitches),
                  PIT(PIT_RHB, m_wildPitches)),
    NumberInThree(77, "Enter Balks :", "(Based on 550 BF)", PIT(PIT_ALL, m_balks), PIT(PIT_LHB, m_balks),
                  PIT(PIT_RHB, m_balks)),

    Cycle(90, REC(m_status), 0, 6, Step::Status),
    Number(91, "Enter injury length :", "(Number of days)", REC(m_injuryDays), SHORT_MAX, Rule::ClearsInjury),
    Number(92, "Enter effectiveness pct. :", "(Number of days)", REC(m_effectivenessPct), 100, Rule::HundredMinus),
    Number(93, "Enter DL-days left :", "(Number of days)", REC(m_dlDaysLeft), SHORT_MAX),
};
#undef AT
#undef BAT
#undef PIT
#undef REC
#undef BYTE_AT

// Places are plain byte offsets, so this is where a row meets an actual player. Nothing checks
// that the offset fits the type used on it; that rests on the table.
unsigned char* Bytes(CPlayer& player, const Place& place) {
    return reinterpret_cast<unsigned char*>(&player.Record()) + place.offset;
}

int64_t ReadWhole(CPlayer& player, const Place& place) {
    const unsigned char* at = Bytes(player, place);
    // The sign decides how the same bits are read: a byte of 0xFF is -1 when signed and 255 when
    // not.
    if (place.width == 1) return place.isSigned ? int64_t(int8_t(at[0])) : int64_t(at[0]);
    uint16_t word;
    // Copied and not read through a cast pointer, which avoids any demand on alignment or on the
    // member's declared type.
    std::memcpy(&word, at, sizeof word);
    return place.isSigned ? int64_t(int16_t(word)) : int64_t(word);
}

void WriteWhole(CPlayer& player, const Place& place, int64_t value) {
    unsigned char* at = Bytes(player, place);
    if (place.width == 1) {
        at[0] = static_cast<unsigned char>(value);
        return;
    }
    // The conversion keeps the low 16 bits, which suits signed and unsigned members alike. Callers
    // must have checked the range already.
    const uint16_t word = static_cast<uint16_t>(value);
    std::memcpy(at, &word, sizeof word);
}

void WriteDouble(CPlayer& player, const Place& place, double value) { std::memcpy(Bytes(player, place), &value, sizeof value); }

// The answer to a prompt; false when the prompt was cancelled.
bool Ask(const EditField& f, CString& answer, const char* line1 = nullptr, const char* line2 = nullptr) {
    bool cancelled = false;
    answer = PromptText(line1 ? line1 : f.line1, line2 ? line2 : f.line2, &cancelled);
    return !cancelled;
}

void Refuse(int min, int max) {
    ShowInfoBox("Please enter a number from", IntToText(min) + " to " + IntToText(max) + " !");
}

// A whole number within [min, max]; an empty answer keeps the field silently, anything else that
// is no such number is refused with a box.
bool AskWhole(const EditField& f, int64_t& value, int min, int max, const char* line1 = nullptr,
              const char* line2 = nullptr) {
    CString answer;
    if (!Ask(f, answer, line1, line2)) return false;
    CString trimmed = answer;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    // The limits are tested only once the text has been read as a number. The value is still 64
    // bits wide here, so a large answer is compared as typed and not after being cut to the
    // member's width.
    if (!ReadNumber(answer, value) || value < min || value > max) {
        Refuse(min, max);
        return false;
    }
    return true;
}

// A rate as typed (blanks around it allowed), not negative.
bool AskDecimal(const char* line1, const char* line2, double& value) {
    bool cancelled = false;
    const CString answer = PromptText(line1, line2, &cancelled);
    if (cancelled) return false;
    CString trimmed = answer;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return false;
    // The limit of 1000 leaves room for rates typed as thousandths. The number is returned
    // unscaled, because dividing it is the choice of the caller: Edit does it, EditRange does not.
    if (!ReadDecimal(trimmed, value) || value < 0 || value > 1000) {
        ShowInfoBox("Please enter a number", "like 0.345 or 345 !");
        return false;
    }
    return true;
}

int NextInCycle(const EditField& f, int value) {
    switch (f.step) {
        // Right, left, switch and right again; any other stored value becomes 'R'.
        case Step::Bats: return value == 'R' ? 'L' : value == 'L' ? 'S' : 'R';
        case Step::Throws: return value == 'R' ? 'L' : 'R';
        case Step::Status: {
            // OK (0), injured (5), day-to-day (6), OK again.
            const int next = value + 1;
            // From 0 the next value is 1, which jumps to 5; 5 gives 6; 6 gives 7, which returns to
            // 0.
            return next == 1 ? 5 : next >= 7 ? 0 : next;
        }
        // With a range of 1 to 5, a 5 goes back to 1 and a 3 becomes 4.
        default: return value + 1 > f.max ? f.min : value + 1;
    }
}

// The age on the league's day of one born on that date.
int AgeOn(int64_t month, int64_t day, int64_t year) {
    const CLeague& league = *g_league;
    // The difference in years counts one too many until the birthday has come round: in a league
    // year of 2005, someone born in 1975 is 30, but 29 while the birthday is still ahead.
    return static_cast<int>(league.m_year - year) - (BirthdayToCome(int(month), int(day), league) ? 1 : 0);
}

void RecomputeAge(CPlayer& p) { p.m_age = static_cast<int16_t>(AgeOn(p.m_birthMonth, p.m_birthDay, p.m_birthYear)); }

// A birthday of three numbers; a year below 1800 that is not 0 is of the 1900s. A 0 leaves that
// part unknown; a day the month does not have (February 29 is a birthday) or a birthday after
// the league's day is refused.
bool EditBirthday(const EditField& f, CPlayer& p) {
    CString answer;
    if (!Ask(f, answer)) return false;
    // The added comma ends the third field the way the typed ones end the first two.
    const CString fields = answer + ",";
    const int limits[3] = {12, 31, SHORT_MAX};
    int64_t values[3];
    // Once a part fails, the later ones are not read and their values stay unset, so each
    // following check tests valid first.
    bool valid = true;
    for (int k = 0; k < 3; ++k)
        valid = valid && ReadNumber(CsvField(fields, k), values[k]) && values[k] >= 0 && values[k] <= limits[k];
    // Typing 65 gives 1965. This must come before the age check, which needs the full year.
    if (valid && values[2] < 1800 && values[2] != 0) values[2] += 1900;
    // An unknown month skips the check, so CalendarDaysInMonth is only asked about months 1 to 12.
    // February is taken as 29 days whatever the year.
    if (valid && values[0] != 0 && values[1] > (values[0] == 2 ? 29 : CalendarDaysInMonth(int(values[0])))) valid = false;
    if (valid && values[2] != 0 && AgeOn(values[0], values[1], values[2]) < 0) valid = false;
    if (!valid) {
        ShowInfoBox("Please enter the birthday", "as in 12,7,1965 !");
        return false;
    }
    // Nothing is written until all three parts have passed, so a refused birthday leaves the old
    // one whole. The age is computed afterwards because RecomputeAge reads the date back from the
    // record.
    for (int k = 0; k < 3; ++k) WriteWhole(p, f.places[k], values[k]);
    RecomputeAge(p);
    return true;
}

bool EditNumber(const EditField& f, CPlayer& p) {
    int64_t value = 0;
    if (!AskWhole(f, value, f.min, f.max)) return false;
    // AboveZero and NotZero drop the answer without a box, unlike a number outside the range,
    // which AskWhole has already reported.
    switch (f.rule) {
        case Rule::AboveZero:
            if (value <= 0) return false;
            break;
        case Rule::NotZero:
            if (value == 0) return false;
            break;
        // An answer of 80 is stored as 20. The row's limit of 100 keeps the result from going
        // below 0.
        case Rule::HundredMinus: value = 100 - value; break;
        case Rule::ClearsInjury:
            // Both status members are cleared together, and the 0 is still written as the length
            // below.
            if (value == 0) p.m_status = p.m_injuryStatus = 0;
            break;
        default: break;
    }
    for (int k = 0; k < f.placeCount; ++k) WriteWhole(p, f.places[k], value);
    return true;
}

// The range rating, then the fielding percentage at that position (kept when 0, never read as
// thousandths).
bool EditRange(const EditField& f, CPlayer& p) {
    int64_t rating = 0;
    if (!AskWhole(f, rating, f.min, f.max)) return false;
    // Stored before the second prompt, so cancelling or leaving out the percentage still keeps the
    // new rating, and the edit counts as made.
    WriteWhole(p, f.places[0], rating);
    double pct = 0;
    if (AskDecimal("Enter fielding pct. :", "Example :0.976", pct) && pct != 0) WriteDouble(p, f.places[1], pct);
    return true;
}

bool Edit(const EditField& f, CPlayer& p) {
    switch (f.kind) {
        case Kind::Text: {
            CString answer;
            if (!Ask(f, answer)) return false;
            // Unlike the number prompts, this has no test for an empty answer: only a cancelled
            // prompt keeps the old name.
            TextToField(answer, reinterpret_cast<char*>(Bytes(p, f.places[0])), kNameWidth);
            return true;
        }
        case Kind::Number: return EditNumber(f, p);
        case Kind::Decimal: {
            double value = 0;
            if (!AskDecimal(f.line1, f.line2, value)) return false;
            WriteDouble(p, f.places[0], value > 100 ? value / 1000 : value);
            return true;
        }
        case Kind::Birthday: return EditBirthday(f, p);
        case Kind::Range: return EditRange(f, p);
        case Kind::Cycle:
            WriteWhole(p, f.places[0], NextInCycle(f, static_cast<int>(ReadWhole(p, f.places[0]))));
            // Reads the position just written, so it has to follow the write. Position 1 is the
            // pitcher.
            if (f.step == Step::Position) p.m_isPitcher = p.m_position == 1 ? 1 : 0;
            return true;
        // Reports success although nothing was written, so that EditPlayerField goes on to derive
        // the grades and values.
        default: return true;
    }
}

const EditField NO_VALUE = {0, Kind::None, "", "", {}, 0, 0, 0, Rule::AsTyped, Step::Wrap, Derive::Nothing};

// Returns a reference to a constant that lives as long as the program, so the caller may keep it.
// An unknown number gives NO_VALUE and not an error.
const EditField& FieldNumbered(int field) {
    for (const EditField& f : EDIT_FIELDS)
        if (f.field == field) return f;
    return NO_VALUE;
}

}  // namespace

void EditPlayerField(int field, CPlayer& player) {
    const EditField& f = FieldNumbered(field);
    if (!Edit(f, player)) return;
    // Talent grades set by hand give way to those the rating lines give.
    if (f.derive == Derive::RatingLine) {
        // A changed rating line replaces the talent grades too, whereas an edited talent must not
        // reach ComputeTalentGrades, or the grade just chosen would be overwritten.
        player.ComputeActualGrades();
        player.ComputeTalentGrades();
    } else if (f.derive == Derive::Talent) {
        player.ComputeActualGrades();
    }
    // Runs after every edit that went through, and after ComputeTalentGrades where that was
    // called. ComputeValues comes last, once the grades are settled.
    player.ComputeActualGrades();
    player.ComputeValues();
}
