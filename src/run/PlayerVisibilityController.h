#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace player {
struct HeroModelData;
}

namespace run {

// On every hero object: hides and shows the hero's model, its parts and its health bar, here or on
// every client through the hero's networked view.
class PlayerVisibilityController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> playerModel;
  std::vector<engine::Ref<engine::GameObject>> modelParts;
  engine::Ref<engine::GameObject> hpBar;  // authored

  // Also the handlers of the remote calls "HidePlayer" and "ShowPlayer".
  void HidePlayer();
  void ShowPlayer();
  void HidePlayerNet();
  void ShowPlayerNet();
  // The parts, then the health bar.
  void HideModelParts();
  void ShowModelParts();

  void Awake() override;

 private:
  void OnNewModelInstantiate(player::HeroModelData* const& model);
  void OnMyHeroEnterDoor();
  void SetModelPartsActive(bool active);
  template <auto Method>
  void SendToAll();
  core::Subscriptions subs_;
};

}  // namespace run
