// Strikeouts: the swinging strikeout, the called third strike with the batter's complaint and
// his ejection, and the remarks on the count: the side struck out, the pitcher's strikeouts
// today, strikeout records within reach and the batter's bad day. The commentary runs before the
// strikeout is credited, so every count it reads is one short.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/PbpText.h"
#include "records/RecordBook.h"

namespace {

// "@b" the batter's name, "@p" the pitcher's, "@w" who strikes out ("he" or the batter's name),
// "@l" the pitcher's last name, "@f" his full name, "@n" the count.
constexpr const char* kMisses[] = {"swings and misses !", "misses the offering !", "swings too early.",
                                   "swings too late."};
constexpr const char* kHoldUps[][2] = {
    {"tries to hold up ...", "but the ump says he went around."},
    {"checks his swing ...", "but the ump says he went to far."},
    {"checks his swing ...", "but he went around."},
};
constexpr const char* kSwingingEndings[] = {"@w goes down swinging ...", "@w strikes out ...", "@w is fanned ...",
                                            "@l strikes him out ...", "@p gets the K ..."};

// The called strike's location by RandomRange(100) - 1: the last value of each band.
struct CLocation {
    int m_upTo;
    const char* m_text;
    bool m_corner;  // "he sends a strike " may go in front
};
constexpr CLocation kCalledStrikeLocations[] = {
    {19, "on the outside corner ...", true},   {39, "he paints the outside corner ...", false},
    {49, "on the inside corner ...", true},    {59, "he paints the inside corner ...", false},
    {64, "a low-inside strike ...", false},    {69, "a low-outside strike ...", false},
    {74, "a high-inside strike ...", false},   {79, "a high-outside strike ...", false},
    {85, "down the middle ...", false},        {92, "right down the pipe ...", false},
    {99, "right in there ...", false},
};
constexpr const char* kLookingLines[] = {"@b goes down looking ...",       "and @b strikes out looking ...",
                                         "and @b is rung up ...",          "and @p strikes him out looking ...",
                                         "and @b heads back to the dugout ...", "@b was fooled by that pitch ..."};

constexpr const char* kPitcherCountLines[] = {"@p has struck out @n today.", "That`s K number @n for @p.",
                                              "@f has fanned @n men today."};

// The batter's third, fourth and fifth strikeout of the game.
constexpr const char* kBatterStrikeouts[][2] = {
    {"@l has struck out three times ...", "that`s the hat-trick !"},
    {"@b has struck out four times ...", "that`s the golden sombrero !"},
    {"@l has struck out five times ...", "that`s the platinum sombrero ! Unbelieveable !!"},
};

// Record-book entries of the strikeout remarks.
constexpr int kSeasonStrikeouts = 31;
constexpr int kRookieSeasonStrikeouts = 32;
constexpr int kGameStrikeouts = 33;
constexpr int kRookieInnings = 25;

}  // namespace

void CGame::CommentStrikeout() {
    if (m_strikeoutWording || m_batterEjected)
        CommentArgument();
    else
        CommentStrikeoutCall();
}

void CGame::CommentStrikeoutCall() {
    CommentPitch();
    const int variant = RandomRange(10) - 1;
    bool closingSaysHe = false;
    if (variant <= 5) {
        const CString subject = RandomRange(4) == 1 ? CString("he ") : PlayerName(m_batter) + " ";
        ShowPbpLine(subject + kMisses[RandomRange(4) - 1]);
    } else if (variant <= 8) {
        SwingPhrase();
        ShowPbpLine(CoinFlip() ? "nothing but air !" : "and missed !");
    } else {
        CString subject = "he ";
        if (RandomRange(4) != 1) {
            subject = PlayerName(m_batter) + " ";
            closingSaysHe = true;
        }
        const auto& lines = kHoldUps[RandomRange(3) - 1];
        ShowPbpLine(subject + lines[0]);
        ShowPbpLine(lines[1]);
    }
    const CString prefix = CoinFlip() ? "and " : "";
    const CString who = closingSaysHe ? CString("he") : PlayerName(m_batter);
    ShowPbpLine(prefix + FillLine(kSwingingEndings[RandomRange(5) - 1], [&](char key) -> CString {
                    if (key == 'w') return who;
                    if (key == 'l') return LastNameOf(m_pitcher);
                    return PlayerName(m_pitcher);
                }));
    CommentStrikeoutCount();
}

