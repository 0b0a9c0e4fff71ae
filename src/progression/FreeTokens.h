#pragma once
#include "engine/Component.h"

namespace progression {

// The free tokens widget; it exists only while the free tokens variant is in force.
class FreeTokens final : public engine::Component {
 public:
  // False until the free tokens A/B test sets it.
  static bool isActive();
  static void SetActive(bool isActive);
  // The pool while no widget has set its own size.
  static constexpr int kMaxFreeTokens = 200;
  static constexpr const char* kFreeTokensKey = "FreeTokens";
  // The stored pool, full while the key is missing.
  static int GetFreeTokens();
  // Whether a pass token may drop: always with free tokens off or outside adventure mode, else
  // while the run's picked-up tokens stay under the pool.
  static bool CanSpawnTokens();

  void Awake() override;
};

}  // namespace progression
