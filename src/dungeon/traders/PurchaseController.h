#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}
namespace items {
class StealFromTraderItemController;
}
namespace ui {
class JoystickSelectUIButtonController;
}

namespace dungeon {

class ProductInfoController;

// The buy button of one product entry. Everything stays on the buyer's client: the gold, the
// hypnosis roll and the granted effect are the local player's.
class PurchaseController final : public engine::Component,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerExitHandler {
 public:
  static constexpr engine::Color kTooExpensive{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kBought{0.5f, 0.5f, 0.5f, 1.0f};

  // Wires the entry once the window has filled it.
  void ActivateButton();
  void OnDestroy() override;
  void UpdateButton();
  void ButtonPressed();
  // The entry's selection look, by whether it is bought and whether the hero's gold pays it.
  void SelectSlot(bool isGamepad);
  void DeselectSlot(bool isGamepad);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  // The window's pad moved to a button: this entry lights when it is its own, and goes dark when
  // the pad leaves it.
  void OnButtonSelect(engine::RectTransform& selected);
  void OnButtonDeselect();

 private:
  void Grant();
  // One attempt per tool: granted or not, the tool is used up and the shop closes.
  void Steal(items::StealFromTraderItemController* tool);
  int HeroGold() const;

  engine::Ref<ProductInfoController> info_;
  engine::Color prcTextCol_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Json itemBoughtParams_ = engine::Json::object();
  engine::Ref<ui::JoystickSelectUIButtonController> pad_;
  std::uint64_t padSelectHandler_ = 0;
  std::uint64_t padDeselectHandler_ = 0;
  bool padSelected_ = false;
};

}  // namespace dungeon