void CGame::CommentArgument() {
    const bool sendsAStrike = CoinFlip();
    CommentPitch();
    const int draw = RandomRange(100) - 1;
    const CLocation* location = kCalledStrikeLocations;
    while (draw > location->m_upTo) ++location;
    ShowPbpLine(CString(location->m_corner && sendsAStrike ? "he sends a strike " : "") + location->m_text);
    ShowPbpLine(FillLine(kLookingLines[RandomRange(6) - 1],
                         [this](char key) { return PlayerName(key == 'p' ? m_pitcher : m_batter); }));
    if (RandomRange(10) == 1 || m_batterEjected) {
        if (CoinFlip()) {
            ShowPbpLine("he did not like that call at all.");
        } else {
            ShowPbpLine("Oh, he yells some words at the ump ...");
            ShowPbpLine("But the man in blue just turns his back.");
        }
    }
    if (m_batterEjected) {
        ShowPbpLine("But " + PlayerName(m_batter) + " is really angry ...");
        ShowPbpLine("he gets into the face of the ump ...");
        if (RandomRange(10) == 1) {
            ShowPbpLine("He slams into him ...");
            ShowPbpLine("and gets ejected immediately !!!");
            Exclaim();
        } else {
            ShowPbpLine("they exchange words ...");
            ShowPbpLine("and he gets ejected !");
            ShowPbpLine("Boy, he must have saying something real ugly !");
        }
    }
    CommentStrikeoutCount();
}

void CGame::CommentStrikeoutCount() {
    if (m_strikeoutsThisInning == 3) ShowPbpLine(PlayerName(m_pitcher) + " strikes out the side !");
    if (m_pitcher) {
        const int k = m_pitcher->m_pitGame.m_strikeouts + 1;
        if ((k >= 6 && CoinFlip()) || k >= 9) {
            ShowPbpLine(FillLine(kPitcherCountLines[RandomRange(3) - 1], [&](char key) -> CString {
                if (key == 'n') return IntToText(k);
                if (key == 'f') return FullNameOf(m_pitcher);
                return PlayerName(m_pitcher);
            }));
            if (k >= 11) Exclaim();
        }
        CommentStrikeoutRecords();
    }
    if (!m_batter) return;
    const int b = m_batter->m_batGame.m_strikeouts + 1;
    if (b < 3 || b > 5) return;
    const auto& lines = kBatterStrikeouts[b - 3];
    ShowPbpLine(FillLine(lines[0], [this](char key) {
        return key == 'l' ? LastNameOf(m_batter) : PlayerName(m_batter);
    }));
    ShowPbpLine(lines[1]);
    if (b == 4 && CoinFlip()) Exclaim();
}

// Records are announced only in a regular-season game that counts: in the postseason and on the
// all-star day no record is taken, so none is announced either. A tie is a new record.
void CGame::CommentStrikeoutRecords() {
    if (g_league->m_inPostseason || !GameCounts(*this) || !m_recordBook) return;
    const CPlayer& pitcher = *m_pitcher;
    const CTeam* club = Team(m_fieldingSide);
    const int subLeague = club->m_record.m_subLeague;
    const CRecordEntry* clubSeason = m_recordBook->TeamEntry(club->m_record.m_teamNumber, kSeasonStrikeouts);
    const CRecordEntry* leagueSeason = m_recordBook->LeagueEntry(subLeague, kSeasonStrikeouts);
    const CRecordEntry* rookieSeason = m_recordBook->LeagueEntry(subLeague, kRookieSeasonStrikeouts);
    const CRecordEntry* game = m_recordBook->LeagueEntry(subLeague, kGameStrikeouts);
    const int season = pitcher.m_pitSeason.m_strikeouts + 1;
    const int today = pitcher.m_pitGame.m_strikeouts + 1;
    // Reached by the count and not already his: a record he holds is not announced again.
    const auto reaches = [&pitcher](const CRecordEntry* entry, int count) {
        return entry && entry->m_playerId != pitcher.m_playerId && count >= entry->m_value;
    };

    if (season > 21 && reaches(clubSeason, season)) {
        ShowPbpLine("He has set a new team record for K's in a season !!");
        if (leagueSeason && season >= leagueSeason->m_value) ShowPbpLine("That's even a new league record !!!");
        Exclaim();
    }
    if (season > 21 && reaches(rookieSeason, season) && pitcher.PastInningsAtMost(kRookieInnings)) {
        ShowPbpLine("That's a new league rookie record for K's in a season !!!");
        Exclaim();
    }
    if (today > 6 && reaches(game, today)) {
        ShowPbpLine("That's a new league record for K's in a game !!!");
        Exclaim();
    }
}
