#pragma once
#include "src/shop/FlyingIcon.h"

namespace shop {

// A flying crystal; on landing it publishes Crystal2DGetEvent with its value.
class Crystal2D final : public FlyingIcon {
 protected:
  void Arrive() override;
};

}  // namespace shop
