#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class MethodTable;
class SphereCollider;
}  // namespace engine
namespace dungeon {
struct FightStatusEventArgs;
}
namespace effects {
class BuffBase;
}
namespace skills {
class ThrowingObjectController;
}

namespace mobskills {

// A cobold's thrown trap: the master opens it where it lands; it snaps shut on each hero whose own
// client reports stepping in, and that hero's owner and the master give the hero its hold. The
// master removes it after the hold, or when the room's fight ends.
class CoboldTrapController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kOpenHeight = 0.25f;
  static constexpr float kSoundDelay = 0.1f;

  static void BindMethods(engine::MethodTable& t);

  // Set with the template, before it wakes.
  void Setup(const effects::BuffBase* buff, engine::Animator* animator);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Master, on landing: every client opens it.
  void ActivateTrapRPC(std::int32_t ownerViewId);
  // From the client owning the hero it names.
  void DetonateTrapRPC(std::int32_t targetViewId);

  bool open() const;

 private:
  void OnLanded();
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void DestroyByMaster();
  engine::Routine DestroyLater(float delay);

  const effects::BuffBase* buff_ = nullptr;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  engine::Ref<skills::ThrowingObjectController> thrower_;
  engine::Ref<engine::GameObject> owner_;
  std::uint64_t landedListener_ = 0;
  core::Subscriptions subs_;
  bool removing_ = false;
};

}  // namespace mobskills
