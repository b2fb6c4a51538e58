/*
 * Holds the comparators as lists of rows, and the code that expands a list passes in the macro X
 * that says what a row becomes. The preprocessor splits arguments at commas inside angle brackets,
 * so a Stat or Element row reaches X in three pieces and a Field row in two: X has to take the
 * name and then a variable rest. A generated comparator reads its key from both players and leaves
 * the order to OrderValues, which follows g_sortDescending; the fielding rows also depend on
 * g_sortPosition. Both must be set before a sort starts and stay unchanged until it ends.
 */
#pragma once
// Every comparator of the game, one line each: its name and the description it is generated
// from (the key it reads and, for a few, the pitcher test). Expanded by Comparators.h into
// declarations and by Comparators.cpp into definitions; the keys live in ComparatorKeys.h.
//
// Blocks: BAT_SEASON m_batSeason, BAT_REAL m_batReal, BAT_SCRATCH m_batScratch, and the same
// for pitching; BAT_VS_LHP and the other splits name their split lines.

#define IDENTITY_COMPARATORS(X) \
    X(CmpPlayerPosition, PositionThenName) \
    X(CmpPlayerLastName, LastName) \
    X(CmpPlayerAge, Field<&CPlayer::m_age>) \
    X(CmpPlayerBats, Field<&CPlayer::m_bats>) \
    X(CmpPlayerThrows, Field<&CPlayer::m_throws>)

