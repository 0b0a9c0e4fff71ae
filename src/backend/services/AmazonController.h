#pragma once
#include "engine/Component.h"

namespace backend {

// The store flavour of the build: true in the build for the alternative app store.
class AmazonController final : public engine::Component {
 public:
  static bool IsActive();

  void set_isAmazon(bool isAmazon) { isAmazon_ = isAmazon; }
  void Awake() override;

 private:
  bool isAmazon_ = false;
};

}  // namespace backend
