#pragma once

// The command codes of the setup console; per sub-league s (1 or 2) the codes are 100 * s plus
// the sub-league offsets below.
enum SetupCommand {
    SETUP_RESET_LEAGUE = 1,
    SETUP_COMPUTER_MANAGER = 2,
    SETUP_RELEASE_ALL = 3,
    SETUP_EDIT_FREE_AGENTS = 4,
    SETUP_EDIT_SCHEDULE = 5,
    SETUP_EDIT_PARK = 6,
    SETUP_EDIT_STRUCTURE = 7,
    SETUP_LEAGUE_MODE = 10,
    SETUP_FINANCIAL_SYSTEM = 11,
    SETUP_INTERNET_LEAGUE = 12,
    SETUP_INJURIES = 13,
    SETUP_CM_TRADES = 14,
    SETUP_SIM_MINORS = 15,
    SETUP_FIRST_TOTAL = 20,   // 20..27 in the order of LeagueTotal
    SETUP_RECALCULATE_TOTALS = 28,
    SETUP_SUB_LEAGUE_NAME = 1,
    SETUP_SUB_LEAGUE_ABBREVIATION = 2,
    SETUP_FIRST_DIVISION_NAME = 3,   // divisions 1..3
    SETUP_SUB_LEAGUE_DH = 10,
    SETUP_FIRST_ROUND_NAME = 301,   // rounds 1..3
    SETUP_BATTER_AWARD = 310,
    SETUP_PITCHER_AWARD = 311,
    SETUP_FIRST_HALL_OF_FAME = 400,   // 400..407
    SETUP_NEW_PASSWORD = 410,
    SETUP_ADJUST_MARKETS = 411,
    SETUP_FIND_PLAYER = 412,
    SETUP_CASH_MAXIMUM = 413,
};

// Names are edited in 25 bytes (a playoff round's first 25 of its 40).
constexpr int SETUP_NAME_WIDTH = 25;

// Acts on one command of the console: asks what it needs, changes the league, opens an editor.
// Commands it does not know do nothing.
void RunSetupCommand(int command);
