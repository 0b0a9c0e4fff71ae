#pragma once
#include "src/shop/FlyingIcon.h"

namespace shop {

// A flying gold coin; on landing it publishes Coin2DGetEvent with its value.
class Coin2D final : public FlyingIcon {
 protected:
  void Arrive() override;
};

}  // namespace shop
