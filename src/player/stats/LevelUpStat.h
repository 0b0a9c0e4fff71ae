#pragma once

namespace player {

// The stats a level-up raises; the hero stats window keeps a slot row for each but speed and none.
enum class LevelUpStat { health = 0, resist = 1, spellPower = 2, speed = 3, critChance = 4, speedCast = 5, none = 6 };

}  // namespace player
