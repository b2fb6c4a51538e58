#pragma once
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "game/GameExchange.h"
#include "gameimport/ExchangeFile.h"
#include "gameimport/GameImport.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"

// The fixture league with an exchange file of game 17 (club 1 at club 2), written by the engine
// after a seeded quick game, and the league put back as it was before that game: the game is
// to be imported into it. The schedule's current day (30) holds game 17.
class ImportFixture : public FixtureLeagueTest {
protected:
    static constexpr int kGame = 17;
    static constexpr int kDay = 30;
    static constexpr size_t kBlockHead = 3004;
    static constexpr size_t kPerPlayer = kPlayerRecordSize + sizeof(CBoxLineRecord);
    static constexpr int kPlayers = game_fixture::kPlayersPerTeam;

    ImportFixture() : FixtureLeagueTest(false, 4242) {}

    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        s_drawn = &m_drawn;
        SetTextObserver([](const CDrawnText& text) { s_drawn->push_back(text.m_text.c_str()); });
        const std::filesystem::path league = LeagueFolder();
        const std::filesystem::path saved = std::filesystem::path(m_root) / "saved";
        std::filesystem::copy(league, saved, std::filesystem::copy_options::recursive);
        {
            auto game = std::make_unique<CGame>(2, 1, 1, 0, kGame);
            ASSERT_TRUE(game->m_setupComplete);
            game->Play();
            ASSERT_TRUE(game->WriteGameExchangeFile());
            m_exchange = Bytes(game->GameExchangeFilePath());
        }
        std::filesystem::remove_all(league);
        std::filesystem::rename(saved, league);
        ReadAllPlayers();
        g_league->ReadFile();
        g_league->m_internetLeague = 1;
        TextToField("NL", g_league->m_subLeagues[0].m_abbreviation, sizeof g_league->m_subLeagues[0].m_abbreviation);
        CScheduleDay day;
        day.m_record.m_slots[0] = Slot(kGame, 1, 2);
        day.Write(kDay);
        WriteExchange();
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        EmptyImportBoxLines();
        FixtureLeagueTest::TearDown();
    }

    std::filesystem::path LeagueFolder() const { return std::filesystem::path(m_root) / g_leagueName.c_str(); }
    std::string ExchangePath() const { return (LeagueFolder() / "EXPIMP" / "GAME17.EXP").string(); }

    static CScheduleSlot Slot(int game, int away, int home) {
        CScheduleSlot slot{};
        slot.m_gameNumber = game;
        slot.m_awayTeam = uint8_t(away);
        slot.m_homeTeam = uint8_t(home);
        return slot;
    }

    // Writes the file as a game leaves it: the result's runs those of the box lines, and its
    // pitchers of record only where their lines carry the decision, so that a test that crafts
    // the lines crafts a game the import takes.
    void WriteExchange() {
        AgreeResult();
        WriteExchangeAsIs();
    }
    // Writes the bytes as the test left them.
    void WriteExchangeAsIs() {
        FILE* file = std::fopen(ExchangePath().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(m_exchange.data(), 1, m_exchange.size(), file);
        std::fclose(file);
    }

    // Where the parts of the engine's file lie (both blocks hold kPlayers players).
    static size_t BlockAt(int side) { return side * (kBlockHead + kPlayers * kPerPlayer); }
    static size_t PlayerAt(int side, int k) { return BlockAt(side) + kBlockHead + k * kPlayerRecordSize; }
    static size_t BoxLineAt(int side, int k) {
        return BlockAt(side) + kBlockHead + kPlayers * kPlayerRecordSize + k * sizeof(CBoxLineRecord);
    }
    static size_t ResultAt() { return 2 * (kBlockHead + kPlayers * kPerPlayer); }

    template <class T>
    T Get(size_t offset) const {
        T value{};
        std::memcpy(&value, m_exchange.data() + offset, sizeof value);
        return value;
    }
    template <class T>
    void Put(size_t offset, const T& value) {
        std::memcpy(m_exchange.data() + offset, &value, sizeof value);
    }
    // Changes a part of the file in place.
    template <class T, class F>
    void Change(size_t offset, F change) {
        T value = Get<T>(offset);
        change(value);
        Put(offset, value);
    }

    // Box line k or player record k of a club.
    template <class F>
    void Line(int side, int k, F change) {
        Change<CBoxLineRecord>(BoxLineAt(side, k), change);
    }
    template <class F>
    void Record(int side, int k, F change) {
        Change<CPlayerRecord>(PlayerAt(side, k), change);
    }

    void AgreeResult() {
        int runs[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < kPlayers; ++k) runs[side] += Get<CBoxLineRecord>(BoxLineAt(side, k)).m_batting.m_runs;
        const auto decided = [&](int side, int id, uint8_t CPitchingLine::*decision) {
            for (int k = 0; k < kPlayers; ++k) {
                const CBoxLineRecord line = Get<CBoxLineRecord>(BoxLineAt(side, k));
                if (line.m_playerId == id) return line.m_pitching.*decision == 1;
            }
            return false;
        };
        Change<CGameResultBlock>(ResultAt(), [&](CGameResultBlock& r) {
            r.m_awayRuns = runs[0];
            r.m_homeRuns = runs[1];
            const int winner = runs[1] > runs[0] ? 1 : 0;
            if (runs[0] == runs[1] || !decided(winner, r.m_winningPitcher, &CPitchingLine::m_wins)) r.m_winningPitcher = 0;
            if (runs[0] == runs[1] || !decided(1 - winner, r.m_losingPitcher, &CPitchingLine::m_losses))
                r.m_losingPitcher = 0;
        });
    }

    // Every box line of the file without a game in it: only what a test gives them is news.
    void ClearBoxLines() {
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < kPlayers; ++k)
                Change<CBoxLineRecord>(BoxLineAt(side, k), [](CBoxLineRecord& line) {
                    const int32_t id = line.m_playerId;
                    line = CBoxLineRecord{};
                    line.m_playerId = id;
                });
    }

    // Every file of the league folder, by its path within it.
    std::map<std::string, std::vector<unsigned char>> LeagueFiles() const {
        std::map<std::string, std::vector<unsigned char>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(LeagueFolder()))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), LeagueFolder()).string()] =
                    Bytes(entry.path().string().c_str());
        return files;
    }

    // A news file of the league folder as text; empty when missing.
    std::string News(const char* name) const {
        const std::vector<unsigned char> bytes = Bytes((LeagueFolder() / "news" / name).string().c_str());
        return std::string(bytes.begin(), bytes.end());
    }

    bool Drew(const std::string& text) const { return std::find(m_drawn.begin(), m_drawn.end(), text) != m_drawn.end(); }

    CScheduleSlot SlotOfDay(int dayNumber, int index) const {
        CScheduleDay day;
        day.Read(dayNumber);
        return day.m_record.m_slots[index];
    }

    std::vector<unsigned char> m_exchange;
    std::vector<std::string> m_drawn;
    static inline std::vector<std::string>* s_drawn = nullptr;
};
