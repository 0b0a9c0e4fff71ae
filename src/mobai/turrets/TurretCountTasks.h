#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MechanicBotTurrets;
}

namespace mobai {

// The bot's living turrets number maxTurrets or more.
class IsMaxTurrets : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt maxTurrets_;
  engine::Ref<mobskills::MechanicBotTurrets> turrets_;
};

// A building the bot began stands unfinished.
class IsCurrentTurretNotBuild : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject currentBuilding_;
};

// Counts spawnedTurret among the bot's turrets; fails, logged, without one.
class AddTurret : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject spawnedTurret_;
  engine::Ref<mobskills::MechanicBotTurrets> turrets_;
};

}  // namespace mobai
