#pragma once
#include "src/shop/FlyingIcon.h"

namespace shop {

// A gold ticket of a tickets grant: it pops out and fades where it appeared, reporting nothing.
class GoldTicket2D final : public FlyingIcon {
 public:
  GoldTicket2D() { set_fadesOut(); }

 protected:
  void Arrive() override {}
};

}  // namespace shop
