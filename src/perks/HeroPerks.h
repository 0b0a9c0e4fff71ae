#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace bots {
class Bot;
}
namespace engine {
class MethodTable;
}
namespace player {
struct HeroConfig;
}

namespace perks {

class HeroPerkSkill;
class HeroStartPerk;

// On every hero, players' and bots': when the networked hero is created, decides on each client
// which of the hero's two signature perks it has and lets their configurations add their
// components; a pooled hero's next life starts with fresh ones.
class HeroPerks final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The components added for this life, perk 1 first; an entry is empty for a perk that only
  // changes stats, or once its component is gone.
  const std::vector<engine::Ref<HeroPerkSkill>>& heroPerks() const { return heroPerks_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

 private:
  void AssignPerks();
  void DestroyPerks();
  void Apply(const HeroStartPerk* perk, bool forBot);

  engine::Ref<bots::Bot> bot_;
  std::vector<engine::Ref<HeroPerkSkill>> heroPerks_;
};

}  // namespace perks
