#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Sequence;
}

namespace ui {

// A pop-up hint that grows in, stays showTime and shrinks away. One pop-up shows at a time in the
// whole client: showing one stops the one showing, and showing the one showing closes it.
class PopupAnimation final : public engine::Component {
 public:
  void SetShowTime(float seconds) { showTime_ = seconds; }

  void ShowAnimation();
  void Play();
  // Stops the pop-up showing now, if any, at scale 0.
  static void StopCurrentAnimation();
  // Whether this is the pop-up showing now.
  bool IsCurrent() const;

 private:
  float showTime_ = 3.0f;
  std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace ui
