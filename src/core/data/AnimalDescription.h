/*
 * Extends the pet description with two coefficients, 1.5 and 0.2 by default.
 */
#pragma once
#include "src/core/data/PetDescription.h"

namespace core {

class AnimalDescription final : public PetDescription {
 public:
  float hpCoef = 1.5f;
  float attackDmgCoef = 0.2f;
};

}  // namespace core
