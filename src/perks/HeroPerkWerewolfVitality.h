#pragma once
#include <cstdint>

#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigWerewolfVitality.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace perks {

// The Werewolf's vitality: the deciding client raises his maximum health for the hero's life,
// keeping the share of health he has, and his own kills may leave a heal rune (a bot heals at once).
class HeroPerkWerewolfVitality : public HeroPerkComponent<HeroPerkConfigWerewolfVitality> {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();
  // A mob's death with its killer's view id; acts on the deciding client.
  void OnMobDie(player::MobHealth* mob, std::int32_t killerViewId);

 private:
  void AddMaxHealth();
  void Release();

  std::uint64_t mobDieSlot_ = 0;
};

}  // namespace perks
