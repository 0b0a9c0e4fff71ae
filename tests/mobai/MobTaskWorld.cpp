/*
 * Sets up a single-client world for testing one behaviour tree at a time. The constructor makes a
 * bare tagged mob with an empty tree, Load gives it a JSON tree and enables it, and Tick advances
 * a frame. Hero adds players that tasks can find through the run manager.
 */
#include "tests/mobai/MobTaskWorld.h"

#include "engine/DataAssets.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/mobai/MobTasks.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace mobai_tests {

std::shared_ptr<const engine::AnimatorController> MobAnimator() {
  // The asset cache owns the controller, so the deleter does nothing.
  return std::shared_ptr<const engine::AnimatorController>(&engine::DataAssets::Load<engine::AnimatorController>("mobs/MobAnimator.json"),
                                                           [](const engine::AnimatorController*) {});
}

// context_ is declared before scope_, so it exists when the scope makes it current for the objects
// created here.
MobTaskWorld::MobTaskWorld() : scope_(context_) {
  engine::PhysicsLayers::Register();
  mobai::MobTasks::Register();
  mob_ = &engine::GameObject::Create("mob");
  mob_->set_tag("Mob");
  tree_ = &mob_->AddComponent<engine::bt::BehaviourTree>();
}

void MobTaskWorld::Load(const std::string& json) {
  const engine::Json parsed = engine::Json::parse(json);
  // Stored in a member to outlast this call; another Load overwrites it.
  asset_ = engine::DataReader(parsed, "test.json").As<engine::bt::TreeAsset>();
  tree_->SetAsset(asset_);
  tree_->EnableTree();
}

engine::bt::TaskStatus MobTaskWorld::Tick() {
  context_.Step(1.0f / 60.0f);
  return tree_->lastStatus();
}

engine::GameObject& MobTaskWorld::Hero(engine::Vector3 position) {
  engine::GameObject& hero = engine::GameObject::Create("hero");
  hero.set_tag("Player");
  hero.AddComponent<player::PlayerParams>();
  hero.AddComponent<player::PlayerPerks>();
  hero.AddComponent<player::PlayerHealth>();
  hero.transform().set_position(position);
  run::GameManager::Get().TryAddPlayerToList(hero);
  return hero;
}

}  // namespace mobai_tests
