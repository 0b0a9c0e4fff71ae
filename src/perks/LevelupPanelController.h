#pragma once
#include <vector>

#include "engine/Component.h"

namespace core {
struct LevelUpEffect;
}
namespace effects {
class GameEffect;
}

namespace perks {

// The run's level-up perk choice. Its pools are shared by every instance for the whole process;
// entries point into the level-up effects table.
class LevelupPanelController final : public engine::Component {
 public:
  using Entries = std::vector<const core::LevelUpEffect*>;

  // The open pool, the newcomer pool and the entries taken in this run, in order of taking.
  static const Entries& levelUpEffects();
  static const Entries& newbieEffects();
  static const Entries& applyedEffects();
  // Nothing in this build fills the pools yet; tests do.
  static void SetPools(Entries levelUpEffects, Entries newbieEffects);

  void Awake() override;

  // Marks an effect the hero already has as taken: the first open entry whose stats is the effect
  // moves to the taken list and leaves both pools. Nothing is applied, saved or published.
  void AddStartEffect(const effects::GameEffect* effect);
};

}  // namespace perks