// The rows read stored figures and compute no rate, so during a game FreshenSeasonRates has to run
// for the players before a sort by a season rate. A Stat row pairs a block with a member of that
// block's own struct: the hand splits take CBattingLine or CPitchingLine members, the season
// blocks those of the totals. The ERA row has the pitcher test because a batter's stored 0 would
// otherwise sort ascending ahead of a pitcher's 3.50; with the test, a batter as first player
// gives 0. Innings of 50 and two outs compare as 50.666, above 50 and one out at 50.333.
#define SEASON_COMPARATORS(X) \
    X(CmpPlayerSeasonBattingAvg, Stat<BAT_SEASON, &CBattingTotals::m_avg>) \
    X(CmpPlayerSeasonAtBats, Stat<BAT_SEASON, &CBattingTotals::m_atBats>) \
    X(CmpPlayerSeasonHits, Stat<BAT_SEASON, &CBattingTotals::m_hits>) \
    X(CmpPlayerSeasonDoubles, Stat<BAT_SEASON, &CBattingTotals::m_doubles>) \
    X(CmpPlayerSeasonTriples, Stat<BAT_SEASON, &CBattingTotals::m_triples>) \
    X(CmpPlayerSeasonHomeRuns, Stat<BAT_SEASON, &CBattingTotals::m_homeRuns>) \
    X(CmpPlayerSeasonRbi, Stat<BAT_SEASON, &CBattingTotals::m_rbi>) \
    X(CmpPlayerSeasonRuns, Stat<BAT_SEASON, &CBattingTotals::m_runs>) \
    X(CmpPlayerSeasonWalks, Stat<BAT_SEASON, &CBattingTotals::m_walks>) \
    X(CmpPlayerSeasonStrikeouts, Stat<BAT_SEASON, &CBattingTotals::m_strikeouts>) \
    X(CmpPlayerSeasonSluggingPct, Stat<BAT_SEASON, &CBattingTotals::m_slg>) \
    X(CmpPlayerSeasonOnBasePct, Stat<BAT_SEASON, &CBattingTotals::m_obp>) \
    X(CmpPlayerSeasonStolenBases, Stat<BAT_SEASON, &CBattingTotals::m_stolenBases>) \
    X(CmpPlayerSeasonCaughtStealing, Stat<BAT_SEASON, &CBattingTotals::m_caughtStealing>) \
    X(CmpPlayerSeasonSacrificeHits, Stat<BAT_SEASON, &CBattingTotals::m_sacrificeHits>) \
    X(CmpPlayerSeasonSacrificeFlies, Stat<BAT_SEASON, &CBattingTotals::m_sacrificeFlies>) \
    X(CmpPlayerSeasonHitByPitch, Stat<BAT_SEASON, &CBattingTotals::m_hitByPitch>) \
    X(CmpPlayerSeasonBattingGames, Stat<BAT_SEASON, &CBattingTotals::m_games>) \
    X(CmpPlayerSeasonPlateAppearances, Stat<BAT_SEASON, &CBattingTotals::m_plateAppearances>) \
    X(CmpPlayerSeasonCatcherInterference, Stat<BAT_SEASON, &CBattingTotals::m_catcherInterference>) \
    X(CmpPlayerSeasonGroundedIntoDoublePlays, Stat<BAT_SEASON, &CBattingTotals::m_doublePlays>) \
    X(CmpPlayerSeasonStealPct, Stat<BAT_SEASON, &CBattingTotals::m_stealPct>) \
    X(CmpPlayerSeasonIntentionalWalks, Stat<BAT_SEASON, &CBattingTotals::m_intentionalWalks>) \
    X(CmpPlayerSeasonBattingGamesStarted, Stat<BAT_SEASON, &CBattingTotals::m_gamesStarted>) \
    X(CmpPlayerSeasonExtraBaseHits, Stat<BAT_SEASON, &CBattingTotals::m_extraBaseHits>) \
    X(CmpPlayerSeasonTotalBases, Stat<BAT_SEASON, &CBattingTotals::m_totalBases>) \
    X(CmpPlayerSeasonRunsCreated, Stat<BAT_SEASON, &CBattingTotals::m_runsCreated>) \
    X(CmpPlayerSeasonRunsCreated27, Stat<BAT_SEASON, &CBattingTotals::m_runsCreated27>) \
    X(CmpPlayerSeasonTotalAverage, Stat<BAT_SEASON, &CBattingTotals::m_totalAverage>) \
    X(CmpPlayerSeasonIsolatedPower, Stat<BAT_SEASON, &CBattingTotals::m_isolatedPower>) \
    X(CmpPlayerSeasonOps, Stat<BAT_SEASON, &CBattingTotals::m_ops>) \
    X(CmpPlayerSeasonGameWinningHits, Stat<BAT_SEASON, &CBattingTotals::m_gameWinningHits>) \
    X(CmpPlayerSeasonBattingAvgVsLhp, Stat<BAT_VS_LHP, &CBattingLine::m_avg>) \
    X(CmpPlayerSeasonSluggingPctVsLhp, Stat<BAT_VS_LHP, &CBattingLine::m_slg>) \
    X(CmpPlayerSeasonBattingAvgVsRhp, Stat<BAT_VS_RHP, &CBattingLine::m_avg>) \
    X(CmpPlayerSeasonSluggingPctVsRhp, Stat<BAT_VS_RHP, &CBattingLine::m_slg>) \
    X(CmpPlayerSeasonRunsAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_runs>) \
    X(CmpPlayerSeasonHitBatsmen, Stat<PIT_SEASON, &CPitchingTotals::m_hitBatsmen>) \
    X(CmpPlayerSeasonOppAvg, Stat<PIT_SEASON, &CPitchingTotals::m_oppAvg>) \
    X(CmpPlayerSeasonOppObp, Stat<PIT_SEASON, &CPitchingTotals::m_oppObp>) \
    X(CmpPlayerSeasonOppSlg, Stat<PIT_SEASON, &CPitchingTotals::m_oppSlg>) \
    X(CmpPlayerSeasonEarnedRuns, Stat<PIT_SEASON, &CPitchingTotals::m_earnedRuns>) \
    X(CmpPlayerSeasonPitchingGames, Stat<PIT_SEASON, &CPitchingTotals::m_games>) \
    X(CmpPlayerSeasonPitchingGamesStarted, Stat<PIT_SEASON, &CPitchingTotals::m_gamesStarted>) \
    X(CmpPlayerSeasonWins, Stat<PIT_SEASON, &CPitchingTotals::m_wins>) \
    X(CmpPlayerSeasonLosses, Stat<PIT_SEASON, &CPitchingTotals::m_losses>) \
    X(CmpPlayerSeasonSaves, Stat<PIT_SEASON, &CPitchingTotals::m_saves>) \
    X(CmpPlayerSeasonEra, PitchersOnly<Stat<PIT_SEASON, &CPitchingTotals::m_era>>) \
    X(CmpPlayerSeasonInningsPitched, PitchingInnings<PIT_SEASON>) \
    X(CmpPlayerSeasonHitsAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_hits>) \
    X(CmpPlayerSeasonWalksAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_walks>) \
    X(CmpPlayerSeasonPitchingStrikeouts, Stat<PIT_SEASON, &CPitchingTotals::m_strikeouts>) \
    X(CmpPlayerSeasonBattersFaced, Stat<PIT_SEASON, &CPitchingTotals::m_battersFaced>) \
    X(CmpPlayerSeasonDoublesAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_doubles>) \
    X(CmpPlayerSeasonTriplesAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_triples>) \
    X(CmpPlayerSeasonHomeRunsAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_homeRuns>) \
    X(CmpPlayerSeasonWildPitches, Stat<PIT_SEASON, &CPitchingTotals::m_wildPitches>) \
    X(CmpPlayerSeasonCompleteGames, Stat<PIT_SEASON, &CPitchingTotals::m_completeGames>) \
    X(CmpPlayerSeasonShutouts, Stat<PIT_SEASON, &CPitchingTotals::m_shutouts>) \
    X(CmpPlayerSeasonRunnersPer9, Stat<PIT_SEASON, &CPitchingTotals::m_runnersPer9>) \
    X(CmpPlayerSeasonStrikeoutsPer9, Stat<PIT_SEASON, &CPitchingTotals::m_strikeoutsPer9>) \
    X(CmpPlayerSeasonHomeRunsPer9, Stat<PIT_SEASON, &CPitchingTotals::m_homeRunsPer9>) \
    X(CmpPlayerSeasonHitsPer9, Stat<PIT_SEASON, &CPitchingTotals::m_hitsPer9>) \
    X(CmpPlayerSeasonWalksPer9, Stat<PIT_SEASON, &CPitchingTotals::m_walksPer9>) \
    X(CmpPlayerSeasonCompleteGamePct, Stat<PIT_SEASON, &CPitchingTotals::m_completeGamePct>) \
    X(CmpPlayerSeasonQualityStarts, Stat<PIT_SEASON, &CPitchingTotals::m_qualityStarts>) \
    X(CmpPlayerSeasonQualityStartPct, Stat<PIT_SEASON, &CPitchingTotals::m_qualityStartPct>) \
    X(CmpPlayerSeasonHolds, Stat<PIT_SEASON, &CPitchingTotals::m_holds>) \
    X(CmpPlayerSeasonSaveOpportunities, Stat<PIT_SEASON, &CPitchingTotals::m_saveOpportunities>) \
    X(CmpPlayerSeasonBlownSaves, Stat<PIT_SEASON, &CPitchingTotals::m_blownSaves>) \
    X(CmpPlayerSeasonSavePct, Stat<PIT_SEASON, &CPitchingTotals::m_savePct>) \
    X(CmpPlayerSeasonReliefAppearances, Stat<PIT_SEASON, &CPitchingTotals::m_reliefAppearances>) \
    X(CmpPlayerSeasonGamesFinished, Stat<PIT_SEASON, &CPitchingTotals::m_gamesFinished>) \
    X(CmpPlayerSeasonRunnersLeft, Stat<PIT_SEASON, &CPitchingTotals::m_runnersLeft>) \
    X(CmpPlayerSeasonRunnersLeftScored, Stat<PIT_SEASON, &CPitchingTotals::m_runnersLeftScored>) \
    X(CmpPlayerSeasonRunnersLeftScoredPct, Stat<PIT_SEASON, &CPitchingTotals::m_runnersLeftScoredPct>) \
    X(CmpPlayerSeasonInheritedRunners, Stat<PIT_SEASON, &CPitchingTotals::m_inheritedRunners>) \
    X(CmpPlayerSeasonInheritedRunnersScored, Stat<PIT_SEASON, &CPitchingTotals::m_inheritedRunnersScored>) \
    X(CmpPlayerSeasonInheritedScoredPct, Stat<PIT_SEASON, &CPitchingTotals::m_inheritedScoredPct>) \
    X(CmpPlayerSeasonOppAtBats, Stat<PIT_SEASON, &CPitchingTotals::m_atBats>) \
    X(CmpPlayerSeasonSacrificeFliesAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_sacrificeFlies>) \
    X(CmpPlayerSeasonSacrificeHitsAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_sacrificeHits>) \
    X(CmpPlayerSeasonBalks, Stat<PIT_SEASON, &CPitchingTotals::m_balks>) \
    X(CmpPlayerSeasonStolenBasesAllowed, Stat<PIT_SEASON, &CPitchingTotals::m_stolenBases>) \
    X(CmpPlayerSeasonRunnersCaughtStealing, Stat<PIT_SEASON, &CPitchingTotals::m_caughtStealing>) \
    X(CmpPlayerSeasonDoublePlaysInduced, Stat<PIT_SEASON, &CPitchingTotals::m_doublePlays>) \
    X(CmpPlayerSeasonComponentEra, Stat<PIT_SEASON, &CPitchingTotals::m_componentEra>) \
    X(CmpPlayerSeasonRunSupport, Stat<PIT_SEASON, &CPitchingTotals::m_runSupport>) \
    X(CmpPlayerSeasonOppAvgVsLhb, Stat<PIT_VS_LHB, &CPitchingLine::m_oppAvg>) \
    X(CmpPlayerSeasonOppAvgVsRhb, Stat<PIT_VS_RHB, &CPitchingLine::m_oppAvg>)

