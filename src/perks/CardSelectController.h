#pragma once
#include "src/heroes/SchemeSelectController.h"

namespace perks {

// The hover frame of a choice card: a scheme cell's frame on a card.
class CardSelectController final : public heroes::SchemeSelectController {};

}  // namespace perks
