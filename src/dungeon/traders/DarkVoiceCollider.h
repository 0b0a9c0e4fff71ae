#pragma once
#include <functional>
#include <utility>

#include "engine/Component.h"

namespace dungeon {

// The dark trader's voice volume: it tells whoever set its callback that a hero walked in. It holds
// one callback; setting one replaces the last.
class DarkVoiceCollider final : public engine::Component {
 public:
  static constexpr int kHeroLayer = 9;

  void SetOnColliderEnter(std::function<void()> onEnter) { onColliderEnter_ = std::move(onEnter); }
  void ClearOnColliderEnter() { onColliderEnter_ = nullptr; }
  bool hasOnColliderEnter() const { return static_cast<bool>(onColliderEnter_); }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  std::function<void()> onColliderEnter_;
};

}  // namespace dungeon
