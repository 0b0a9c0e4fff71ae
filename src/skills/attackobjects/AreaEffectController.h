#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/player/stats/PerkType.h"

namespace engine {
class Collider;
class GameObject;
}
namespace effects {
class BuffBase;
class GameEffect;
}

namespace skills {

// A lingering area (a void zone, a flask's pool, an ice wall's aura): what stands in its trigger on
// one of its layers gets an effect on entering and on leaving, and holds the area's buff and perk
// while inside. Every client's copy acts on what enters it there; the hero who made the area is
// the owner every buff and effect is credited to.
class AreaEffectController final : public engine::Component {
 public:
  // How often an object that already carries the buff from elsewhere checks for it to end.
  static constexpr float kWaitStep = 0.2f;

  // Authored with the area's template.
  struct Settings {
    // Gives the buff on every entry, even over a running buff of that name.
    bool isStacking = false;
    const effects::GameEffect* enterEffect = nullptr;
    const effects::GameEffect* exitEffect = nullptr;
    const effects::BuffBase* affectBuff = nullptr;
    bool affectPerk = false;
    player::PerkType affectPerkType = player::PerkType::none;
    std::vector<int> affectLayers;
  };
  void Set(Settings settings) { settings_ = std::move(settings); }

  engine::GameObject* owner() const { return owner_.get(); }
  void set_owner(engine::GameObject* owner) { owner_ = owner; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Takes back everything it gave, as the area goes.
  void OnDisable() override;

 private:
  struct GivenPerk {
    engine::Ref<engine::GameObject> target;
    int handle = -1;
  };

  bool InLayers(const engine::GameObject& go) const;
  bool CarriesBuff(const engine::GameObject& go) const;
  void GiveBuff(engine::GameObject& target);
  void GivePerk(engine::GameObject& target);
  void StopWait(const engine::GameObject& target);
  engine::Routine WaitForBuff(engine::Ref<engine::GameObject> target);

  Settings settings_;
  engine::Ref<engine::GameObject> owner_;
  std::map<const engine::GameObject*, std::weak_ptr<effects::BuffBase>> affectedBuffs_;
  std::map<const engine::GameObject*, GivenPerk> affectedPerkIndexes_;
  // Kept until the object leaves, so a second entry starts no second wait.
  std::map<const engine::GameObject*, engine::Coroutine> waitingRoutines_;
};

}  // namespace skills
