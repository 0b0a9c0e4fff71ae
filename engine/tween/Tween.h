#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

namespace engine {

class Object;
class Sequence;

enum class LoopType { Restart, Yoyo };

// A timed change of something. Created through the factories (Tweens, UiTweens), a tween plays at
// once from the current context's TweenManager; start values are read when it first runs.
// Handles are shared: the manager (or the owning sequence) keeps a tween alive while it plays.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  // loops < 0 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // Runs on unscaled time instead of the scaled game clock.
  Tween& SetUpdate(bool unscaled);
  // The tween dies silently with this object.
  Tween& SetLink(Object& object);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Stops where it is; with complete the end state is reached first (callbacks included).
  void Kill(bool complete = false);
  // Jumps to the end (of the current loop when it loops forever).
  void Complete(bool withCallbacks = true);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && !paused_; }
  bool IsComplete() const { return complete_; }
  bool unscaled() const { return unscaled_; }
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return elapsed_; }

  // Advances by seconds of the tween's clock; called by the manager.
  void Advance(float seconds);

 protected:
  explicit Tween(float duration);
  float Eased(float fraction) const;
  // Reads the start values; once, when the tween first runs.
  virtual void Begin() {}
  // Shows the state at time within one loop, in [0, duration]. loop counts from 0.
  virtual void Seek(float time, int loop) = 0;
  // Made ready to play again from its start (a sequence restarting its children).
  virtual void Rewind();
  bool linkAlive() const;

 private:
  friend class Sequence;
  void SetPosition(float elapsed, bool withCallbacks);

  float duration_;
  float delay_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  std::optional<EaseCurve> curve_;
  bool unscaled_ = false;
  bool active_ = true;
  bool paused_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool linked_ = false;
  Ref<Object> link_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

}  // namespace engine
