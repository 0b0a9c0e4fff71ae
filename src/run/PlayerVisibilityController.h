#pragma once
#include <utility>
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

  // Set with the hero's template; a new model of this hero replaces the model and its parts.
  engine::GameObject* playerModel() const { return playerModel_.get(); }
  void set_playerModel(engine::Ref<engine::GameObject> model) { playerModel_ = std::move(model); }
  const std::vector<engine::Ref<engine::GameObject>>& modelParts() const { return modelParts_; }
  void set_modelParts(std::vector<engine::Ref<engine::GameObject>> parts) { modelParts_ = std::move(parts); }
  engine::GameObject* hpBar() const { return hpBar_.get(); }
  void set_hpBar(engine::Ref<engine::GameObject> bar) { hpBar_ = std::move(bar); }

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

  engine::Ref<engine::GameObject> playerModel_;
  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  engine::Ref<engine::GameObject> hpBar_;
  core::Subscriptions subs_;
};

}  // namespace run
