/*
 * Switches the door object on after a delay and off when an interaction ends. The two paths share
 * isOpened_: the event sets it and the coroutine reads it after its wait, so an early event is not
 * undone.
 */
#include "src/settings/tutorial/TutorBossDoor.h"

#include "engine/GameObject.h"
#include "src/ui/JihnInteractEvents.h"

namespace settings {

void TutorBossDoor::set_door(engine::GameObject* door) { door_ = door; }

// False when no door is set.
bool TutorBossDoor::isClosed() const {
  const engine::GameObject* door = door_.get();
  return door && door->activeSelf();
}

void TutorBossDoor::Awake() { subs_.Add<ui::OnJihnInteractEndEvent>(this, &TutorBossDoor::OnJihnInteractEnd); }

void TutorBossDoor::Start() { StartCoroutine(CloseDoor()); }

void TutorBossDoor::OnDestroy() { subs_.Clear(); }

engine::Routine TutorBossDoor::CloseDoor() {
  co_await engine::WaitForSeconds{kCloseDelay};
  if (isOpened_) co_return;
  if (engine::GameObject* door = door_.get()) door->SetActive(true);
}

void TutorBossDoor::OnJihnInteractEnd() {
  isOpened_ = true;
  if (engine::GameObject* door = door_.get()) door->SetActive(false);
}

}  // namespace settings