#define REAL_COMPARATORS(X) \
    X(CmpPlayerRealBattingAvg, Stat<BAT_REAL, &CBattingTotals::m_avg>) \
    X(CmpPlayerRealAtBats, Stat<BAT_REAL, &CBattingTotals::m_atBats>) \
    X(CmpPlayerRealHits, Stat<BAT_REAL, &CBattingTotals::m_hits>) \
    X(CmpPlayerRealDoubles, Stat<BAT_REAL, &CBattingTotals::m_doubles>) \
    X(CmpPlayerRealTriples, Stat<BAT_REAL, &CBattingTotals::m_triples>) \
    X(CmpPlayerRealHomeRuns, Stat<BAT_REAL, &CBattingTotals::m_homeRuns>) \
    X(CmpPlayerRealRbi, Stat<BAT_REAL, &CBattingTotals::m_rbi>) \
    X(CmpPlayerRealRuns, Stat<BAT_REAL, &CBattingTotals::m_runs>) \
    X(CmpPlayerRealWalks, Stat<BAT_REAL, &CBattingTotals::m_walks>) \
    X(CmpPlayerRealStrikeouts, Stat<BAT_REAL, &CBattingTotals::m_strikeouts>) \
    X(CmpPlayerRealSluggingPct, Stat<BAT_REAL, &CBattingTotals::m_slg>) \
    X(CmpPlayerRealOnBasePct, Stat<BAT_REAL, &CBattingTotals::m_obp>) \
    X(CmpPlayerRealStolenBases, Stat<BAT_REAL, &CBattingTotals::m_stolenBases>) \
    X(CmpPlayerRealCaughtStealing, Stat<BAT_REAL, &CBattingTotals::m_caughtStealing>) \
    X(CmpPlayerRealBattingAvgVsLhp, Stat<BAT_REAL_VS_LHP, &CBattingLine::m_avg>) \
    X(CmpPlayerRealSluggingPctVsLhp, Stat<BAT_REAL_VS_LHP, &CBattingLine::m_slg>) \
    X(CmpPlayerRealBattingAvgVsRhp, Stat<BAT_REAL_VS_RHP, &CBattingLine::m_avg>) \
    X(CmpPlayerRealSluggingPctVsRhp, Stat<BAT_REAL_VS_RHP, &CBattingLine::m_slg>) \
    X(CmpPlayerRealPitchingGames, Stat<PIT_REAL, &CPitchingTotals::m_games>) \
    X(CmpPlayerRealPitchingGamesStarted, Stat<PIT_REAL, &CPitchingTotals::m_gamesStarted>) \
    X(CmpPlayerRealWins, Stat<PIT_REAL, &CPitchingTotals::m_wins>) \
    X(CmpPlayerRealLosses, Stat<PIT_REAL, &CPitchingTotals::m_losses>) \
    X(CmpPlayerRealSaves, Stat<PIT_REAL, &CPitchingTotals::m_saves>) \
    X(CmpPlayerRealEra, Stat<PIT_REAL, &CPitchingTotals::m_era>) \
    X(CmpPlayerRealInningsPitched, PitchingInnings<PIT_REAL>) \
    X(CmpPlayerRealHitsAllowed, Stat<PIT_REAL, &CPitchingTotals::m_hits>) \
    X(CmpPlayerRealWalksAllowed, Stat<PIT_REAL, &CPitchingTotals::m_walks>) \
    X(CmpPlayerRealPitchingStrikeouts, Stat<PIT_REAL, &CPitchingTotals::m_strikeouts>) \
    X(CmpPlayerRealOppAvgVsLhb, Stat<PIT_REAL_VS_LHB, &CPitchingLine::m_oppAvg>) \
    X(CmpPlayerRealOppAvgVsRhb, Stat<PIT_REAL_VS_RHB, &CPitchingLine::m_oppAvg>) \
    X(CmpPlayerRealBattersFaced, Stat<PIT_REAL, &CPitchingTotals::m_battersFaced>) \
    X(CmpPlayerRealDoublesAllowed, Stat<PIT_REAL, &CPitchingTotals::m_doubles>) \
    X(CmpPlayerRealTriplesAllowed, Stat<PIT_REAL, &CPitchingTotals::m_triples>) \
    X(CmpPlayerRealHomeRunsAllowed, Stat<PIT_REAL, &CPitchingTotals::m_homeRuns>) \
    X(CmpPlayerRealWildPitches, Stat<PIT_REAL, &CPitchingTotals::m_wildPitches>) \
    X(CmpPlayerRealCompleteGames, Stat<PIT_REAL, &CPitchingTotals::m_completeGames>) \
    X(CmpPlayerRealShutouts, Stat<PIT_REAL, &CPitchingTotals::m_shutouts>) \
    X(CmpPlayerRealRunnersPer9, Stat<PIT_REAL, &CPitchingTotals::m_runnersPer9>) \
    X(CmpPlayerRealHitsPer9, Stat<PIT_REAL, &CPitchingTotals::m_hitsPer9>) \
    X(CmpPlayerRealWalksPer9, Stat<PIT_REAL, &CPitchingTotals::m_walksPer9>)

