#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace mobs {
class AgroController;
}

namespace mobai {

// One success per burst of damage: the mob's threat table reports hits, the next update takes them.
class DamagedEvent : public engine::bt::ConditionTask {
 public:
  ~DamagedEvent() override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::AgroController> agro_;
  std::uint64_t listener_ = 0;
  bool damaged_ = false;
};

}  // namespace mobai
