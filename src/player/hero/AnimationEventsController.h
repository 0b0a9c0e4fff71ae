#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class MethodTable;
}

namespace player {

// On a character's model: hands the named events of its animation clips on to whatever mob task or
// skill waits for them (a charge's wind-up, a defence's end, a get-up from the back, a clip's end).
class AnimationEventsController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  engine::Signal<>& onFinishChargePrepare() { return onFinishChargePrepare_; }
  engine::Signal<>& onDefEnd() { return onDefEnd_; }
  engine::Signal<>& onGetUpFromBack() { return onGetUpFromBack_; }
  engine::Signal<>& onAnimationEnd() { return onAnimationEnd_; }

  // Called by the clips.
  void OnChargePrepareFinish() { onFinishChargePrepare_.Emit(); }
  void onDefenceEnd() { onDefEnd_.Emit(); }
  void OnGetUpFromBack() { onGetUpFromBack_.Emit(); }
  void OnAnimationEnd() { onAnimationEnd_.Emit(); }
  // A strike's frame: the hit itself is decided elsewhere.
  void Hit() {}

 private:
  engine::Signal<> onFinishChargePrepare_;
  engine::Signal<> onDefEnd_;
  engine::Signal<> onGetUpFromBack_;
  engine::Signal<> onAnimationEnd_;
};

}  // namespace player
