#pragma once
#include "src/shop/FlyingIcon.h"

namespace shop {

// A flying ingot; on landing it only sounds, the ingots were stored by the caller.
class Ingot2D final : public FlyingIcon {
 protected:
  void Arrive() override { PlaySound("ingotsCollect"); }
};

}  // namespace shop
