#pragma once

namespace testing_support::mode_buttons {

// The main menu's way into the modes: the modes bar's button, the entries of the game-mode panel it
// opens, and the mode panels those open.
inline constexpr const char* kModesBar = "PlayControls/ModesAndPlayButtons/GameModeButton/Content";
inline constexpr const char* kExpeditionEntry = "GameModePanel/Window/Modes/MainModes/Entries/Expedition/Button";
inline constexpr const char* kExpeditionPlay = "ExpeditionModePanel/content/Frame/playButton";
// A mode's panel shows within this much game time of its button's click.
inline constexpr double kPanelLimitSeconds = 30.0;

}  // namespace testing_support::mode_buttons
