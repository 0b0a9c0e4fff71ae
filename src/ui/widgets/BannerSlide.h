#pragma once
#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

namespace ui {

// A side banner's pass: folded at the left it unfolds and overshoots, settles, stays a few seconds,
// then folds away to the right, where onDone hides it.
struct BannerSlide {
  static constexpr float kOutX = 430;
  static constexpr float kFoldedScale = 0.2f;
  // From the slide's start to onDone.
  static constexpr float kDuration = 3.9f;

  // The banner's rect transform is moved; the sequence is linked to the banner.
  static std::shared_ptr<engine::Sequence> Play(engine::GameObject& banner, std::function<void()> onDone);
};

}  // namespace ui
