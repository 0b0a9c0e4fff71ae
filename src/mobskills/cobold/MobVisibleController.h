#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// Shows or hides a mob's figure on this client only (a digger underground); it shows again when
// the mob is created over the network.
class MobVisibleController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void SetModelParts(std::vector<engine::GameObject*> modelParts);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void SetVisible();
  void SetInvisible();

 private:
  void Show(bool on);

  std::vector<engine::Ref<engine::GameObject>> modelParts_;
};

}  // namespace mobskills
