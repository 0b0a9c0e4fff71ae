#pragma once
#include <functional>

#include "src/shop/FlyingIcon.h"

namespace shop {

// A flying token or event point; on landing it calls onFinish with its value and whether it is the
// last icon of its grant, then clears both. Without onFinish it vanishes silently.
class Token2D final : public FlyingIcon {
 public:
  using Finish = std::function<void(int value, bool isLast)>;
  void set_onFinish(Finish onFinish, bool isLast) {
    onFinish_ = std::move(onFinish);
    isLast_ = isLast;
  }

 protected:
  void Arrive() override;

 private:
  Finish onFinish_;
  bool isLast_ = false;
};

}  // namespace shop
