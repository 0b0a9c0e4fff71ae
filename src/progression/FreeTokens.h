#pragma once
#include "engine/Component.h"

namespace progression {

// The free tokens widget; it exists only while the free tokens variant is in force.
class FreeTokens final : public engine::Component {
 public:
  // False until the free tokens A/B test sets it.
  static bool isActive();
  static void SetActive(bool isActive);

  void Awake() override;
};

}  // namespace progression
