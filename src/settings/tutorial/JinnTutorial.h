#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
class Angel;
}

namespace settings {

// Keeps the tutorial level's jinn closed until the player has chosen a level-up perk.
class JinnTutorial final : public engine::Component {
 public:
  // The level's jinn; set with the level, before it starts.
  void set_angel(dungeon::Angel* angel);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPerkChoose(const bool& isBlessing);

  engine::Ref<dungeon::Angel> angel_;
  core::Subscriptions subs_;
};

}  // namespace settings
