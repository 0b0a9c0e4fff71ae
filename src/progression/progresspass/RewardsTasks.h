#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerLevelUpEventArgs;
}
namespace engine {
class GameObject;
}

namespace progression {

// On the networked hero: the own hero's boss kills and level-ups become progress pass tasks of the
// account, once, on the owner's client; the copies of the other players' heroes ignore them. It
// also shows the hero's objective arrow while the world being played has a task left.
class RewardsTasks final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The objective arrow's object on the hero's template; the arrow itself hides for a boss fight
  // and shows again at its end.
  void set_tutorialArrowObj(engine::GameObject* arrowObj) { tutorialArrowObj_ = arrowObj; }
  engine::GameObject* tutorialArrowObj() const { return tutorialArrowObj_.get(); }
  // The device-local highest boss killed in an adventure world.
  static int StoredBosses(int world);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  bool Acts() const;
  bool ShowsArrow() const;
  void OnKillBoss(const int& bossNumber);
  void OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args);

  engine::Ref<engine::GameObject> tutorialArrowObj_;
  core::Subscriptions subs_;
};

}  // namespace progression
