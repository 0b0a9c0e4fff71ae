#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}

namespace settings {

// The door before the tutorial level's boss: it shuts a second after the level starts and opens
// for good when a jinn's (or the girl's) panel is first closed.
class TutorBossDoor final : public engine::Component {
 public:
  static constexpr float kCloseDelay = 1.0f;

  // The door's blocking geometry; set with the level.
  void set_door(engine::GameObject* door);
  bool isClosed() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine CloseDoor();
  void OnJihnInteractEnd();

  engine::Ref<engine::GameObject> door_;
  // Once open it stays open, even when the first panel closed within the first second.
  bool isOpened_ = false;
  core::Subscriptions subs_;
};

}  // namespace settings