// The scratch lines hold whatever was last put in them, so they have to be filled for every player
// in the list before a sort by one of these rows; a player left out is ordered by his old figures.
// Averages and the other rates are read as stored, so new counts alone don't change the order: the
// rates must be made again, as ComputeBattingLineRates does for a batting line. That call leaves a
// line without plate appearances untouched, old rates included. Members here are those of the
// split line structs, not of the season totals. ERA is again for pitchers only.
#define SCRATCH_COMPARATORS(X) \
    X(CmpPlayerScratchBattingAvg, Stat<BAT_SCRATCH, &CBattingLine::m_avg>) \
    X(CmpPlayerScratchOnBasePct, Stat<BAT_SCRATCH, &CBattingLine::m_obp>) \
    X(CmpPlayerScratchSluggingPct, Stat<BAT_SCRATCH, &CBattingLine::m_slg>) \
    X(CmpPlayerScratchAtBats, Stat<BAT_SCRATCH, &CBattingLine::m_atBats>) \
    X(CmpPlayerScratchHits, Stat<BAT_SCRATCH, &CBattingLine::m_hits>) \
    X(CmpPlayerScratchDoubles, Stat<BAT_SCRATCH, &CBattingLine::m_doubles>) \
    X(CmpPlayerScratchTriples, Stat<BAT_SCRATCH, &CBattingLine::m_triples>) \
    X(CmpPlayerScratchHomeRuns, Stat<BAT_SCRATCH, &CBattingLine::m_homeRuns>) \
    X(CmpPlayerScratchRbi, Stat<BAT_SCRATCH, &CBattingLine::m_rbi>) \
    X(CmpPlayerScratchRuns, Stat<BAT_SCRATCH, &CBattingLine::m_runs>) \
    X(CmpPlayerScratchWalks, Stat<BAT_SCRATCH, &CBattingLine::m_walks>) \
    X(CmpPlayerScratchStrikeouts, Stat<BAT_SCRATCH, &CBattingLine::m_strikeouts>) \
    X(CmpPlayerScratchSacrificeHits, Stat<BAT_SCRATCH, &CBattingLine::m_sacrificeHits>) \
    X(CmpPlayerScratchSacrificeFlies, Stat<BAT_SCRATCH, &CBattingLine::m_sacrificeFlies>) \
    X(CmpPlayerScratchPlateAppearances, Stat<BAT_SCRATCH, &CBattingLine::m_plateAppearances>) \
    X(CmpPlayerScratchRbiAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_rbiAllowed>) \
    X(CmpPlayerScratchRunsAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_runs>) \
    X(CmpPlayerScratchOppAvg, Stat<PIT_SCRATCH, &CPitchingLine::m_oppAvg>) \
    X(CmpPlayerScratchOppObp, Stat<PIT_SCRATCH, &CPitchingLine::m_oppObp>) \
    X(CmpPlayerScratchOppSlg, Stat<PIT_SCRATCH, &CPitchingLine::m_oppSlg>) \
    X(CmpPlayerScratchEarnedRuns, Stat<PIT_SCRATCH, &CPitchingLine::m_earnedRuns>) \
    X(CmpPlayerScratchPitchingGames, Stat<PIT_SCRATCH, &CPitchingLine::m_games>) \
    X(CmpPlayerScratchPitchingGamesStarted, Stat<PIT_SCRATCH, &CPitchingLine::m_gamesStarted>) \
    X(CmpPlayerScratchWins, Stat<PIT_SCRATCH, &CPitchingLine::m_wins>) \
    X(CmpPlayerScratchLosses, Stat<PIT_SCRATCH, &CPitchingLine::m_losses>) \
    X(CmpPlayerScratchSaves, Stat<PIT_SCRATCH, &CPitchingLine::m_saves>) \
    X(CmpPlayerScratchEra, PitchersOnly<Stat<PIT_SCRATCH, &CPitchingLine::m_era>>) \
    X(CmpPlayerScratchInningsPitched, PitchingInnings<PIT_SCRATCH>) \
    X(CmpPlayerScratchHitsAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_hits>) \
    X(CmpPlayerScratchWalksAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_walks>) \
    X(CmpPlayerScratchPitchingStrikeouts, Stat<PIT_SCRATCH, &CPitchingLine::m_strikeouts>) \
    X(CmpPlayerScratchDoublesAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_doubles>) \
    X(CmpPlayerScratchTriplesAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_triples>) \
    X(CmpPlayerScratchHomeRunsAllowed, Stat<PIT_SCRATCH, &CPitchingLine::m_homeRuns>) \
    X(CmpPlayerScratchCompleteGames, Stat<PIT_SCRATCH, &CPitchingLine::m_completeGames>) \
    X(CmpPlayerScratchShutouts, Stat<PIT_SCRATCH, &CPitchingLine::m_shutouts>) \
    X(CmpPlayerScratchOppAtBats, Stat<PIT_SCRATCH, &CPitchingLine::m_atBats>)

