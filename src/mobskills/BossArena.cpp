/*
 * Builds the arena's object tree under the given root in one pass and hands the finished pieces to
 * a BossSpawner. The spawner is added first because the summon trigger is wired to it, while its
 * own Setup runs last, once the pieces it receives exist. The centre and spawn points stay at the
 * root's origin; the summon ring and the Ifrit stand on opposite sides of it.
 */
#include "src/mobskills/BossArena.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/hud/BossIcon.h"
#include "src/mobs/PlayersOnBossArenaChecker.h"
#include "src/mobs/SpawnBossTriggerChecker.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"

namespace mobskills {

void BossArena::Build(engine::GameObject& root) {
  auto& spawner = root.AddComponent<BossSpawner>();
  engine::Transform& t = root.transform();
  engine::GameObject& center = engine::GameObject::Create("CenterPoint", &t);
  engine::GameObject& spawn = engine::GameObject::Create("SpawnPoint", &t);
  engine::GameObject& content = engine::GameObject::Create("Content", &t);
  content.transform().set_localPosition(engine::Vector3(kSummonOffset, 0, 0));
  // The disc is 2 * 1.5 = 3 units across, the same footprint as the trigger sphere below, so a
  // change to kSummonRadius moves both together.
  content.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2 * kSummonRadius, 0.1f, 2 * kSummonRadius),
                                               engine::Color{0.7f, 0.2f, 0.15f});
  // Sits at the origin of Content and so takes over its offset of 6; the cooldown text hangs on
  // the root instead and has to repeat that offset.
  engine::GameObject& summon = engine::GameObject::Create("SpawnBossTrigger", &content.transform());
  // A tap on the ring summons too.
  summon.set_layer(engine::PhysicsLayers::TipUI);
  summon.set_tag(mobs::SpawnBossTriggerChecker::kSpawnBossTag);
  auto& sphere = summon.AddComponent<engine::SphereCollider>();
  sphere.set_radius(kSummonRadius);
  sphere.set_isTrigger(true);
  auto& icon = summon.AddComponent<hud::BossIcon>();
  summon.AddComponent<BossSpawnTrigger>().Setup(spawner, &icon);
  engine::GameObject& cooldown = engine::GameObject::Create("CooldownText", &t);
  cooldown.transform().set_localPosition(engine::Vector3(kSummonOffset, 0, 0));
  auto& text = cooldown.AddComponent<BossCooldownText>();
  engine::GameObject& checker = engine::GameObject::Create("PlayersChecker", &t);
  auto& heads = checker.AddComponent<mobs::PlayersOnBossArenaChecker>();
  heads.SetRadius(kArenaRadius);
  // The head count starts switched off, with its radius already set for whoever turns it on.
  checker.SetActive(false);
  // Hidden until a kill shows it, across the centre from the summon ring.
  engine::GameObject& ifrit = engine::GameObject::Create("Ifrit", &t);
  // Switched off before its parts are added, so it is not active while half built.
  ifrit.SetActive(false);
  ifrit.transform().set_localPosition(engine::Vector3(-kSummonOffset, 0, 0));
  dungeon::NpcTemplates::BuildIfrit(ifrit);
  BossSpawner::Arena arena;
  arena.centerPoint = &center;
  arena.spawnPoint = &spawn;
  arena.content = &content;
  arena.playersChecker = &heads;
  arena.spawnBossTrigger = &summon;
  arena.cooldownText = &text;
  arena.ifritGo = &ifrit;
  spawner.Setup(arena);
}

}  // namespace mobskills
