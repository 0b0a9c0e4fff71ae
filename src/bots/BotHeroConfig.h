#pragma once
#include <memory>
#include <vector>

namespace perks {
class HeroStartPerk;
}
namespace effects {
class GameEffect;
}

namespace bots {

// A bot's hero at one power: its stats, signature perk levels, the start perks of its items, and
// the item bonuses ApplyStats adds to a stat block (each applied only when not 0).
struct BotHeroConfig {
  int heroPower = 0;
  int perk1Level = 0;
  int perk2Level = 0;
  float heroHealth = 0;
  float heroDamage = 0;
  float heroDefence = 0;
  float heroCrit = 0;
  std::vector<std::shared_ptr<const perks::HeroStartPerk>> perks;
  // The items' unique effects; gathered, never applied to the bot.
  std::vector<const effects::GameEffect*> gameEffects;
  float baseHpAdd = 0;
  float maxHpAdd = 0;
  float speedAdd = 0;
  float rotationSpeedAdd = 0;
  float baseAttack = 0;
  float skillPowerAdd = 0;
  float resistAdd = 0;
  float critChanceAdd = 0;
  float critDamageAdd = 0;
  float baseCastSpeed = 0;
  float castSpeedAdd = 0;
  float maxHpMult = 0;
  float speedMult = 0;
  float skillPowerMult = 0;
  float resistMult = 0;
  float critChanceMult = 0;
  float castSpeedMult = 0;
};

}  // namespace bots
