#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class MethodTable;
}

namespace dungeon {

// On the obelisk's model: hands the moments of its rise and sink clips on to the model's logic,
// which does not live on the model itself.
class ObeliskAnimationEvents final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  engine::Signal<>& onObeliskUp() { return onObeliskUp_; }
  engine::Signal<>& onObeliskDown() { return onObeliskDown_; }
  engine::Signal<>& onBlocksAppear() { return onBlocksAppear_; }
  engine::Signal<>& onBlocksDisappear() { return onBlocksDisappear_; }
  engine::Signal<>& onObeliskStartsUp() { return onObeliskStartsUp_; }
  engine::Signal<>& onObeliskStartsDown() { return onObeliskStartsDown_; }

  // Called by the clips.
  void OnObeliskUp() { onObeliskUp_.Emit(); }
  void OnObeliskDown() { onObeliskDown_.Emit(); }
  void OnBlocksAppear() { onBlocksAppear_.Emit(); }
  void OnBlocksDisappear() { onBlocksDisappear_.Emit(); }
  void OnObeliskStartsUp() { onObeliskStartsUp_.Emit(); }
  void OnObeliskStartsDown() { onObeliskStartsDown_.Emit(); }

 private:
  engine::Signal<> onObeliskUp_;
  engine::Signal<> onObeliskDown_;
  engine::Signal<> onBlocksAppear_;
  engine::Signal<> onBlocksDisappear_;
  engine::Signal<> onObeliskStartsUp_;
  engine::Signal<> onObeliskStartsDown_;
};

}  // namespace dungeon
