#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class TankBossTurretsController;
}

namespace mobai {

// On the shield generator's tree: its tank plays shieldSound and, unless its shield is up, asks
// for a shield of shieldHp. Succeeds.
class MakeTankShield : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

 private:
  engine::bt::SharedInt shieldHp_;
  engine::bt::SharedString shieldSound_;
};

// cdTime shrinks by reduceCdVal for each of the owner tank's dead turrets, from the value it held
// when the tree woke, never below 0. Succeeds.
class ReduceTankTurretsCd : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat cdTime_;
  engine::bt::SharedFloat reduceCdVal_;
  engine::bt::SharedObject owner_;
  engine::Ref<mobskills::TankBossTurretsController> tank_;
  float startCd_ = 0;
};

// attackCd takes startCd when the tree wakes. Succeeds.
class ResetCd : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;

 private:
  engine::bt::SharedFloat startCd_;
  engine::bt::SharedFloat attackCd_;
};

}  // namespace mobai
