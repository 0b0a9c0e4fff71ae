#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace perks {

class WitchSpider;

// target = the mob the spider was summoned at (or took since). Always succeeds.
class WitchSpiderBehaviorSetTarget final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::Ref<WitchSpider> spider_;
  engine::bt::SharedObject target_;
};

}  // namespace perks
