/*
 * Numbers the game modes; the values are stored and compared as integers.
 */
#pragma once

namespace run {

enum class GameModeType { adventure = 0, hard = 1, expedition = 2, time = 3, survival = 4, gameEvents = 5, trials = 6 };

}  // namespace run
