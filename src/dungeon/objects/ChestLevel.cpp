/*
 * Follows one placed chest through opening, closing and collection. A finished interaction shows
 * it open and, after a delay, publishes its point number; a collect event with that number then
 * marks it opened. Until then, leaving the interaction closes it again. OnSpawn undoes all this
 * for reuse.
 */
#include "src/dungeon/objects/ChestLevel.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/InteractObject.h"
#include "src/dungeon/objects/LevelInteractObjects.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/LevelChestEvents.h"

namespace dungeon {

namespace {
// How far the shape model's lid tips back when open, in degrees.
constexpr float kChestLevelLidOpenAngle = -105.0f;
}  // namespace

void ChestLevel::Setup(const Links& links, bool isFirstChest) {
  interactObject_ = links.interactObject;
  animator_ = links.animator;
  lid_ = links.lid;
  isFirstChest_ = isFirstChest;
}

void ChestLevel::Awake() {
  // A first chest that was already opened switches itself off and subscribes to nothing.
  if (isFirstChest_ && LevelInteractObjects::IsFirstChestOpened()) {
    gameObject().SetActive(false);
    return;
  }
  if (InteractObject* interact = interactObject_.get()) {
    finishHandler_ = interact->onInteractFinish().Subscribe([this] { OnInteractFinish(); });
    exitHandler_ = interact->onInteractExit().Subscribe([this] { OnInteractExit(); });
  }
  subs_.Add<shop::OnLevelChestCollectEvent>(this, &ChestLevel::OnCollect);
}

void ChestLevel::OnDestroy() {
  subs_.Clear();
  if (InteractObject* interact = interactObject_.get()) {
    interact->onInteractFinish().Unsubscribe(finishHandler_);
    interact->onInteractExit().Unsubscribe(exitHandler_);
  }
}

void ChestLevel::BindMethods(engine::MethodTable& t) { t.Method("OnSpawn", &ChestLevel::OnSpawn); }

void ChestLevel::OnSpawn() {
  isOpened_ = false;
  ShowOpen(false);
  if (InteractObject* interact = interactObject_.get()) {
    // HideInteraction may have switched this object off, so it goes on again before the
    // interaction's own SetActive.
    interact->gameObject().SetActive(true);
    interact->SetActive();
  }
}

void ChestLevel::SetAsOpened() {
  isOpened_ = true;
  ShowOpen(true);
  HideInteraction();
}

void ChestLevel::OnInteractFinish() {
  // isOpened_ stays false here, since the reward may still be left untaken; OnCollect sets it.
  ShowOpen(true);
  StartCoroutine(AnnounceOpened());
}

engine::Routine ChestLevel::AnnounceOpened() {
  co_await engine::WaitForSeconds{kOpenDelay};
  // Read after the wait, so it is the number the chest holds when the event goes out.
  int point = pointNumber_;
  core::GlobalEventManager::Get().GetEvent<shop::OnLevelChestInteractEvent>().Publish(point);
}

void ChestLevel::OnInteractExit() {
  if (isOpened_) return;
  if (InteractObject* interact = interactObject_.get()) interact->SetActive();
  ShowOpen(false);
}

void ChestLevel::OnCollect(const int& point) {
  // The event is not addressed to one chest, so each compares the point; a chest not yet placed
  // holds -1.
  if (point != pointNumber_) return;
  isOpened_ = true;
  HideInteraction();
}

void ChestLevel::ShowOpen(bool open) {
  if (animator_) animator_->SetBool(kIsOpen, open);
  if (lid_) lid_->set_localEulerAngles(engine::Vector3(open ? kChestLevelLidOpenAngle : 0.0f, 0, 0));
}

void ChestLevel::HideInteraction() {
  if (InteractObject* interact = interactObject_.get()) interact->gameObject().SetActive(false);
}

}  // namespace dungeon
