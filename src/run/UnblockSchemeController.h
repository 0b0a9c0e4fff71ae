#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace run {

class PickUp;

// On a scheme or tome pick-up of a level: taking it marks the scheme as found in the server-synced
// store ("ShemeOpen_" + the scheme object's name).
class UnblockSchemeController final : public engine::Component {
 public:
  static constexpr const char* kFoundPrefix = "ShemeOpen_";

  static void BindMethods(engine::MethodTable& t);

  engine::GameObject* SchemeOrTomeTemplate() const { return schemeOrTomeTemplate_.get(); }
  void set_SchemeOrTomeTemplate(engine::GameObject* scheme) { schemeOrTomeTemplate_ = scheme; }

  // Listens once the pick-up is on the object, and again each time the pooled object comes back.
  void Start() override { Listen(); }
  void OnEnable() override { Listen(); }
  void OnDestroy() override { OnDespawned(); }

  void OnSchemePickup();
  // Back in its pool: no longer listening to the pick-up.
  void OnDespawned();

 private:
  void Listen();

  engine::Ref<PickUp> pickup_;
  engine::Ref<engine::GameObject> schemeOrTomeTemplate_;
  std::uint64_t pickupId_ = 0;
};

}  // namespace run
