/*
 * Builds the running two-client game that the skill tests share and drives it through small
 * helpers. The constructor registers templates and panels for each client, gathers the first two
 * in a room, creates the hero on client 0 and waits until both clients see it alive with its main
 * skill. Helpers then act inside one client's context and, where the effect has to cross the
 * network, run the world until it has arrived.
 */
#include "tests/player/SkillFixture.h"

#include <algorithm>

#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/scenes/RunTemplates.h"
#include "src/core/data/SkillDescription.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {

// The room is built for every requested client, and each gets its templates and HUD here, so a
// client that joins later is already prepared.
SkillFixture::SkillFixture(const char* heroName, int clients) : room(clients, realtime::LoopbackSettings{0.1, 0, 0.1f}) {
  for (int i = 0; i < clients; ++i) {
    engine::ContextScope scope(room.ctx(i));
    scenes::RegisterRunTemplates();
    // The two mob templates differ in nothing but their resist value. The lambda copies resist
    // because it runs later, when a mob is instantiated, after this loop variable is gone.
    for (auto [name, resist] : {std::pair{"TargetMob", 50.0f}, std::pair{"BareMob", 0.0f}}) {
      engine::TemplateRegistry::Get().Register(name, [resist](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
        auto& params = go.AddComponent<player::PlayerParams>();
        params.maxHp.baseValue = 500;
        params.resist.baseValue = resist;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
      });
    }
    auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    // Only client 0 gets a fire button, since Press and Release act for the hero's owner. It hangs
    // under that client's HUD.
    if (i == 0) button = &testing_support::InstantiatePanel<hud::FireButton>("FireButton", &hud.transform());
    run::LevelProgressSave::Reset();
    run::LevelProgressSave::StartSaving();
  }
  room.Gather("level_0", {}, 2);
  In(0, [&] {
    engine::GameObject* hero = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, heroName);
    heroId = hero->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Creation reaches client 1 with a delay, so poll until both copies are complete. This is EXPECT
  // because gtest's fatal assertions can't be used in a constructor; on a timeout the failure is
  // noted and construction continues.
  EXPECT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      const realtime::NetworkView* view = room.client(i).FindView(heroId);
      const auto* health = view ? view->GetComponent<player::PlayerHealth>() : nullptr;
      const auto* skills = view ? view->GetComponent<skills::SkillController>() : nullptr;
      if (!health || health->isDead() || !skills || !skills->slot(skills::SkillController::mainSlotId)) return false;
    }
    return true;
  }));
  Wait(1.0);
}

std::int32_t SkillFixture::SpawnMob(engine::Vector3 position, bool bare) {
  std::int32_t id = 0;
  In(0, [&] {
    id = room.client(0)
             .InstantiateSceneObject(bare ? "BareMob" : "TargetMob", position, engine::Quaternion(1, 0, 0, 0))
             ->GetComponent<realtime::NetworkView>()
             ->viewID();
  });
  // Client 0 instantiated the mob itself, so waiting for client 1's copy is enough for both to
  // have it.
  EXPECT_TRUE(room.RunUntil([&] { return OnView<player::MobHealth>(1, id) != nullptr; }));
  return id;
}

// The mob must exist on that client: the view's component is dereferenced without a null check.
int SkillFixture::MobHp(int client, std::int32_t mob) {
  return In(client, [&] { return OnView<player::MobHealth>(client, mob)->health(); });
}

// Looks the skill up by name in client 0's spell book, sends ApplySkillRPC to both clients and
// waits until both slots hold it. An unknown name records a failure and returns -1, which callers
// must not use as a slot. There is no early exit from the search, so with duplicate names the last
// entry wins.
std::int32_t SkillFixture::Slot(const std::string& skill) {
  auto skillsOf = [&](int client) -> skills::SkillController& { return On<skills::SkillController>(client); };
  const skills::UISpellInfo* spell = nullptr;
  for (const skills::UISpellInfo& info : skillsOf(0).SpellDataBase()) {
    if (info.skillDescription && info.skillDescription->name == skill) spell = &info;
  }
  EXPECT_NE(spell, nullptr) << skill;
  if (!spell) return -1;
  // The ultimate's kind and its slot index differ.
  const auto index = spell->skillDescription->spellSlot == skills::SpellSlot::ultimate
                         ? skills::SkillController::ultSlotId
                         : static_cast<std::int32_t>(spell->skillDescription->spellSlot);
  const std::int32_t id = spell->ID;
  In(0, [&] {
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&skills::SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, id);
  });
  EXPECT_TRUE(room.RunUntil([&] {
    for (int client = 0; client < 2; ++client) {
      const skills::Skill* held = In(client, [&] { return skillsOf(client).slot(index); });
      // An occupied slot is not enough, because it may still hold the previous skill; the
      // description has to be the requested one.
      if (!held || held->description() != spell->skillDescription) return false;
    }
    return true;
  }));
  return index;
}

void SkillFixture::Press() { In(0, [&] { button->Press(); }); }
void SkillFixture::Release() { In(0, [&] { button->Release(); }); }

std::vector<std::int32_t> SkillFixture::FlyingIds(int client) {
  std::vector<std::int32_t> ids;
  In(client, [&] {
    for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
      if (p->isRunning()) ids.push_back(p->ID());
    }
  });
  // Sorted because the order in which objects are found carries no meaning; lists from two clients
  // or two moments can then be compared directly.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace player_tests