// Grade and talent arrays hold hits, doubles, triples, home runs, strikeouts, walks.
#define RATING_COMPARATORS(X) \
    X(CmpPlayerBatTalentHits, Element<&CPlayer::m_batTalent, 0>) \
    X(CmpPlayerBatTalentDoubles, Element<&CPlayer::m_batTalent, 1>) \
    X(CmpPlayerBatTalentTriples, Element<&CPlayer::m_batTalent, 2>) \
    X(CmpPlayerBatTalentHomeRuns, Element<&CPlayer::m_batTalent, 3>) \
    X(CmpPlayerBatTalentWalks, Element<&CPlayer::m_batTalent, 5>) \
    X(CmpPlayerBatTalentStrikeouts, Element<&CPlayer::m_batTalent, 4>) \
    X(CmpPlayerBatGradeHits, Element<&CPlayer::m_batGrade, 0>) \
    X(CmpPlayerBatGradeDoubles, Element<&CPlayer::m_batGrade, 1>) \
    X(CmpPlayerBatGradeTriples, Element<&CPlayer::m_batGrade, 2>) \
    X(CmpPlayerBatGradeHomeRuns, Element<&CPlayer::m_batGrade, 3>) \
    X(CmpPlayerBatGradeWalks, Element<&CPlayer::m_batGrade, 5>) \
    X(CmpPlayerBatGradeStrikeouts, Element<&CPlayer::m_batGrade, 4>) \
    X(CmpPlayerBatGradeHitsVsLhp, Element<&CPlayer::m_batGradeVsLhp, 0>) \
    X(CmpPlayerBatGradeHomeRunsVsLhp, Element<&CPlayer::m_batGradeVsLhp, 3>) \
    X(CmpPlayerBatGradeHitsVsRhp, Element<&CPlayer::m_batGradeVsRhp, 0>) \
    X(CmpPlayerBatGradeHomeRunsVsRhp, Element<&CPlayer::m_batGradeVsRhp, 3>) \
    X(CmpPlayerPitTalentHits, Element<&CPlayer::m_pitTalent, 0>) \
    X(CmpPlayerPitTalentDoubles, Element<&CPlayer::m_pitTalent, 1>) \
    X(CmpPlayerPitTalentHomeRuns, Element<&CPlayer::m_pitTalent, 3>) \
    X(CmpPlayerPitTalentWalks, Element<&CPlayer::m_pitTalent, 5>) \
    X(CmpPlayerPitTalentStrikeouts, Element<&CPlayer::m_pitTalent, 4>) \
    X(CmpPlayerPitGradeHits, Element<&CPlayer::m_pitGrade, 0>) \
    X(CmpPlayerPitGradeDoubles, Element<&CPlayer::m_pitGrade, 1>) \
    X(CmpPlayerPitGradeHomeRuns, Element<&CPlayer::m_pitGrade, 3>) \
    X(CmpPlayerPitGradeWalks, Element<&CPlayer::m_pitGrade, 5>) \
    X(CmpPlayerPitGradeStrikeouts, Element<&CPlayer::m_pitGrade, 4>) \
    X(CmpPlayerPitGradeHitsVsRhb, Element<&CPlayer::m_pitGradeVsRhb, 0>) \
    X(CmpPlayerPitGradeHitsVsLhb, Element<&CPlayer::m_pitGradeVsLhb, 0>) \
    X(CmpPlayerPitGradeStrikeoutsVsRhb, Element<&CPlayer::m_pitGradeVsRhb, 4>) \
    X(CmpPlayerPitGradeStrikeoutsVsLhb, Element<&CPlayer::m_pitGradeVsLhb, 4>) \
    X(CmpPlayerPitEraGrade, Field<&CPlayer::m_pitEraGrade>) \
    X(CmpPlayerSpeed, Field<&CPlayer::m_speed>) \
    X(CmpPlayerStealing, Field<&CPlayer::m_stealing>) \
    X(CmpPlayerBuntForHit, Field<&CPlayer::m_buntForHit>) \
    X(CmpPlayerSacrificeBunt, Field<&CPlayer::m_sacrificeBunt>) \
    X(CmpPlayerRole, Field<&CPlayer::m_role>) \
    X(CmpPlayerStarterDuration, Field<&CPlayer::m_starterDuration>) \
    X(CmpPlayerRelieverDuration, Field<&CPlayer::m_relieverDuration>) \
    X(CmpPlayerRangeAtPitcher, Element<&CPlayer::m_range, 1>) \
    X(CmpPlayerRangeAtCatcher, Element<&CPlayer::m_range, 2>) \
    X(CmpPlayerRangeAtFirstBase, Element<&CPlayer::m_range, 3>) \
    X(CmpPlayerRangeAtSecondBase, Element<&CPlayer::m_range, 4>) \
    X(CmpPlayerRangeAtThirdBase, Element<&CPlayer::m_range, 5>) \
    X(CmpPlayerRangeAtShortstop, Element<&CPlayer::m_range, 6>) \
    X(CmpPlayerRangeAtLeftField, Element<&CPlayer::m_range, 7>) \
    X(CmpPlayerRangeAtCenterField, Element<&CPlayer::m_range, 8>) \
    X(CmpPlayerRangeAtRightField, Element<&CPlayer::m_range, 9>)

