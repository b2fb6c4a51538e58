#pragma once
// A tally of the events watched games report and of the panel lines each one was told in, kept
// through the event watcher: which event types came up, which of them the panel told, and
// whether every after-hit record remark left the new-record flag cleared.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "pbp/EventWatcher.h"
#include "platform/Headless.h"

// Events with nothing to tell: the pinch runner is shown by the line-up, not by the panel.
constexpr int kSilentEventTypes[] = {53};

class CEventTally {
public:
    CEventTally() {
        SetEventWatcher([this](const CGame& game, int code) { Note(game, code); });
    }
    ~CEventTally() { SetEventWatcher({}); }
    CEventTally(const CEventTally&) = delete;
    CEventTally& operator=(const CEventTally&) = delete;

    // The event types raised and told by no panel line, those silent by design aside.
    std::set<int> Untold() const {
        std::set<int> untold;
        for (int type : m_raised)
            if (!m_told.count(type) && std::ranges::find(kSilentEventTypes, type) == std::end(kSilentEventTypes))
                untold.insert(type);
        return untold;
    }
    static std::string Text(const std::set<int>& types) {
        std::string text;
        for (int type : types) text += std::to_string(type) + " ";
        return text;
    }

    int Events() const { return m_events; }
    int RecordRemarks() const { return m_recordRemarks; }
    // Record remarks after which the flag was still set when the commentary ended.
    int FlagsLeftSet() const { return m_flagsLeftSet; }

private:
    static constexpr int kContinuePrompt = 99;
    static constexpr int kAfterHit = 60;

    // The lines an event was told in are the panel's pauses since the previous event: each line
    // is followed by one pause of the game's pace, and nothing else in a game pauses that long.
    void Note(const CGame& game, int code) {
        const int pause = 600 + 400 * game.m_pbpSpeed;
        const std::vector<int>& delays = Headless::Delays();
        if (m_delaysSeen > delays.size()) m_delaysSeen = 0;  // the backend was reset
        int lines = 0;
        for (size_t i = m_delaysSeen; i < delays.size(); ++i) lines += delays[i] == pause;
        m_delaysSeen = delays.size();
        if (code == kContinuePrompt || game.m_quickSim) return;
        const int type = code / 10000;
        ++m_events;
        m_raised.insert(type);
        if (lines > 0) m_told.insert(type);
        if (type != kAfterHit) return;
        const int stored = game.m_pbpLines.GetSize();
        for (int i = std::max(0, stored - lines); i < stored; ++i) {
            const std::string text(game.m_pbpLines.GetItem<CPbpLine>(i)->m_text);
            if (text.find(" record ") == std::string::npos) continue;
            ++m_recordRemarks;
            if (game.m_newRecordHolder) ++m_flagsLeftSet;
        }
    }

    std::set<int> m_raised;
    std::set<int> m_told;
    size_t m_delaysSeen = 0;
    int m_events = 0;
    int m_recordRemarks = 0;
    int m_flagsLeftSet = 0;
};
