#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MechanogolemHandController;
}

namespace mobai {

// Fires the golem's hand: unless launchedHand is set already, the master makes the hand of the
// handProjectile template at hand, facing as the boss does, launches it on every client and
// hides the boss's own hand of that side. Succeeds.
class LaunchHand : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

 private:
  engine::bt::SharedObject hand_;
  engine::bt::SharedString handProjectile_;
  engine::bt::SharedObject launchedHand_;
};

// Calls the launched hands back; each one home shows the boss's hand again and goes. Runs until
// every hand that was out is back, at once when none was.
class SummonHandsBack : public engine::bt::ActionTask {
 public:
  ~SummonHandsBack() override { Unhook(); }

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  struct Out {
    engine::bt::SharedObject* variable = nullptr;
    engine::Ref<mobskills::MechanogolemHandController> hand;
    std::uint64_t listener = 0;
  };

  void OnHandReturn(Out& out);
  void Unhook();

  engine::bt::SharedObject launchedRightHand_;
  engine::bt::SharedObject launchedLeftHand_;
  Out right_;
  Out left_;
  int out_ = 0;
  int returned_ = 0;
};

// Takes the launched hands away wherever they are; the boss's own hands stay hidden. Succeeds.
class DestroyLaunchedHands : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

 private:
  engine::bt::SharedObject launchedRightHand_;
  engine::bt::SharedObject launchedLeftHand_;
};

}  // namespace mobai
