#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace shop {

// The running animations of a card, killed together when it is interrupted or ends.
class TweenList {
 public:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    tweens_.push_back(tween);
    return tween;
  }
  void KillAll() {
    std::vector<std::shared_ptr<engine::Tween>> running;
    running.swap(tweens_);
    for (const std::shared_ptr<engine::Tween>& tween : running) {
      if (tween && tween->IsActive()) tween->Kill();
    }
  }
  // Lets the listed tweens play on, no longer held for a kill.
  void Forget() { tweens_.clear(); }
  bool empty() const { return tweens_.empty(); }

 private:
  std::vector<std::shared_ptr<engine::Tween>> tweens_;
};

}  // namespace shop