// The fielding line at g_sortPosition.
#define FIELDING_COMPARATORS(X) \
    X(CmpPlayerFieldingPct, Fielding<&CFieldingLine::m_fieldingPct>) \
    X(CmpPlayerFieldingPutouts, Fielding<&CFieldingLine::m_putouts>) \
    X(CmpPlayerFieldingAssists, Fielding<&CFieldingLine::m_assists>) \
    X(CmpPlayerFieldingChances, Fielding<&CFieldingLine::m_totalChances>) \
    X(CmpPlayerFieldingErrors, Fielding<&CFieldingLine::m_errors>) \
    X(CmpPlayerFieldingInnings, FieldingInnings) \
    X(CmpPlayerFieldingDoublePlays, Fielding<&CFieldingLine::m_doublePlays>) \
    X(CmpPlayerFieldingRunnersThrownOut, Fielding<&CFieldingLine::m_thrownOut>) \
    X(CmpPlayerFieldingRunnersThrownOutPct, Fielding<&CFieldingLine::m_caughtStealingPct>) \
    X(CmpPlayerFieldingPassedBalls, Fielding<&CFieldingLine::m_passedBalls>) \
    X(CmpPlayerFieldingGamesStarted, Fielding<&CFieldingLine::m_gamesStarted>) \
    X(CmpPlayerFieldingGames, Fielding<&CFieldingLine::m_games>)

