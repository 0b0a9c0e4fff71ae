#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
struct FightStatusEventArgs;
}
namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace skills {
class ThrowingObjectController;
}

namespace mobskills {

// A lobbed web, a room object the master makes: where it lands the master lays a web zone (a room
// object of its own) and every client hides the ball and runs that zone; the master removes the
// ball kRemoveDelay later, or at once when the fight ends (then no web comes of it).
class ProjectileSpiderWeb final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kRemoveDelay = 3.0f;
  // A landing below the floor lays its web at this height.
  static constexpr float kFloorHeight = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  // Template values: the web zone's template and the ball's look.
  void Setup(skills::ThrowingObjectController& thrower, std::string webZone, engine::GameObject* model);

  void Start() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Every client: hides the ball and runs the zone of that view id.
  void RunWebZoneRPC(std::int32_t webViewId, std::int32_t ownerViewId);

  bool landed() const { return landed_; }

 private:
  void OnLanded();
  void OnFightEnd(dungeon::FightStatusEventArgs* args);
  engine::Routine RemoveLater();
  void Remove();

  engine::Ref<skills::ThrowingObjectController> throwingObjectController_;
  engine::Ref<engine::GameObject> model_;
  std::string webZone_;
  std::uint64_t landedListener_ = 0;
  core::Subscriptions subs_;
  bool landed_ = false;
  bool removed_ = false;
};

}  // namespace mobskills
