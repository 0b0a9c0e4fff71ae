#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Animator;
class MethodTable;
class Transform;
}  // namespace engine

namespace dungeon {

class InteractObject;

// A chest the level's interactables put on one of its numbered points. The local hero stands at it
// to open it; the level chest panel offers its reward and the chest stays open once it is taken.
class ChestLevel final : public engine::Component {
 public:
  // From the lid opening to the panel's reward.
  static constexpr float kOpenDelay = 0.3f;
  static constexpr const char* kIsOpen = "IsOpen";

  struct Links {
    InteractObject* interactObject = nullptr;
    engine::Animator* animator = nullptr;
    // The lid of a model without clips: tipped back while the chest is open.
    engine::Transform* lid = nullptr;
  };
  // Before Awake.
  void Setup(const Links& links, bool isFirstChest);

  static void BindMethods(engine::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;
  // Taken again from its pool: closed, ready to be used.
  void OnSpawn();

  std::int32_t pointNumber() const { return pointNumber_; }
  // Written by the level's interactables when they place the chest.
  void SetPointNumber(std::int32_t pointNumber) { pointNumber_ = pointNumber; }
  // A chest restored as already opened: shown open, nothing left to use.
  void SetAsOpened();
  bool isOpened() const { return isOpened_; }
  bool isFirstChest() const { return isFirstChest_; }
  InteractObject* interactObject() const { return interactObject_.get(); }

 private:
  void OnInteractFinish();
  void OnInteractExit();
  void OnCollect(const int& point);
  void ShowOpen(bool open);
  void HideInteraction();
  engine::Routine AnnounceOpened();

  engine::Ref<InteractObject> interactObject_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Transform> lid_;
  bool isFirstChest_ = false;
  std::int32_t pointNumber_ = -1;
  bool isOpened_ = false;
  std::uint64_t finishHandler_ = 0;
  std::uint64_t exitHandler_ = 0;
  core::Subscriptions subs_;
};

}  // namespace dungeon