// Element 2 of the values by role has no comparator.
#define VALUE_COMPARATORS(X) \
    X(CmpPlayerValue, Field<&CPlayer::m_value>) \
    X(CmpPlayerValueVsLeft, Element<&CPlayer::m_valueByRole, 0>) \
    X(CmpPlayerValueVsRight, Element<&CPlayer::m_valueByRole, 1>) \
    X(CmpPlayerOffenseValueVsLeft, Element<&CPlayer::m_valueByRole, 3>) \
    X(CmpPlayerOffenseValueVsRight, Element<&CPlayer::m_valueByRole, 4>) \
    X(CmpPlayerRunningValue, Element<&CPlayer::m_valueByRole, 5>) \
    X(CmpPlayerTalentValue, Element<&CPlayer::m_valueByRole, 6>) \
    X(CmpPlayerTotalValue, Element<&CPlayer::m_valueByRole, 7>) \
    X(CmpPlayerReplayValue, Element<&CPlayer::m_valueByRole, 8>) \
    X(CmpPlayerReplayValueVsRight, Element<&CPlayer::m_valueByRole, 9>) \
    X(CmpPlayerReplayValueVsLeft, Element<&CPlayer::m_valueByRole, 10>)

// Running streaks and their longest values are separate fields of the player, read as they stand;
// nothing here brings one up to date from the other. Wins and losses have overall, home and away
// streaks, but only the overall ones have a career row. CmpPlayerBestGameWalks reads
// m_bestGameWalksAllowed, so it orders by walks a pitcher allowed, not by walks a batter drew,
// while hits have a row for each side. With g_sortDescending at 1 a streak of 12 goes ahead of one
// of 9; players level at 0 all compare as 0, and their order is then up to the sort.
#define STREAK_COMPARATORS(X) \
    X(CmpPlayerHitStreak, Field<&CPlayer::m_hitStreak>) \
    X(CmpPlayerLongestHitStreak, Field<&CPlayer::m_hitStreakBest>) \
    X(CmpPlayerHomeRunStreak, Field<&CPlayer::m_homeRunStreak>) \
    X(CmpPlayerLongestHomeRunStreak, Field<&CPlayer::m_homeRunStreakBest>) \
    X(CmpPlayerRunStreak, Field<&CPlayer::m_runStreak>) \
    X(CmpPlayerLongestRunStreak, Field<&CPlayer::m_runStreakBest>) \
    X(CmpPlayerRbiStreak, Field<&CPlayer::m_rbiStreak>) \
    X(CmpPlayerLongestRbiStreak, Field<&CPlayer::m_rbiStreakBest>) \
    X(CmpPlayerWinStreak, Field<&CPlayer::m_winStreak>) \
    X(CmpPlayerLongestWinStreak, Field<&CPlayer::m_winStreakBest>) \
    X(CmpPlayerLossStreak, Field<&CPlayer::m_lossStreak>) \
    X(CmpPlayerLongestLossStreak, Field<&CPlayer::m_lossStreakBest>) \
    X(CmpPlayerHomeWinStreak, Field<&CPlayer::m_homeWinStreak>) \
    X(CmpPlayerLongestHomeWinStreak, Field<&CPlayer::m_homeWinStreakBest>) \
    X(CmpPlayerHomeLossStreak, Field<&CPlayer::m_homeLossStreak>) \
    X(CmpPlayerLongestHomeLossStreak, Field<&CPlayer::m_homeLossStreakBest>) \
    X(CmpPlayerAwayWinStreak, Field<&CPlayer::m_awayWinStreak>) \
    X(CmpPlayerLongestAwayWinStreak, Field<&CPlayer::m_awayWinStreakBest>) \
    X(CmpPlayerAwayLossStreak, Field<&CPlayer::m_awayLossStreak>) \
    X(CmpPlayerLongestAwayLossStreak, Field<&CPlayer::m_awayLossStreakBest>) \
    X(CmpPlayerCareerLongestWinStreak, Field<&CPlayer::m_winStreakCareerBest>) \
    X(CmpPlayerCareerLongestLossStreak, Field<&CPlayer::m_lossStreakCareerBest>) \
    X(CmpPlayerSavesConverted, Field<&CPlayer::m_savesConverted>) \
    X(CmpPlayerBestGameHits, Field<&CPlayer::m_bestGameHits>) \
    X(CmpPlayerBestGameHomeRuns, Field<&CPlayer::m_bestGameHomeRuns>) \
    X(CmpPlayerBestGameRbi, Field<&CPlayer::m_bestGameRbi>) \
    X(CmpPlayerBestGameRuns, Field<&CPlayer::m_bestGameRuns>) \
    X(CmpPlayerBestGameStrikeouts, Field<&CPlayer::m_bestGameStrikeouts>) \
    X(CmpPlayerBestGameWalks, Field<&CPlayer::m_bestGameWalksAllowed>) \
    X(CmpPlayerBestGameHitsAllowed, Field<&CPlayer::m_bestGameHitsAllowed>)

