/*
 * Clears the landing callback and flag before calling, so a callback set during the call survives.
 */
#include "src/shop/Token2D.h"

#include <utility>

namespace shop {

void Token2D::Arrive() {
  const Finish finish = std::move(onFinish_);
  const bool isLast = isLast_;
  onFinish_ = {};
  isLast_ = false;
  if (finish) finish(price(), isLast);
}

}  // namespace shop
