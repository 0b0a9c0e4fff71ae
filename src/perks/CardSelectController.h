#pragma once
#include "src/heroes/SchemeSelectController.h"

namespace perks {

// The highlight of a choice card; unlike a scheme cell it also lights, frame and all, while the
// pointer is over the card.
class CardSelectController final : public heroes::SchemeSelectController {
 public:
  void OnPointerEnter(engine::PointerEventData&) override { Select(true); }
  void OnPointerExit(engine::PointerEventData&) override { Deselect(); }
};

}  // namespace perks
