#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemSlot;
struct OnRingSlotChoseArgs;

// One ring place's highlight while the player picks the ring a third ring replaces: the first
// press on a place chooses it, a press anywhere else cancels the choice.
class ChooseCharacterSlot final : public engine::Component,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Update() override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  void Show();
  void Hide();
  bool isShown() const;

 private:
  void OnChooseRingSlot(ItemSlot* slot);
  void OnRingSlotChose(const OnRingSlotChoseArgs&) { Hide(); }

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> ringSlot_;
  engine::Ref<ItemSlot> itemSlot_;
  bool isPointerOnThatSlot_ = false;
  core::Subscriptions subs_;
};

// Moves the ring being placed to its waiting place during the choice and back on a cancel.
class EquipRing final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

 private:
  void OnChooseRingSlot(ItemSlot* slot);
  void OnRingSlotChose(const OnRingSlotChoseArgs& args);
  void OnCancelChooseSlot();

  engine::Ref<engine::Transform> ringPlace_;
  engine::Ref<ItemSlot> tile_;
  // Where the tile was before the choice.
  engine::Vector3 startPosition_{0};
  int siblingIndex_ = 0;
  core::Subscriptions subs_;
};

}  // namespace items
