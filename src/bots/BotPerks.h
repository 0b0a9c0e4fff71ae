#pragma once
#include <cstdint>
#include <vector>

namespace core {
struct LevelUpEffect;
}

namespace bots {

class Bot;

// A bot's level-up perks: drawn at random from the effects open on the current world, applied at
// once and recorded in the bot property perks, from which a new master rebuilds them.
class BotPerks {
 public:
  static constexpr const char* kHealEffect = "HealthPotion";

  void Set(Bot& bot);
  // One random pick from the pool; nothing once the pool is empty.
  void SelectAndApplyPerk();
  void ApplyHealEffect();
  // Index in the level-up table; -1 when absent.
  static int GetPerkNumber(const core::LevelUpEffect& perk);
  // On the new master only: re-applies the recorded perks once each and rebuilds the pool.
  void OnMasterChange();

  const std::vector<std::uint8_t>& perksNumbers() const { return perksNumbers_; }
  std::size_t poolSize() const { return perks_.size(); }

 private:
  void Apply(const core::LevelUpEffect& perk) const;

  Bot* bot_ = nullptr;
  std::vector<const core::LevelUpEffect*> perks_;
  std::vector<std::uint8_t> perksNumbers_;
};

}  // namespace bots
