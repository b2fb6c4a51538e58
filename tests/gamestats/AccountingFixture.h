#pragma once
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "game/GameStateFixture.h"
#include "game/GameNotes.h"
#include "game/PlayCredits.h"
#include "model/Team.h"
#include "records/RecordBook.h"

// A league game ready for its first pitch, the away side at bat, in a sub-league abbreviated
// "NL", with a fresh record book. The accounting is driven call by call as the plays do.
class AccountingFixture : public GameStateFixture {
protected:
    using Changes = std::array<int, 16>;

    void SetUp() override {
        GameStateFixture::SetUp();
        TextToField("NL", g_league->m_subLeagues[0].m_abbreviation, 3);
        G().m_inning = 3;
        G().m_battingSide = 0;
        G().m_fieldingSide = 1;
        G().m_batter = Batter(0);
        G().m_pitcher = G().m_sidePitcher[1];
        ClearGameNotes();
    }

    void Bat(const Changes& c) {
        G().CreditBatting(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13],
                          c[14], c[15]);
    }
    void Pitch(const Changes& c, CPlayer* pitcher = nullptr) {
        G().CreditPitching(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13],
                           c[14], c[15], pitcher ? pitcher : G().m_pitcher);
    }
    CRecordBook& Book() { return *G().m_recordBook; }
    CRecordEntry& League(int k) { return *Book().LeagueEntry(0, k); }
    CRecordEntry& Club(int k) { return *Book().TeamEntry(1, k); }  // the away club is number 1

    // The styled lines of a news file of the league folder (headings left out), and the notes.
    // Read through the game's own files: the game's save still holds what it wrote.
    static std::vector<std::string> NewsLines(const char* file) {
        CStdioFile in;
        std::vector<std::string> lines;
        if (!in.Open(LeagueFilePath(file), CFile::modeRead)) return lines;
        for (CString line; in.ReadString(line);)
            if (line.GetLength() > 0 && line[0] == '1') lines.emplace_back(static_cast<const char*>(line));
        return lines;
    }
    // The notes' words in one text: each line without its prefix and line end.
    static std::string Notes() {
        std::string text;
        const auto add = [&text](const CString& line) {
            std::string words(static_cast<const char*>(line));
            words = words.substr(8);
            if (!words.empty() && words.back() == '\n') words.pop_back();
            text += words;
        };
        for (int i = 0; i < g_gameNotes.GetSize(); ++i) add(g_gameNotes.GetItem<CNoteLine>(i)->m_text);
        if (g_gameNoteLine) add(g_gameNoteLine->m_text);
        return text;
    }
    static std::string Name(const CPlayer* p) { return std::string(p->FirstName() + " " + p->LastName()); }
};

// The changes of a call as the plays pass them.
namespace plays {
constexpr std::array<int, 16> kWalk = {1, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kSingle = {1, 1, 1, 1};
constexpr std::array<int, 16> kDouble = {1, 1, 1, 0, 1};
constexpr std::array<int, 16> kHomeRun = {1, 1, 1, 0, 0, 0, 1};
constexpr std::array<int, 16> kOut = {1, 1};
constexpr std::array<int, 16> kStrikeout = {1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kRbi = {0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kRbiTakenBack = {0, 0, 0, 0, 0, 0, 0, -1};
constexpr std::array<int, 16> kSacrificeFlyCorrection = {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kInterference = {1};
// Pitching: BF, AB, outs, H, 1B, 2B, 3B, HR, R, ER, BB, K, HBP, -, WP, BK.
constexpr std::array<int, 16> kWalkAllowed = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kStrikeoutPitched = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kOneOut = {0, 0, 1};
constexpr std::array<int, 16> kDoublePlay = {1, 1, 2};
constexpr std::array<int, 16> kEarnedRun = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
}  // namespace plays
