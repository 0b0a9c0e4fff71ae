#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/mobs/StairDismount.h"

namespace mobs {

// Marks a physics body of a mob as part of that mob's ragdoll.
class RagdollPartScript : public engine::Component {
 public:
  StairDismount* mainScript() const { return mainScript_.get(); }
  void set_mainScript(StairDismount* owner) { mainScript_ = owner; }

 private:
  engine::Ref<StairDismount> mainScript_;
};

}  // namespace mobs
