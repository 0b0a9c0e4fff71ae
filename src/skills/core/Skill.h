#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace skills {

class SkillDescription;

// A hero skill: what it does is fixed by its class, its numbers by a shared description. The skill
// controller attaches it to the hero on every client, so each client can play every hero's casts.
class Skill : public engine::Component {
 public:
  void Init(engine::GameObject& player);

  // Caches the hero's components.
  virtual void OnAwake() {}
  // Prepares the skill; runs on every client before the deciding client casts.
  virtual void Use() {}
  // Performs the skill on the deciding client; its own remote call plays it everywhere.
  virtual void Cast() {}
  virtual void SetDescription(const SkillDescription* description) { description_ = description; }
  virtual void OnSkillEnable(engine::GameObject& /*player*/) {}
  virtual void OnSkillDisable(engine::GameObject& /*player*/) {}

  const SkillDescription* description() const { return description_; }
  engine::GameObject* playerGo() const { return playerGo_.get(); }
  // Seconds of network time; 0 means ready at once.
  double useLastTime() const { return useLastTime_; }
  void set_useLastTime(double time) { useLastTime_ = time; }
  // A skill class may mark its second use as pending here; the base never reads it.
  bool isUsingAgain() const { return isUsingAgain_; }
  void set_isUsingAgain(bool isUsingAgain) { isUsingAgain_ = isUsingAgain; }

 private:
  const SkillDescription* description_ = nullptr;
  engine::Ref<engine::GameObject> playerGo_;
  double useLastTime_ = 0;
  bool isUsingAgain_ = false;
};

}  // namespace skills
