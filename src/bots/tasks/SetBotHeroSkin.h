/*
 * Declares a task that builds on ActionTask directly, since it needs the object's HeroSkin and not
 * its Bot.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class HeroSkin;
}

namespace bots {

// The bot's current skin model. Succeeds.
class SetBotHeroSkin : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  // Filled in OnAwake and tested for null before each use.
  engine::Ref<player::HeroSkin> heroSkin_;
  engine::bt::SharedObject model_;
};

}  // namespace bots
