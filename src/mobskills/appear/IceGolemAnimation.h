#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace player {
class MobHealth;
}

namespace mobskills {

// The ice golem's entrance and fall: hidden for two frames, then shown while its animator plays the
// rise; standing, the animator rests and the shadows show. On death the animator plays "Death" and
// rests again with the shadows gone. A death during the rise stops the rise, so it cannot bring the
// shadows back under a dead golem.
class IceGolemAnimation final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kRiseSeconds = 4.2f;
  static constexpr float kDeathSeconds = 3.0f;
  static constexpr const char* kDeathTrigger = "Death";

  struct Parts {
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* shadow1 = nullptr;
    engine::GameObject* shadow2 = nullptr;
  };
  // Set with the template, before the golem wakes.
  void Set(Parts parts);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  // Every client, from the boss's appear call.
  void Play();

  bool isRising() const { return static_cast<bool>(rise_); }

 private:
  engine::Routine Rise();
  engine::Routine Die();
  void ShowShadows(bool on);
  void SetAnimatorOn(bool on);
  void Unsubscribe();

  engine::Ref<engine::GameObject> model_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::GameObject> shadow1_;
  engine::Ref<engine::GameObject> shadow2_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t deathListener_ = 0;
  engine::Coroutine rise_;
  engine::Coroutine death_;
};

}  // namespace mobskills
