#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Helpers.h"
#include "model/PlayerRecord.h"

namespace {

// The leagues the program folder ships, checked player by player against the database they were
// built from (the program folder's own copy of it).
constexpr const char* kShippedLeagues[] = {"create/2000", "create/1999", "car2000.lg"};

std::vector<CPlayerRecord> ReadPlayerRecords(const std::string& path) {
    std::vector<CPlayerRecord> records;
    std::ifstream file(path, std::ios::binary);
    CPlayerRecord record;
    while (file.read(reinterpret_cast<char*>(&record), sizeof record)) records.push_back(record);
    return records;
}

// A text as a name field of a player record keeps it.
CString FieldText(const CString& text) {
    char field[kNameWidth];
    TextToField(text, field, kNameWidth);
    return FieldToText(field, kNameWidth);
}

std::string Folded(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The database's names by birth date and the names folded to one case: a real player of a
// shipped league is found whatever case his names were given.
using CBirthAndNames = std::tuple<int, int, int, std::string, std::string>;
struct CDatabaseNames {
    std::string last;
    std::string first;
};

std::map<CBirthAndNames, CDatabaseNames> ReadDatabaseNames(const std::string& master) {
    std::map<CBirthAndNames, CDatabaseNames> names;
    std::ifstream file(master);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const CString row(line.c_str());
        // The fields as a player record holds them: cut to its width.
        const CString last = FieldText(CsvField(row + ",", 1));
        const CString first = FieldText(CsvField(row + ",", 2));
        const int month = atoi(CsvField(row + ",", 5)), day = atoi(CsvField(row + ",", 6));
        const int year = atoi(CsvField(row + ",", 7));
        names[{year, month, day, Folded(last.str()), Folded(first.str())}] = {last.str(), first.str()};
    }
    return names;
}

}  // namespace

// Every real player of the templates and the default league carries his names exactly as the
// database writes them ("C. J.", "McDonald", "DePhillips"), not re-cased.
TEST(ShippedLeagues, RealPlayersKeepTheirNamesAsTheDatabaseWritesThem) {
    const auto database = ReadDatabaseNames(std::string(TEST_PROGRAM_FOLDER) + "STATS/master.csv");
    ASSERT_GT(database.size(), 10000u);
    for (const char* league : kShippedLeagues) {
        const auto players = ReadPlayerRecords(std::string(TEST_PROGRAM_FOLDER) + league + "/players.dat");
        ASSERT_GT(players.size(), 500u) << league;
        int found = 0, initials = 0;
        for (const CPlayerRecord& p : players) {
            const std::string last = FieldToText(p.m_lastName, sizeof p.m_lastName).str();
            const std::string first = FieldToText(p.m_firstName, sizeof p.m_firstName).str();
            const auto entry = database.find({p.m_birthYear, p.m_birthMonth, p.m_birthDay, Folded(last), Folded(first)});
            if (entry == database.end()) continue;
            ++found;
            initials += first.find(". ") != std::string::npos;
            EXPECT_EQ(last, entry->second.last) << league;
            EXPECT_EQ(first, entry->second.first) << league << " " << last;
        }
        // Most players are real ones (the rest fill the minor leagues), some of them with initials.
        EXPECT_GT(found, static_cast<int>(players.size()) / 2) << league;
        EXPECT_GT(initials, 0) << league;
    }
}

// The real season a player brings from the database fills every column that its parts give:
// the database keeps earned runs only, so no pitcher shows fewer runs than earned runs, and his
// relief appearances are the games he did not start.
TEST(ShippedLeagues, RealPitchingSeasonsFillTheColumnsTheirPartsGive) {
    for (const char* league : kShippedLeagues) {
        int pitchers = 0;
        for (const CPlayerRecord& p : ReadPlayerRecords(std::string(TEST_PROGRAM_FOLDER) + league + "/players.dat")) {
            const CPitchingTotals& real = p.m_pitReal;
            if (real.m_games == 0) continue;
            ++pitchers;
            const std::string name = FieldToText(p.m_lastName, sizeof p.m_lastName).str();
            EXPECT_GE(real.m_runs, real.m_earnedRuns) << league << " " << name;
            EXPECT_EQ(real.m_reliefAppearances + real.m_gamesStarted, real.m_games) << league << " " << name;
            if (real.m_gamesStarted != 0) {
                EXPECT_DOUBLE_EQ(real.m_completeGamePct, real.m_completeGames * 100.0 / real.m_gamesStarted)
                    << league << " " << name;
            }
        }
        EXPECT_GT(pitchers, 300) << league;
    }
}
