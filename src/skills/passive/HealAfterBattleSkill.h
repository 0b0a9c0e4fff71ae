#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace dungeon {
struct FightStatusEventArgs;
}
namespace engine {
class MethodTable;
}

namespace skills {

class HealAfterBattleSkillDescription;

// After every fight the hero's own client applies healBuffEffect to it. Fight ends are the
// master's: the copy on the client that is master when the fight ends sends "StartHeal".
class HealAfterBattleSkill final : public PassiveSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;

  // Receiver, on every client; acts on the hero's deciding client.
  void StartHeal();

 private:
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);

  const HealAfterBattleSkillDescription* myDescription_ = nullptr;
  const effects::GameEffect* healBuffEffect_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
