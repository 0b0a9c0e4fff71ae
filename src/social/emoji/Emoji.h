#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
struct AnimatorController;
class GameObject;
class MethodTable;
class Sequence;
}  // namespace engine

namespace social {

// A pooled emoji over a hero: each time it is taken from the pool it pops in, plays its own
// animation kPlays times (the animation's end-of-play event counts them), pops out and announces
// its end with its owner so the hero hands it back.
class Emoji final : public engine::Component {
 public:
  static constexpr int kPlays = 4;
  static constexpr float kPopPeak = 1.5f;
  static constexpr float kHalfPop = 0.2f;  // seconds up to the peak, and as many on
  // The state of the emoji templates' animation, whose end raises "OnEmojiAnimationEnd".
  static constexpr const char* kPlayState = "Play";

  static void BindMethods(engine::MethodTable& t);
  // The emoji templates' animation (data/social/EmojiAnimator.json).
  static std::shared_ptr<const engine::AnimatorController> Animation();

  void SetOwner(engine::GameObject* owner) { owner_ = owner; }
  engine::GameObject* owner() const { return owner_.get(); }
  int playsDone() const { return playsDone_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Raised by the animation at the end of each play.
  void OnEmojiAnimationEnd();

 private:
  void StopPop();
  void StartAnimation();
  void PopOutEnded();

  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::GameObject> owner_;
  engine::Vector3 maxScale_{kPopPeak};
  int playsDone_ = 0;
  std::shared_ptr<engine::Sequence> pop_;
};

}  // namespace social