// The award score is compared in its field's own type, while the Salary key hands over m_salary as
// a signed 32-bit number. With g_sortDescending at 1 a salary of 750000 goes ahead of 500000;
// otherwise the lower one goes first. Neither row has a second key, so players with the same
// figure are not ordered further by name or anything else.
#define SINGLE_FIELD_COMPARATORS(X) \
    X(CmpPlayerAwardScore, Field<&CPlayer::m_awardScore>) \
    X(CmpPlayerSalary, Salary)

// Career totals are computed for both players at every call.
#define CAREER_COMPARATORS(X) \
    X(CmpPlayerCareerBattingAvg, Career<&CPlayer::CareerAverage>) \
    X(CmpPlayerCareerHits, Career<&CPlayer::CareerHits>) \
    X(CmpPlayerCareerRuns, Career<&CPlayer::CareerRuns>) \
    X(CmpPlayerCareerRbi, Career<&CPlayer::CareerRbi>) \
    X(CmpPlayerCareerHomeRuns, Career<&CPlayer::CareerHomeRuns>) \
    X(CmpPlayerCareerTriples, Career<&CPlayer::CareerTriples>) \
    X(CmpPlayerCareerDoubles, Career<&CPlayer::CareerDoubles>) \
    X(CmpPlayerCareerWalks, Career<&CPlayer::CareerWalks>) \
    X(CmpPlayerCareerStolenBases, Career<&CPlayer::CareerStolenBases>) \
    X(CmpPlayerCareerEra, PitchersOnly<Career<&CPlayer::CareerEra>>) \
    X(CmpPlayerCareerWins, PitchersOnly<Career<&CPlayer::CareerWins>>) \
    X(CmpPlayerCareerLosses, PitchersOnly<Career<&CPlayer::CareerLosses>>) \
    X(CmpPlayerCareerSaves, PitchersOnly<Career<&CPlayer::CareerSaves>>) \
    X(CmpPlayerCareerPitchingStrikeouts, PitchersOnly<Career<&CPlayer::CareerStrikeoutsPitched>>) \
    X(CmpPlayerCareerWalksAllowed, PitchersOnly<Career<&CPlayer::CareerWalksAllowed>>) \
    X(CmpPlayerCareerShutouts, PitchersOnly<Career<&CPlayer::CareerShutouts>>) \
    X(CmpPlayerCareerCompleteGames, PitchersOnly<Career<&CPlayer::CareerCompleteGames>>) \
    X(CmpPlayerCareerInningsPitched, PitchersOnly<Career<&CPlayer::CareerInningsPitched>>)

// Joins the ten groups into one list. A new group has to be named here as well, or expanding
// PLAYER_COMPARATORS passes its rows by. Nothing stands between the rows, so X must bring its own
// semicolon or comma. A comparator name may appear in one row only, since an X that writes
// function definitions would define it twice. Inside a group each row but the last ends in a
// backslash: a row added at the end needs one put on the row before it, and a line comment on a
// row would swallow the rows after it, so notes belong above the define.
#define PLAYER_COMPARATORS(X) \
    IDENTITY_COMPARATORS(X) SEASON_COMPARATORS(X) REAL_COMPARATORS(X) SCRATCH_COMPARATORS(X) \
    RATING_COMPARATORS(X) FIELDING_COMPARATORS(X) VALUE_COMPARATORS(X) STREAK_COMPARATORS(X) \
    SINGLE_FIELD_COMPARATORS(X) CAREER_COMPARATORS(X)
