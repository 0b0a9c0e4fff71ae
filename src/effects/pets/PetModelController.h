#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace effects {

class PetHealth;

// The pet's visible model: its parts shown and hidden together, with the owner's choice synced to
// the others unless a local effect (invisibility) holds it.
class PetModelController final : public engine::Component,
                                 public realtime::RealtimeCallbacks,
                                 public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);

  void set_modelObject(engine::GameObject* model) { modelObject_ = model; }
  void set_modelParts(std::vector<engine::Ref<engine::GameObject>> parts) { modelParts_ = std::move(parts); }
  void set_isHideOnStart(bool hide) { isHideOnStart_ = hide; }
  bool isVisible() const { return isVisible_; }
  // While set, the synced visibility is not applied here.
  void SetIgnoreNetVisibility(bool ignore) { ignoreNetVisibility_ = ignore; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  void HideModel();
  void ShowModel(float delay);
  // Every client shows the model after the delay.
  void ShowModelForNet(float delay);
  void EnableModelObject();
  void DisableModelObject();

  // Receiver.
  void ShowModelRPC(float delay);

 private:
  engine::Routine ShowLater(float delay);
  void SetPartsActive(bool active);

  engine::Ref<engine::GameObject> modelObject_;
  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  engine::Ref<PetHealth> health_;
  engine::Coroutine showRoutine_;
  bool isHideOnStart_ = true;
  bool isVisible_ = false;
  bool ignoreNetVisibility_ = false;
};

}  // namespace effects
