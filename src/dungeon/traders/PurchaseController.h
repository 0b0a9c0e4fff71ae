#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"

namespace dungeon {

class ProductInfoController;

// The buy button of one product entry. Everything stays on the buyer's client: the gold, the
// hypnosis roll and the granted effect are the local player's.
class PurchaseController final : public engine::Component {
 public:
  static constexpr engine::Color kTooExpensive{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kBought{0.5f, 0.5f, 0.5f, 1.0f};

  // Wires the entry once the window has filled it.
  void ActivateButton();
  void UpdateButton();
  void ButtonPressed();

 private:
  void Grant();
  int HeroGold() const;

  engine::Ref<ProductInfoController> info_;
  engine::Color prcTextCol_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Json itemBoughtParams_ = engine::Json::object();
};

}  // namespace dungeon
