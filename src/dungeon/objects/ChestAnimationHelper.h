#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class MethodTable;
}

namespace dungeon {

// On a chest's model: hands the moments of its opening clip (the lid is up, the second stage) on
// to the chest's logic, which does not live on the model.
class ChestAnimationHelper final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  engine::Signal<>& opened() { return opened_; }
  engine::Signal<>& opened2() { return opened2_; }

  // Called by the clip.
  void Opened() { opened_.Emit(); }
  void Opened2() { opened2_.Emit(); }

 private:
  engine::Signal<> opened_;
  engine::Signal<> opened2_;
};

}  // namespace dungeon
