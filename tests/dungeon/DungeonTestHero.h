#pragma once
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace dungeon_tests {

// The current client's "Hero" template: a kept player with its stats and health; extra adds what a
// test needs beyond that.
inline void RegisterTestHero(std::function<void(engine::GameObject&)> extra = {}) {
  engine::TemplateRegistry::Get().Register("Hero", [extra = std::move(extra)](engine::GameObject& go) {
    go.set_tag("Player");
    engine::DontDestroyOnLoad(go);
    go.AddComponent<player::PlayerParams>();
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<player::PlayerHealth>();
    go.set_layer(engine::PhysicsLayers::Player);
    go.AddComponent<engine::CharacterController>();
    if (extra) extra(go);
  });
}

}  // namespace dungeon_tests
