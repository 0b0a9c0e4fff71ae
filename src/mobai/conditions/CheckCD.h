#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// More than cd seconds have passed since lastUseTime; with checkTarget, the target also lives.
class CheckCD : public engine::bt::ConditionTask {
 public:
  explicit CheckCD(bool checkTarget = false) : checkTarget_(checkTarget) {}
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool checkTarget_;
  engine::bt::SharedFloat lastUseTime_;
  engine::bt::SharedFloat cd_;
  engine::bt::SharedObject target_;
};

}  // namespace mobai
