#pragma once
#include <cstdint>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Sends "Agro" to the tree of every mob within radius of go, this one included. Succeeds.
class AgroNearMobs : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::int32_t radiusSquared_ = 0;
  engine::bt::SharedObject go_;
  engine::bt::SharedInt radius_;
};

}  // namespace mobai
