/*
 * Builds a two-client room with one living hero owned by client 0 and feeds finger touches to that
 * client. Templates, HUD, joystick and a fresh run save are set up on each client before the room
 * is gathered; only then are the names written and the hero created. The constructor returns once
 * both clients see the hero alive, so a test can start acting at once.
 */
#include "tests/player/HeroFixture.h"

#include "engine/input/InputState.h"
#include "src/heroes/HeroesControl.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/hud/HUDManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/scenes/RunTemplates.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {

HeroFixture::HeroFixture(const std::string& modelName) : room(2, realtime::LoopbackSettings{0.05}) {
  for (int i = 0; i < 2; ++i) {
    engine::ContextScope scope(room.ctx(i));
    scenes::RegisterRunTemplates();
    auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    // Placed under the HUD, which therefore has to be created first.
    testing_support::InstantiatePanel<heroes::HeroesControl>("Joystick", &hud.transform());
    // Cleared before saving starts, so that the run begins without earlier progress.
    run::LevelProgressSave::Reset();
    run::LevelProgressSave::StartSaving();
  }
  room.Gather("level_0", {}, 2);
  // As a run writes it from the stored name the nickname comes from too.
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      const realtime::RoomPlayer& local = *room.client(i).localPlayer();
      net::PhotonPlayerExtensions::Set<std::string>(local, net::PlayerProperty::Name, local.nickName);
    });
  }
  In(0, [&] {
    engine::GameObject* hero = run::GameManager::Get().CreatePlayer("Hero", modelName, 100, 10, "hero");
    heroId = hero->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Alive on both, past the owner's spawn.
  EXPECT_TRUE(room.RunUntil([&] {
    // Client 1 has no view until its copy arrives, hence the null checks. One client that is not
    // ready gives false and the room goes on running.
    for (int i = 0; i < 2; ++i) {
      const realtime::NetworkView* view = room.client(i).FindView(heroId);
      const auto* health = view ? view->GetComponent<player::PlayerHealth>() : nullptr;
      if (!health || health->isDead() || health->health() != 100) return false;
    }
    return true;
  }));
  Wait(1.0);
}

// The step between the two phases lets the game see the finger go down at from. No step follows
// the move, so the caller has to run the room for it to be seen. From (100, 100) to (150, 100) the
// move carries a delta of (50, 0).
void HeroFixture::Touch(engine::Vector2 from, engine::Vector2 to) {
  In(0, [&] { engine::InputState::Get().SetTouches({{0, from, {0, 0}, engine::TouchPhase::Began}}); });
  room.world.Step();
  In(0, [&] { engine::InputState::Get().SetTouches({{0, to, to - from, engine::TouchPhase::Moved}}); });
}

// Empties the touch list without an ended phase; the game notices at the next step.
void HeroFixture::Lift() {
  In(0, [&] { engine::InputState::Get().SetTouches({}); });
}

}  // namespace player_tests
