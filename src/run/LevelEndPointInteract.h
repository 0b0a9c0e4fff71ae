#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/WorldLabel.h"

namespace engine {
class MethodTable;
}
namespace dungeon {
class Trigger;
}
namespace player {
class PlayerController;
class PlayerInteractController;
}
namespace realtime {
class NetworkView;
}
namespace skills {
class SkillController;
}

namespace run {

// The point a party uses together: each player's hero holds it with the use action, every client
// counts the holders, and once all the room's players hold it the master runs its trigger. Its
// counter "holders/players" hangs over it.
class LevelEndPointInteract : public engine::WorldLabel {
 public:
  static constexpr int kPlayerLayer = 9;
  static constexpr float kUseRadius = 2.0f;
  static void BindMethods(engine::MethodTable& t);
  // A portal template's body: the use volume and the glowing disc the window draws.
  static engine::Collider& AddPortalBody(engine::GameObject& go, engine::Color color);

  void SetTrigger(dungeon::Trigger* trigger, std::int32_t triggerData);
  // On creation or activation by the owner: active, counter reset and shown.
  void Init();
  void UpdateCounterUI();
  void Activate(std::int32_t ignored);
  void Deactivate();
  void FinishInteract();

  bool isActive() const { return isActive_; }
  bool isInteracting() const { return isInteracting_; }
  int interactCount() const { return interactCount_; }
  const std::string& counterText() const { return counterText_; }
  bool isCounterShown() const { return counterShown_; }

  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void PlayerInteractStart();
  void PlayerInteractStop();

  // Remote calls, to every player: the sender starts (+1) or stops (-1) holding; the holders end
  // the point once every player holds it.
  void ApplyTeleportRPC(std::int32_t change);
  void ResetInteractRPC();

  const engine::Transform& anchor() const override;
  float height() const override { return 3.0f; }
  Content content() const override;

 protected:
  // Runs on the master after the trigger.
  virtual void OnFinish() {}

 private:
  bool Admits(const engine::GameObject& hero) const;
  void ReleaseHero();
  void Forget();
  // The holders still in the room, counted into interactCount.
  int Recount();
  engine::Routine Interacting();

  bool isActive_ = true;
  bool isInteracting_ = false;
  bool counterShown_ = true;
  int interactCount_ = 0;
  std::set<std::int32_t> holders_;  // actor numbers
  std::int32_t triggerData_ = 0;
  std::string counterText_;
  engine::Ref<dungeon::Trigger> trigger_;
  engine::Ref<realtime::NetworkView> ownView_;
  engine::Ref<engine::GameObject> hero_;
  engine::Ref<player::PlayerInteractController> currInteractController_;
  engine::Ref<player::PlayerController> currPlayerController_;
  engine::Ref<skills::SkillController> currSkillController_;
  engine::Coroutine interacting_;
};

}  // namespace run
