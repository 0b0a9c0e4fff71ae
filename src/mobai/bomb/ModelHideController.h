#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}

namespace mobai {

// Hides a mob's visible model (and its health bar) while the mob itself stays, as a bomb bot's
// blast does; a mob made again from its pool shows its model again.
class ModelHideController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetModelParts(std::vector<engine::Ref<engine::GameObject>> parts) { modelParts_ = std::move(parts); }
  const std::vector<engine::Ref<engine::GameObject>>& modelParts() const { return modelParts_; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void HideModel();

 private:
  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  engine::Ref<player::MobHealth> mobHealth_;
};

}  // namespace mobai
