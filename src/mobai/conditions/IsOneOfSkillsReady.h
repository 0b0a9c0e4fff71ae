#pragma once
#include <vector>

#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Some skill of the list is off its cooldown; an empty list fails.
class IsOneOfSkillsReady : public engine::bt::ConditionTask {
 public:
  struct SkillTime {
    engine::bt::SharedFloat lastUseSkillTime;
    engine::bt::SharedFloat skillCd;
    void Load(engine::bt::TaskReader& reader);
  };

  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<SkillTime> skillsTimes_;
};

}  // namespace mobai
