#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/skills/core/Skill.h"

namespace realtime {
class NetworkView;
}

namespace skills {

// A skill that reads one description class and plays its casts through the hero's network view.
class HeroSkill : public Skill {
 public:
  void OnAwake() override;

 protected:
  // Keeps the description and hands it back as its class; another class is logged as
  // "<className> wrong description" and gives null, so the skill stays idle.
  template <class Description>
  const Description* TakeDescription(const SkillDescription* description, std::string_view className) {
    Skill::SetDescription(description);
    const auto* typed = dynamic_cast<const Description*>(description);
    if (!typed) LogWrongDescription(className);
    return typed;
  }

  realtime::NetworkView* heroView() const { return heroView_.get(); }
  // The hero's view on the client that decides its casts; null on the others.
  realtime::NetworkView* OwnHeroView() const;
  // On the deciding client: the template created over the network at the point, facing as the hero
  // does. Its view, or null when it could not be made.
  realtime::NetworkView* CreateAtPoint(const std::string& templateName, engine::Vector3 point) const;

 private:
  static void LogWrongDescription(std::string_view className);

  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
