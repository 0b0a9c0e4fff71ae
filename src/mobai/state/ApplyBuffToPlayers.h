#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class PlayerAnimator;
class PlayerController;
class PlayerHealth;
}  // namespace player

namespace mobai {

// The mob casts its fear: attack animation 1 and the cast effect for everyone, then the fear buff
// on every living hero known at its first run (a stunned hero's owner refuses it). Succeeds.
class ApplyBuffToPlayers : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void FillHeroes();

  std::string buff_;
  std::string fearCastFx_;
  engine::Ref<player::PlayerAnimator> animator_;
  std::vector<engine::Ref<player::PlayerHealth>> healths_;
  std::vector<engine::Ref<player::PlayerController>> controllers_;
};

}  // namespace mobai
