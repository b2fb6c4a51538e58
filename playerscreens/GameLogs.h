#pragma once

class CPlayer;

// The league folder's glog.txt: one player's games of the season, one line each, in the styled
// text format of the text pages. Each writer replaces the whole file; false when it could not
// be created (nothing is written then).
constexpr const char* PLAYER_GAME_LOG_FILE = "glog.txt";

bool WriteBattingGameLog(const CPlayer& player);
bool WritePitchingGameLog(const CPlayer& player);
