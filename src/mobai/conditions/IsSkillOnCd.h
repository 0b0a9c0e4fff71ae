#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerParams;
}

namespace mobai {

// The skill waits out skillCd, scaled by the mob's cooldown coefficient, since lastTimeUsedSkill.
class IsSkillOnCd : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerParams> params_;
  engine::bt::SharedFloat skillCd_;
  engine::bt::SharedFloat lastUsed_;
};

}  // namespace mobai
