#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class AlertZoneChargeController;
}
namespace skills {
class ChargeAlertZone;
}

namespace mobai {

// Shows the mob's charge alert zone on every client for time seconds. Succeeds.
class ShowChargeAlertZone : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::bt::SharedFloat time_;
  engine::Ref<skills::ChargeAlertZone> zone_;
};

// Hides the mob's other alert zone, the one shown until further notice, on every client. Succeeds.
class HideChargeAlertZone : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  void OnStart() override;

 private:
  engine::Ref<mobskills::AlertZoneChargeController> zone_;
};

}  // namespace mobai
