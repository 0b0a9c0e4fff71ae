#pragma once

namespace testing_support::run_buttons {

// The menu's play button, into a run of the first level.
inline constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
// After a run's end, in the order they come: the statistics' proceed, the guild's note and the end panel's proceed.
inline constexpr const char* kStatisticsButton = "HUD/Statistic/StatisticPanel/frame/proceedButton";
inline constexpr const char* kGuildOkButton = "HUD/Statistic/StatisticInfoPanel/frame/okButton";
inline constexpr const char* kProceedButton = "HUD/Statistic/EndGamePanel/content/proceedButton";

}  // namespace testing_support::run_buttons
