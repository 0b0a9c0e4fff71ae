/*
 * Registers the templates a dungeon level is made from, then creates the scene objects that hold
 * and serve the level. RegisterTemplates turns data (mob kinds, power-ups, the current world's
 * levels) into named builder functions; these run later, each time a template is instantiated, so
 * they work from captured copies or from pointers to data that must outlive them. Names are the
 * link between the parts, and several helpers keep whichever registration of a name came first,
 * which makes the order of calls matter. Build creates the dungeon grid with its room volumes, the
 * nav mesh surface and the level's controllers. It takes the fall volume from the registry, so the
 * templates have to be registered before it runs.
 */
#include "src/skills/projectiles/CastProjectileOnHit.h"
#include "src/dungeon/build/DungeonScene.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/FreeSpaceDecorator.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/PlatformVolume.h"
#include "engine/grid/ThemeOverrideVolume.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/dungeon/Trigger.h"
#include "src/core/data/DialogueData.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/objects/EndGamePoint.h"
#include "src/dungeon/objects/EnergySphere.h"
#include "src/dungeon/objects/EndGamePointCharacter.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/npcs/GirlPlacer.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/dungeon/objects/LevelInteractObjects.h"
#include "src/dungeon/ores/OreTemplates.h"
#include "src/run/LevelEndInteract.h"
#include "src/run/LevelPortalsController.h"
#include "src/run/PickUp.h"
#include "src/run/UnblockSchemeController.h"
#include "src/run/PortalStone.h"
#include "src/run/level/Powerups.h"
#include "src/run/level/PreInstanceChecker.h"
#include "src/run/RoomPortalController.h"
#include "src/run/TotemController.h"
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"
#include "src/dungeon/build/ContentTemplates.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/build/LevelNetworkStarter.h"
#include "src/dungeon/build/VolumesPlacer.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/DoorsParticles.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/objects/BoundersSecret.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/PowerupTemplates.h"
#include "src/effects/fx/HighlightMob.h"
#include "src/effects/fx/MobDieFxController.h"
#include "src/effects/fx/Powerup.h"
#include "engine/effects/ParticleSystem.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/fx/ScaleController.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/bomb/ModelHideController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/StairDismount.h"
#include "src/mobs/AgroController.h"
#include "src/dungeon/DoorBossInteractObject.h"
#include "src/dungeon/props/DesintegratorController.h"
#include "src/dungeon/props/PropTemplates.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/LootPickup.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobLoots.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobSpawnerPlace.h"
#include "src/mobs/SpawnObjectAfterDeath.h"
#include "src/mobs/SpawnedMobsCountController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/MeeleAttack.h"
#include "src/skills/attackobjects/KnockBack.h"
#include "src/mobskills/MobSkills.h"
#include "src/mobskills/appear/BossAppearController.h"
#include "src/mobskills/appear/HasturAppearController.h"
#include "src/mobskills/voice/AddBossVoice.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/core/data/MobLevelBorders.h"
#include "src/mobs/MobLooks.h"
#include "src/dungeon/build/MobMechanics.h"
#include "src/dungeon/build/CageTemplates.h"
#include "src/dungeon/build/FireFloorTemplate.h"
#include "src/dungeon/hostages/GuardAppearController.h"
#include "src/dungeon/hostages/HostageCageData.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobs/PlayersInAgroRange.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/WorldsData.h"

namespace dungeon {

namespace {
constexpr engine::Color kDoorColor{0.45f, 0.30f, 0.18f};
constexpr engine::Color kBossDoorColor{0.55f, 0.12f, 0.12f};
// The doors' effects: empty stand-ins until the level's art lands.
constexpr const char* kOpenDoorParticle = "OpenDoorParticle";
constexpr const char* kCanOpenDoorParticle = "CanOpenDoorParticle";
constexpr const char* kClosedDoorParticle = "ClosedDoorParticle";
// The dust a dying mob's model collapses into at its feet, pooled; it goes with the mob.
constexpr const char* kMobCollapseFx = "MobCollapseFx";
constexpr engine::Color kMobCollapseColor{0.42f, 0.36f, 0.48f, 0.8f};
constexpr float kTrailParticles = 40.0f;
constexpr float kTrailSeconds = 0.4f;
constexpr float kRagdollMass = 40.0f;


// A mob's projectile: a small ball that flies its template's flight.
void RegisterDoor(const std::string& name, bool boss) {
  // The root holds the trigger volume and the RoomDoor, while the solid part is a child on the
  // Walls layer, so the door can block or let through without touching its trigger. boss is
  // captured by value because the lambda runs after this call has returned.
  engine::TemplateRegistry::Get().Register(name, [boss](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    auto& trigger = go.AddComponent<engine::BoxCollider>();
    trigger.set_isTrigger(true);
    trigger.set_size(engine::Vector3(4.0f, 4.0f, 4.0f));
    auto& door = go.AddComponent<RoomDoor>();
    door.SetIsBossDoor(boss);
    engine::GameObject& leaf = engine::GameObject::Create("Leaf", &go.transform());
    leaf.set_layer(engine::PhysicsLayers::Walls);
    auto& blocking = leaf.AddComponent<engine::BoxCollider>();
    // As wide and high as the trigger but only 0.5 deep against its 4. Both boxes keep their
    // default centres, so the trigger reaches (4 - 0.5) / 2 = 1.75 past the leaf on either side
    // and notices a hero before the leaf stops them.
    blocking.set_size(engine::Vector3(4.0f, 4.0f, 0.5f));
    leaf.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, blocking.size(), boss ? kBossDoorColor : kDoorColor);
    door.AddBlockingCollider(blocking);
    if (boss) {
      // The zone shares the door's trigger volume: a hero at the door uses the interact control.
      auto& open = go.AddComponent<Trigger>();
      auto& exit = go.AddComponent<Trigger>();
      engine::GameObject& prompt = engine::GameObject::Create<engine::RectTransform>("InteractUI", &go.transform());
      prompt.AddComponent<engine::Text>();
      prompt.AddComponent<engine::LocalizedText>().SetTerm("tkOpenBossDoor");
      prompt.SetActive(false);
      auto& zone = go.AddComponent<DoorBossInteractObject>();
      // The two triggers have the same type, so only their position in this list tells the zone
      // which is which. The first is also handed to the door below; the second goes to the zone
      // alone.
      zone.Setup({&open, &exit, &prompt});
      door.SetBossInteraction(open, zone);
    }
    auto& particles = go.AddComponent<DoorsParticles>();
    particles.SetParticles(kOpenDoorParticle, kCanOpenDoorParticle, kClosedDoorParticle);
  });
}

// The effects a mob gives heroes, by name; an unknown name is logged and left out on every client.
std::vector<const effects::GameEffect*> EffectsToPlayers(const mobs::MobTemplate& values) {
  std::vector<const effects::GameEffect*> found;
  for (const std::string& name : values.effectsToPlayers) {
    if (const effects::GameEffect* effect = effects::GameEffects::Get().Find(name)) {
      // The pointer ends up captured in the mob's template and is passed to every mob built from
      // it, so the effect has to stay where it is for as long as the template is registered.
      found.push_back(effect);
    } else {
      engine::Log::Error("mob " + values.mob + ": no game effect \"" + name + "\" for its effectsToPlayers");
    }
  }
  return found;
}

// Every mob kind plays the one controller, read once; unreadable, mobs stand unanimated.
std::shared_ptr<const engine::AnimatorController> MobAnimator() {
  try {
    const auto& controller = engine::DataAssets::Load<engine::AnimatorController>("mobs/MobAnimator.json");
    // Load returns a reference and so keeps ownership of the controller. The deleter does nothing,
    // which gives the animator the shared_ptr it is handed without ever freeing an object that
    // belongs to the asset store.
    return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Mob animator not read, mobs are not animated: ") + error.what());
    // RegisterMob takes null as a sign to leave out both the Animator and the
    // AnimationEventsController; the rest of the mob is built as usual.
    return nullptr;
  }
}

// The parts that set a mob kind's figure apart, each on a child object under its name.
std::vector<engine::MeshShape*> AddLookParts(engine::GameObject& mob, const mobs::MobLook& look, float scale) {
  std::vector<engine::MeshShape*> parts;
  for (const mobs::MobLookPart& part : look.parts) {
    engine::GameObject& go = engine::GameObject::Create(part.name, &mob.transform());
    go.set_layer(engine::PhysicsLayers::MobModel);
    // Size and centre are scaled together, which keeps the parts in their place on a larger
    // figure: at scale 2 a part 0.5 wide centred 1.0 up becomes 1.0 wide centred 2.0 up. The
    // returned pointers refer to components owned by the child objects and are valid only while
    // those live.
    parts.push_back(&go.AddComponent<engine::MeshShape>().Set(part.shape, part.size * scale, part.color, part.center * scale));
  }
  return parts;
}

// The trail a charging mob leaves, behind its middle; hidden until a charge shows it.
void AddTrail(engine::GameObject& mob, mobs::MobController& controller, engine::Color color, engine::Vector3 size) {
  engine::GameObject& trail = engine::GameObject::Create("Trail", &mob.transform());
  trail.set_layer(engine::PhysicsLayers::Fx);
  // size is the body's size after scaling. A body of 1 by 2 by 1 puts the trail at (0, 1, -0.5):
  // halfway up, on the back face.
  trail.transform().set_localPosition(engine::Vector3(0, size.y * 0.5f, -size.z * 0.5f));
  auto& particles = trail.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(color);
  particles.set_emissionRate(kTrailParticles);
  particles.set_startLifetime(kTrailSeconds);
  controller.SetTrails({&trail});
}

// A boss whose tree casts explosions holds their effect, hidden until a cast shows it.
void AddExplosionsFx(engine::GameObject& mob, engine::bt::BehaviourTree& tree) {
  const char* variable = mobs::MobController::kExplosionsFxVariable;
  // Serves as the test for a tree that casts explosions: when its variables have nothing under
  // this name, no effect object is made.
  if (!tree.variables().GetValue<engine::Ref<engine::GameObject>>(variable)) return;
  engine::GameObject& fx = engine::GameObject::Create("ExplosionsFx", &mob.transform());
  fx.set_layer(engine::PhysicsLayers::Fx);
  fx.AddComponent<engine::ParticleSystem>().set_startColor(engine::Color{1.0f, 0.45f, 0.1f});
  fx.SetActive(false);
  // The tree reaches the effect only through this variable, so the object has to exist before the
  // value is set.
  tree.SetVariableValue(variable, engine::Ref<engine::GameObject>(&fx));
}

// A mob without a death clip falls as a ragdoll: its figure is one body the killing blow pushes.
void AddRagdoll(engine::GameObject& mob, engine::GameObject& body, engine::Vector3 size) {
  auto& box = body.AddComponent<engine::BoxCollider>();
  box.set_size(size);
  // The figure is drawn upwards from the floor, so its box is raised by half the height to match:
  // a body 2 high gets its centre at 1.
  box.set_center(engine::Vector3(0, size.y * 0.5f, 0));
  auto& rigidbody = body.AddComponent<engine::Rigidbody>();
  rigidbody.set_mass(kRagdollMass);
  // A kinematic body is not moved by forces or gravity, so the figure stays on the living mob.
  // StairDismount gets this body together with the mob's health, which is looked up on the mob
  // here and therefore must have been added before this call.
  rigidbody.set_isKinematic(true);
  mob.AddComponent<mobs::StairDismount>().Set(mob.GetComponent<player::MobHealth>(), &rigidbody);
}

// A mob kind's template from its data: stats, kind, sensor and projectile, drawn as its look; a
// boss stands larger, with a wider bar higher up.
// A guard keeps its body and parts on child objects, which its appearance hides.
void AddGuardAppear(engine::GameObject& go, std::vector<engine::Ref<engine::GameObject>> modelParts) {
  // AddGuardAppear, AddModelHide, AddRiseAppear and AddTentacleAppear share one signature, so
  // RegisterMob can hold any of them in its withModel pointer and call it once the figure is
  // complete.
  go.AddComponent<GuardAppearController>().set_modelParts(std::move(modelParts));
}

// A boss that enters: its body and parts under one "Model" pivot that its entrance moves.
engine::GameObject& ModelPivot(engine::GameObject& go, const std::vector<engine::Ref<engine::GameObject>>& modelParts) {
  // The pivot starts at the mob's own origin, so a part moved under it keeps its place until the
  // pivot itself moves. Null references are passed over.
  engine::GameObject& pivot = engine::GameObject::Create("Model", &go.transform());
  for (const engine::Ref<engine::GameObject>& part : modelParts) {
    if (part) part->transform().SetParent(&pivot.transform(), false);
  }
  return pivot;
}

// Chosen by RegisterMob for a kind with modelHide set when neither the caller nor the kind's
// appear value has picked another hook.
void AddModelHide(engine::GameObject& go, std::vector<engine::Ref<engine::GameObject>> modelParts) {
  go.AddComponent<mobai::ModelHideController>().SetModelParts(std::move(modelParts));
}

// Chosen for the appear value "rise". Only the pivot is given to the controller; the hit box and
// the mob's logic sit on the root and do not move along with it.
void AddRiseAppear(engine::GameObject& go, std::vector<engine::Ref<engine::GameObject>> modelParts) {
  go.AddComponent<mobskills::BossAppearController>().Set(ModelPivot(go, modelParts), 1.5f);
}

// Chosen for the appear value "tentacle". The effect is a child of the mob and not of the pivot,
// so it stays in place while the entrance moves the model.
void AddTentacleAppear(engine::GameObject& go, std::vector<engine::Ref<engine::GameObject>> modelParts) {
  engine::GameObject& pivot = ModelPivot(go, modelParts);
  engine::GameObject& fx = engine::GameObject::Create("AppearFx", &go.transform());
  fx.AddComponent<engine::ParticleSystem>().set_startColor(engine::Color{0.35f, 0.10f, 0.45f});
  go.AddComponent<mobskills::HasturAppearController>().Set(pivot, &fx);
}

// withModel: the mob's body goes on a child object, handed over with its parts' objects.
void RegisterMob(const std::string& name, bool isBoss = false,
                 void (*withModel)(engine::GameObject&, std::vector<engine::Ref<engine::GameObject>>) = nullptr) {
  // Loot table, level borders, effects, animator and knockback are looked up once here, before
  // Register. The builder then only uses the results, so a missing loot table or effect is logged
  // once for the kind and not for every mob that spawns.
  auto& templates = engine::TemplateRegistry::Get();
  // The first registration of a name stands, and later calls for it end here. This lets the levels
  // list the same mob many times. It also means that a name already taken keeps the boss flag and
  // the appearance it got first: a later call with isBoss or another withModel changes nothing.
  if (name.empty() || templates.Find(name)) return;
  mobs::MobTemplate values = mobs::MobTemplates::Get().Find(name);
  // Either side can make the kind a boss, the template's own flag or the caller. Passing false
  // does not take the flag away from a template that has it.
  values.boss = values.boss || isBoss;
  const mobs::MobLooks& looks = mobs::MobLooks::Get();
  const mobs::MobLook look = looks.Find(name);
  const float scale = values.boss ? looks.bossScale : 1.0f;
  // Null has two causes: a kind that names no table, which is normal and silent, and a name that
  // is not found, which is logged below. In both cases the mob is still registered.
  const core::MobLoot* loot = values.lootTable.empty() ? nullptr : core::MobLoots::Get().Find(values.lootTable);
  if (!values.lootTable.empty() && !loot) {
    engine::Log::Error("mob " + name + ": no loot table \"" + values.lootTable + "\"; it drops nothing");
  }
  const core::MobLevelBorders* borders = values.levelBorders ? &core::MobLevelBorders::Get() : nullptr;
  const std::vector<const effects::GameEffect*> effectsToPlayers = EffectsToPlayers(values);
  std::shared_ptr<const engine::AnimatorController> animatorController = MobAnimator();
  // Null for a kind that names no knockback data; the builder then leaves the KnockBack component
  // out altogether.
  const core::MobKnockbackData* knockback = values.knockbackData.empty() ? nullptr : core::MobKnockbackData::Find(values.knockbackData);
  // A mob gets one hook at most, in this order: the caller's, then the one for its appear value,
  // then hiding. A kind with "rise" and modelHide both set only rises, and a cage guard keeps
  // AddGuardAppear whatever its data says.
  if (!withModel && values.appear == "rise") withModel = &AddRiseAppear;
  if (!withModel && values.appear == "tentacle") withModel = &AddTentacleAppear;
  if (!withModel && values.modelHide) withModel = &AddModelHide;
  // values and look are copied because the locals are gone by the time a mob is built. loot,
  // borders and knockback are captured as bare pointers, so the data behind them must stay loaded
  // and in place while the template is registered.
  templates.Register(name, [values, look, scale, loot, borders, effectsToPlayers, animatorController, knockback,
                            withModel](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Mob);
    go.set_tag("Mob");
    if (animatorController) {
      go.AddComponent<engine::Animator>().set_runtimeAnimatorController(animatorController);
      // The clips' events (a wind-up's end, a get-up's end) reach the tasks waiting on the model.
      go.AddComponent<player::AnimationEventsController>();
    }
    // Added even when no animator controller could be read, unlike the two components in the block
    // above.
    go.AddComponent<player::PlayerAnimator>();
    auto& controller = go.AddComponent<mobs::MobController>();
    controller.SetType(static_cast<mobs::MobType>(values.type));
    controller.SetIsNavMeshEnable(values.navMesh);
    controller.SetProjectile(values.projectile);
    controller.SetSoundMobHit(values.soundMobHit);
    controller.SetSpawnFx(values.spawnFx);
    controller.SetCastEffect(values.castEffect);
    controller.SetEffectsToPlayers(effectsToPlayers);
    mobs::MobController::ShieldLooks shields;
    shields.selfShild = values.selfShield;
    shields.mobShild = values.mobShield;
    shields.shieldRay = values.shieldRay;
    controller.SetShieldLooks(std::move(shields));
    auto& params = go.AddComponent<player::PlayerParams>();
    // Health and skill power each get a growth figure besides their base value; speed has a base
    // value alone.
    params.maxHp.baseValue = static_cast<float>(values.health);
    params.speed.baseValue = values.speed;
    params.SetMaxHpIncrease(values.healthAdd);
    params.skillPower.baseValue = static_cast<float>(values.damage);
    params.SetSkillPowerIncrease(values.damageAdd);
    go.AddComponent<player::PlayerPerks>();
    // Later steps look this component up on the mob, AddRagdoll and the height of the health bar
    // among them, so it has to be added ahead of both.
    auto& health = go.AddComponent<player::MobHealth>();
    health.SetBoss(values.boss);
    health.SetTags(values.tags);
    health.SetDeathLooks({values.deathFx, values.resurectParticle, values.playDeathAnimation, values.destroyDelay});
    go.AddComponent<effects::CurrentBuffs>();
    // An empty child at the mob's origin. Figures are built upwards from y 0, so this marks the
    // feet, where the collapse effect belongs.
    engine::GameObject& dissasterPoint = engine::GameObject::Create("DissasterPoint", &go.transform());
    effects::MobDieFxController::Setup dissolve;
    // Passed as a name; RegisterTemplates registers the template behind it.
    dissolve.collapseTemplate = kMobCollapseFx;
    dissolve.dissasterPoint = &dissasterPoint;
    go.AddComponent<effects::MobDieFxController>().Set(dissolve);
    go.AddComponent<effects::ScaleController>();
    go.AddComponent<mobs::PlayersInAgroRange>().SetSensor(values.agroRange, 3.0f, false);
    go.AddComponent<mobs::AgroController>();
    // Stands on the floor as tall as a hero, where the heroes' shots fly.
    auto& hitBox = go.AddComponent<engine::BoxCollider>();
    // A fixed size that follows neither look.size nor the boss scale. Centred 1 up, the box spans
    // y 0 to 2. The reference is kept because AddMobMechanic is given this box further down.
    hitBox.set_size(engine::Vector3(1.0f, 2.0f, 1.0f));
    hitBox.set_center(engine::Vector3(0.0f, 1.0f, 0.0f));
    mobskills::MobSkills::AddTo(go, values.skills);
    mobskills::AddBossVoice(go, values.voice);
    // A count of zero or less means the kind casts nothing when hit, and the component is left
    // out.
    if (values.castOnHitCount > 0) {
      go.AddComponent<skills::CastProjectileOnHit>().Set(values.castOnHitDamage, values.castOnHitCount, values.castOnHitCd,
                                                          values.castOnHitSound);
    }
    auto& tree = go.AddComponent<engine::bt::BehaviourTree>();
    tree.Load(values.tree);
    // Must follow Load, because it reads the tree's variables to decide whether an effect is
    // needed.
    AddExplosionsFx(go, tree);
    // Elites and minibosses draw their features; common mobs keep none.
    go.AddComponent<mobs::FeaturesController>();
    // A summoner's tree counts the mobs it brought.
    go.AddComponent<mobs::SpawnedMobsCountController>();
    auto& lootTable = go.AddComponent<mobs::LootTable>();
    // Both loot and borders may be null here; the component is added to every mob all the same.
    lootTable.SetTable(loot);
    lootTable.SetLevelBorders(borders);
    // The depth is taken from look.size.x too, so a figure is as deep as it is wide. A look of 0.8
    // by 1.8 at scale 1.5 becomes 1.2 by 2.7 by 1.2.
    const engine::Vector3 size = engine::Vector3(look.size.x, look.size.y, look.size.x) * scale;
    // A figure that turns invisible or falls as a ragdoll stands on its own object, on the model layer.
    const bool ownBody = withModel || look.invisible || !values.playDeathAnimation || !values.mechanic.empty();
    // Without a body of its own the mob's shape goes straight on the root, which must stay on the
    // Mob layer; hence the check before the layer is set. A hook needs the child: ModelPivot puts
    // the body under a child of the mob, and the root could not be moved below its own child.
    engine::GameObject& body = ownBody ? engine::GameObject::Create("Body", &go.transform()) : go;
    if (ownBody) body.set_layer(engine::PhysicsLayers::MobModel);
    auto& model = body.AddComponent<engine::MeshShape>();
    // Raised by half its height so that the figure stands on the floor: 2.7 high, it is centred at
    // 1.35.
    model.Set(look.shape, size, look.color, engine::Vector3(0, size.y * 0.5f, 0));
    // A ragdoll's parts fall with its body.
    const std::vector<engine::MeshShape*> parts = AddLookParts(values.playDeathAnimation ? go : body, look, scale);
    controller.SetMobModel(&model, parts);
    // Body and parts are listed together, so the highlight covers the whole figure and not just
    // its middle.
    std::vector<engine::MeshShape*> flashed{&model};
    flashed.insert(flashed.end(), parts.begin(), parts.end());
    go.AddComponent<effects::HighlightMob>().SetShapes(std::move(flashed));
    if (look.invisible) controller.SetInvisibleMaterial(*look.invisible);
    if (look.trail) AddTrail(go, controller, *look.trail, size);
    // A kind without a death animation has been given its own body above, so this second collider
    // and the rigidbody land on the child and leave the root's hit box alone.
    if (!values.playDeathAnimation) AddRagdoll(go, body, size);
    if (values.meeleAttack) go.AddComponent<mobskills::MeeleAttack>().Set(*values.meeleAttack);
    // Runs once the shape, the parts and the hit box exist, as the mechanic is handed all three.
    if (!values.mechanic.empty()) AddMobMechanic(go, values.mechanic, model, parts, hitBox);
    if (withModel) {
      // The body comes first, then each part's object. With a death animation the parts hang from
      // the mob and not from the body, so hiding or moving the body alone would leave them
      // standing; that is why they are all handed over.
      std::vector<engine::Ref<engine::GameObject>> modelParts{engine::Ref<engine::GameObject>(&body)};
      for (engine::MeshShape* part : parts) modelParts.emplace_back(&part->gameObject());
      withModel(go, std::move(modelParts));
    }
    // The gap of 0.5 is added after scaling and is the same for every mob: a look whose top is at
    // 1.8 on a boss scaled by 1.5 gets its bar at 2.7 + 0.5 = 3.2.
    go.GetComponent<player::MobHealth>()->SetHpBarHeight(look.Top() * scale + 0.5f);
    // Shields sit round the body's middle.
    engine::GameObject& shieldPoint = engine::GameObject::Create("ShildPoint", &go.transform());
    shieldPoint.transform().set_localPosition(engine::Vector3(0, size.y * 0.5f, 0));
    // One point fills both places, so the two kinds of shield share a centre.
    controller.SetShieldPoints(&shieldPoint, &shieldPoint);
    if (!values.spawnAfterDeath.empty()) {
      go.AddComponent<mobs::SpawnObjectAfterDeath>().Set({values.spawnAfterDeath, engine::Vector3(0), values.spawnAfterDeathDelay});
    }
    // Last: it finds the mob's health and perks when it wakes.
    if (knockback) go.AddComponent<skills::KnockBack>().SetKnockbackData(knockback);
  });
}

// When a pick-up may be taken: loot waits for the local fight to end, the runes that help in a fight
// can be taken in it.
enum class PickUpWait { EndOfFight, None };

// A pickup a mob's loot drops, drawn as a small token of its kind's colour; the local hero who
// walks into it takes its effect.
// with: what the pick-up carries besides its look and effect.
void RegisterPickup(const std::string& name, engine::Color color, const char* effect, PickUpWait wait = PickUpWait::EndOfFight,
                    void (*with)(engine::GameObject&) = nullptr) {
  // effect is captured as a bare pointer, so a caller must pass text that lives as long as the
  // registry does; the calls in RegisterTemplates pass string literals. name is a std::string and
  // is copied.
  engine::TemplateRegistry::Get().Register(name, [name, color, effect, wait, with](engine::GameObject& go) {
    // Runs before the other components are added, so what it attaches, such as a PortalStone, is
    // already on the object when PickUp::AddTo sets it up.
    if (with) with(go);
    go.AddComponent<mobs::LootPickup>(name);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.35f), color,
                                             engine::Vector3(0, 0.3f, 0));
    run::PickUp::AddTo(go, {effect}).set_waitEndBattle(wait == PickUpWait::EndOfFight);
  });
}

// The level's power-ups: a shape of the power-up's colour floating over a ring, glittering until
// taken, then bursting.
void RegisterPowerups() {
  for (const core::PowerupTemplates::PowerupTemplate& entry : core::PowerupTemplates::Get().powerups) {
    // The whole entry is copied into the builder, so a power-up can be built without going back to
    // the table.
    engine::TemplateRegistry::Get().Register(entry.name, [entry](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Fx);
      engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
      body.set_layer(engine::PhysicsLayers::Fx);
      // 0.8 across and centred 1.0 up, the shape floats between 0.6 and 1.4 above the floor.
      body.AddComponent<engine::MeshShape>().Set(entry.shape, engine::Vector3(0.8f), entry.color, engine::Vector3(0, 1.0f, 0));
      engine::GameObject& ring = engine::GameObject::Create("Ring", &go.transform());
      // 0.04 thick and centred at 0.05, the ring spans 0.03 to 0.07 and so lies just clear of the
      // floor instead of sinking into it.
      ring.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 0.04f, 1.4f), entry.color,
                                                 engine::Vector3(0, 0.05f, 0));
      engine::GameObject& idle = engine::GameObject::Create("Particles", &go.transform());
      idle.AddComponent<engine::ParticleSystem>().set_startColor(entry.color);
      engine::GameObject& taken = engine::GameObject::Create("PickupParticles", &go.transform());
      auto& burst = taken.AddComponent<engine::ParticleSystem>();
      burst.set_startColor(engine::Color::white);
      taken.SetActive(false);
      // Looked up when a power-up is built and not when it is registered, so a wrong name is
      // logged for every one placed. The object is still completed, with a null effect.
      const effects::GameEffect* effect = effects::GameEffects::Get().Find(entry.effect);
      if (!effect) engine::Log::Error("power-up " + entry.name + ": no game effect \"" + entry.effect + "\"");
      go.AddComponent<effects::Powerup>().Set({.effect = effect,
                                               .radius = entry.radius,
                                               .sound = entry.sound,
                                               .showPanel = entry.showPanel,
                                               .particles = &idle,
                                               .pickupParticles = &taken});
      go.AddComponent<run::PreInstanceChecker>();
    });
  }
}

// The exit portal of a cleared end room.
void RegisterLevelEndPoint() {
  engine::TemplateRegistry::Get().Register(RoomPlacer::kLevelEndPointTemplate, [](engine::GameObject& go) {
    go.set_tag("Portal");  // the next level's build takes it down
    run::LevelEndPointInteract::AddPortalBody(go, engine::Color{0.35f, 0.55f, 1.0f});
    auto& trigger = go.AddComponent<Trigger>();
    auto& point = go.AddComponent<run::LevelEndPointInteract>();
    point.SetTrigger(&trigger, 0);
    // The interact point and this controller share the one trigger created above, so both answer
    // to the same zone.
    go.AddComponent<LevelEndPointController>().Setup(&trigger, &point);
  });
}

// A farewell character beside the end-game portal, hidden until it appears: its effect, its
// model and the zone where the local hero talks to it.
EndGamePointCharacter& AddFarewellCharacter(engine::GameObject& point, const char* name, const char* dialogue,
                                            engine::Color color) {
  engine::GameObject& go = engine::GameObject::Create(name, &point.transform());
  // Measured from the portal, 3 units along x. Both farewell characters are made by this function
  // and so share this spot.
  go.transform().set_localPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
  auto& character = go.AddComponent<EndGamePointCharacter>();
  // Loaded when the end-game point is built, not when its template is registered.
  character.set_dialogueData(&core::DialogueData::Load(dialogue));
  engine::GameObject& fx = engine::GameObject::Create("Fx", &go.transform());
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2.0f), engine::Color{0.6f, 0.4f, 0.9f},
                                           engine::Vector3(0, 1.0f, 0));
  fx.SetActive(false);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Capsule, engine::Vector3(0.8f, 1.9f, 0.8f), color,
                                              engine::Vector3(0, 0.95f, 0));
  model.SetActive(false);
  engine::GameObject& zone = engine::GameObject::Create("Interact", &go.transform());
  zone.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = zone.AddComponent<engine::SphereCollider>();
  volume.set_radius(2.0f);
  volume.set_isTrigger(true);
  auto& startDialogue = zone.AddComponent<VendorTrigger>();
  engine::GameObject& prompt = engine::GameObject::Create<engine::RectTransform>("InteractUI", &zone.transform());
  prompt.AddComponent<engine::Text>();
  prompt.AddComponent<engine::LocalizedText>().SetTerm("tkFarewellTalk");
  auto& interact = zone.AddComponent<VendorInteract>();
  interact.Setup({&startDialogue, nullptr, &prompt});
  // Inactive like the effect and the model, so the local hero cannot open the dialogue with a
  // character that has not appeared yet. The character receives all three below and is what brings
  // them out.
  zone.SetActive(false);
  character.Setup({&fx, &model, &interact, &startDialogue});
  return character;
}

// The end-game point of a run's last dungeon, with its two farewell characters.
void RegisterEndGamePoint(const std::string& name) {
  auto& templates = engine::TemplateRegistry::Get();
  // An empty name means the level has no such point. Levels may share a name, and the first one to
  // bring it registers it.
  if (name.empty() || templates.Find(name)) return;
  templates.Register(name, [](engine::GameObject& go) {
    // The portal's collider is kept here, since EndGamePortal needs it along with the trigger and
    // the interact point.
    engine::Collider& volume = run::LevelEndPointInteract::AddPortalBody(go, engine::Color{0.95f, 0.8f, 0.3f});
    auto& trigger = go.AddComponent<Trigger>();
    auto& point = go.AddComponent<run::LevelEndInteract>();
    point.SetTrigger(&trigger, 0);
    go.AddComponent<EndGamePortal>().Setup(&trigger, &point, &volume);
    EndGamePointCharacter& guildMaster =
        AddFarewellCharacter(go, "GuildMaster", "dungeon/GuildMasterFarewell.json", engine::Color{0.8f, 0.65f, 0.3f});
    EndGamePointCharacter& dark =
        AddFarewellCharacter(go, "DarkCharacter", "dungeon/DarkCharacterFarewell.json", engine::Color{0.2f, 0.1f, 0.3f});
    go.AddComponent<EndGamePoint>().SetCharacters(&guildMaster, &dark);
  });
}

// Answers when the level maps can't be read: no level, so nothing is built.
struct NoLevelMap {
  core::LevelMap levels;
};

// Leaves an empty name or one already taken alone. A real template must therefore be registered
// before this is called for its name, or the empty one takes its place.
void RegisterEmpty(const std::string& name) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!name.empty() && !templates.Find(name)) templates.Register(name, [](engine::GameObject&) {});
}

// A level's object whose package has not registered it: an empty object stands in, so the room
// still builds, and the log says which.
void RegisterStandIn(const std::string& name) {
  if (name.empty() || engine::TemplateRegistry::Get().Find(name)) return;
  engine::Log::Warning("Level object \"" + name + "\" has no template yet; an empty stand-in is placed");
  RegisterEmpty(name);
}

void RegisterLevelObjects(const core::LevelDefinition& level) {
  for (const core::ChestData& chest : level.chests) RegisterStandIn(chest.chest);
  RegisterFireFloorTemplate(level.fireFloor);
  // Iterates over pointers so the level's strings are not copied into the list. Levels without a
  // vendor, boss chest or cage have an empty name here, which RegisterStandIn ignores.
  for (const std::string* name : {&level.vendor, &level.bossChest, &level.hostageCage}) {
    RegisterStandIn(*name);
  }
  for (const std::vector<std::string>* names : {&level.additionalVendors, &level.randomVendors, &level.wells}) {
    for (const std::string& name : *names) RegisterStandIn(name);
  }
}
}  // namespace

// Tries the current world's map, then world 0's, then an empty map, and so always has one to
// return. If world 3 has no map, the gap is logged and world 0's levels are used. A DataError
// while reading skips both tries and leads straight to the empty map.
const core::LevelMap& DungeonScene::CurrentLevelMap() {
  const int world = core::WorldsData::GetCurrentWorldNumber();
  try {
    if (const core::LevelMap* map = core::LevelMapBase::Get().Find(world)) return *map;
    engine::Log::Error("No level map for world " + std::to_string(world) + "; the first world's levels are played");
    if (const core::LevelMap* first = core::LevelMapBase::Get().Find(0)) return *first;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Level maps not read, no level is built: ") + error.what());
  }
  // Reached after a read error and also when neither world has a map. The function returns a
  // reference, so the empty map must live on after the call and cannot be a local.
  return engine::ClientStatic<NoLevelMap>().levels;
}

// The index counts within the current world's map and means nothing once another world is chosen.
int DungeonScene::GetLevelIndex(const std::string& levelName) { return CurrentLevelMap().GetLevelIndex(levelName); }

// Doors, themes, bosses and room mobs come from the world that is current during this call, so the
// world has to be chosen first. The order of the steps matters wherever a helper keeps the first
// registration of a name: real templates go in ahead of empty ones, and special mobs ahead of
// common ones.
void DungeonScene::RegisterTemplates() {
  mobai::MobTasks::Register();
  auto& templates = engine::TemplateRegistry::Get();
  templates.Register(kMobCollapseFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.6f, 0.04f, 1.6f),
                                             kMobCollapseColor, engine::Vector3(0, 0.03f, 0));
    go.AddComponent<engine::ParticleSystem>().set_startColor(kMobCollapseColor);
  });
  templates.Register(kLevelNetworkTemplate, [](engine::GameObject& go) {
    auto& director = go.AddComponent<LevelBuildDirector>();
    // Runs when the level object is instantiated, so it asks for the current world's map at that
    // moment and not for the one seen at registration.
    director.set_levelMap(CurrentLevelMap());
    go.AddComponent<RoomsController>();
    go.AddComponent<HostagesController>();
    go.AddComponent<run::LevelPortalsController>();
  });
  templates.Register(run::RoomPortalController::kTemplate, &run::RoomPortalController::Build);
  templates.Register(run::TotemController::kTemplate, &run::TotemController::Build);
  templates.Register(EnergySphere::kTemplate, &EnergySphere::Build);
  templates.Register(EnergySphere::kRayTemplate, &EnergySphere::BuildRay);
  templates.Register(kRoomPointTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    go.AddComponent<RoomPlacer>();
  });
  // RegisterDoor hands these three names to every door's DoorsParticles, so each needs a template
  // behind it.
  for (const char* effect : {kOpenDoorParticle, kCanOpenDoorParticle, kClosedDoorParticle}) RegisterEmpty(effect);
  // The cage's guards first: they hide until its cinematic ends.
  try {
    // Has to stay ahead of the loop over all authored kinds. If a guard's kind were registered
    // there first, this call would return early and the guard would be built without its
    // GuardAppearController.
    for (const HostageCageData::Guard& guard : HostageCageData::Get().guards) RegisterMob(guard.guard, false, &AddGuardAppear);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Hostage cage not read, its guards stand as common mobs: ") + error.what());
  }
  RegisterCageTemplates();
  LevelJinns::RegisterTemplate();
  BoundersSecret::RegisterTemplate();
  // Every authored kind, so the spawners' elites and waves find theirs too.
  for (const mobs::MobTemplate& mob : mobs::MobTemplates::Get().templates) RegisterMob(mob.mob);
  mobs::MobSpawnerArea::RegisterTemplate();
  mobs::MobSpawnerPlace::RegisterTemplate();
  mobs::MobSpawner::RegisterTemplate();
  templates.Register(mobskills::BossArena::kTemplate, &mobskills::BossArena::Build);
  for (const core::BossList& list : core::BossLists::Get().all()) {
    // Adds the bosses whose names the loop over MobTemplates has not taken already.
    for (const core::BossListItem& boss : list.bosses) RegisterMob(boss.bossPrefab, true);
  }
  // Experience, the heal rune and the shield rune pass PickUpWait::None; the other pick-ups wait
  // for the end of the fight. The first argument names the template and the third the effect, and
  // the two need not match: "Key" gives "PickUpKey".
  RegisterPickup("ExperienceObject", engine::Color{0.35f, 0.8f, 1.0f}, "PickUpExperience", PickUpWait::None);
  RegisterPickup("HealRune", engine::Color{0.3f, 0.95f, 0.35f}, "HealRune", PickUpWait::None);
  RegisterPickup("SimpleToken", engine::Color{1.0f, 0.8f, 0.2f}, "PickUpToken");
  RegisterPickup("Key", engine::Color{0.85f, 0.85f, 0.9f}, "PickUpKey");
  // What the wandering traders drop.
  RegisterPickup("HealthPotionPickup", engine::Color{0.9f, 0.2f, 0.25f}, "AddHealthPotion");
  RegisterPickup("ShieldRunePickup", engine::Color{0.4f, 0.6f, 0.95f}, "ShieldRune", PickUpWait::None);
  RegisterPickup("GoldRunePickup", engine::Color{1.0f, 0.85f, 0.1f}, "GoldRune");
  RegisterPickup("SpellBookPickup", engine::Color{0.55f, 0.3f, 0.85f}, "SpellBook");
  RegisterPickup("RagePotionPickup", engine::Color{0.95f, 0.45f, 0.1f}, "RagePotion");
  RegisterPickup("FrozenKey", engine::Color{0.55f, 0.85f, 1.0f}, "FrozenKeyPickup");
  // What the room chests drop besides the above.
  RegisterPickup("ScrollOfFirePickup", engine::Color{0.95f, 0.35f, 0.1f}, "AddScrollOfFire");
  RegisterPickup("ScrollOfIcePickup", engine::Color{0.6f, 0.85f, 1.0f}, "AddScrollOfIce");
  RegisterPickup("ScrollOfStormPickup", engine::Color{0.75f, 0.7f, 1.0f}, "AddScrollOfStorm");
  // A taken scheme or tome is also marked as found under its pick-up's name.
  const auto markFound = [](engine::GameObject& go) { go.AddComponent<run::UnblockSchemeController>().set_SchemeOrTomeTemplate(&go); };
  // markFound captures nothing, so it converts to the plain function pointer RegisterPickup takes.
  // Capturing a variable in it would stop this from compiling.
  RegisterPickup("SchemePickup", engine::Color{0.35f, 0.5f, 0.9f}, "OpenScheme", PickUpWait::EndOfFight, markFound);
  RegisterPickup("TomePickup", engine::Color{0.5f, 0.25f, 0.15f}, "OpenTome", PickUpWait::EndOfFight, markFound);
  // The guardian, the transformation potions and the marking runes the chests hold.
  RegisterPickup("MagicDefenderPickup", engine::Color{0.65f, 0.45f, 1.0f}, "SummonMagicDefender");
  RegisterPickup("LizardPotionPickup", engine::Color{0.3f, 0.75f, 0.3f}, "LizardPotion");
  RegisterPickup("GiantPotionPickup", engine::Color{0.8f, 0.55f, 0.3f}, "GiantPotion");
  RegisterPickup("SwellPotionPickup", engine::Color{0.9f, 0.6f, 0.8f}, "SwellPotion");
  RegisterPickup("EmberTouchPickup", engine::Color{1.0f, 0.4f, 0.15f}, "EmberTouch");
  RegisterPickup("ArcaneMarkPickup", engine::Color{0.5f, 0.6f, 1.0f}, "ArcaneMarkTouch");
  // The boss chest's draughts and the frost rune.
  RegisterPickup("SwiftnessPotionPickup", engine::Color{0.4f, 0.95f, 0.85f}, "SwiftnessPotion");
  RegisterPickup("ShieldPotionPickup", engine::Color{0.45f, 0.55f, 1.0f}, "ShieldPotion");
  RegisterPickup("HeroicElixirPickup", engine::Color{1.0f, 0.8f, 0.3f}, "HeroicElixir");
  RegisterPickup("RecoveryDraughtPickup", engine::Color{0.95f, 0.4f, 0.5f}, "RecoveryDraught");
  RegisterPickup("FrostTouchPickup", engine::Color{0.7f, 0.9f, 1.0f}, "FrostTouch");
  try {
    // The name comes from data here, unlike those of the other pick-ups. If the map cannot be
    // read, only the portal stone is lost: the error is caught and registration goes on.
    RegisterPickup(core::PortalStonesMap::Get().portalStonePrefab, engine::Color{0.7f, 0.3f, 0.95f}, "PortalStonePickup",
                   PickUpWait::EndOfFight, [](engine::GameObject& go) { go.AddComponent<run::PortalStone>(); });
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("No portal stone in the levels: ") + error.what());
  }
  RegisterPickup("ThiefToolPickup", engine::Color{0.3f, 0.3f, 0.35f}, "AddThiefTool");
  // The summoning items a gold chest may hold.
  RegisterPickup("SummonTraderPickup", engine::Color{0.55f, 0.3f, 0.75f}, "AddSummonTrader");
  RegisterPickup("SummonPotionTraderPickup", engine::Color{0.25f, 0.6f, 0.45f}, "AddSummonPotionTrader");
  // What the level's ores break into.
  OreTemplates::Register();
  NpcTemplates::Register();
  RegisterPowerups();
  PropTemplates::RegisterFallVolume();
  // RegisterDoor does not check for a name already taken, so this set does. It is shared by both
  // kinds of door: a name used for a door and again for a boss door is registered once, as the
  // kind met first.
  std::set<std::string> doors;
  RegisterLevelEndPoint();
  for (const core::LevelDefinition& level : CurrentLevelMap().levelDefinitions) {
    RegisterEndGamePoint(level.endGamePoint);
    if (doors.insert(level.door).second) RegisterDoor(level.door, false);
    if (doors.insert(level.bossDoor).second) RegisterDoor(level.bossDoor, true);
    for (const std::string& theme : level.dungeonThemes) {
      PropTemplates::RegisterTheme(theme);
      // Fills in the theme's own name only if nothing has been registered under it by now.
      RegisterEmpty(theme);
    }
    RegisterEmpty(level.dungeonBossTheme);
    RegisterEmpty(level.dungeonStartRoomTheme);
    for (const std::string& boss : level.bosses) RegisterMob(boss, true);
    RegisterContentTemplates(level);
    RegisterLevelObjects(level);
    for (const core::RoomChance& entry : level.roomDefinitions) {
      // A room definition that is not found is passed over without a message, and its mobs are not
      // registered from here.
      if (const RoomDefinition* definition = RoomDefinition::Find(entry.definition)) {
        for (const mobs::MobPacks& pack : definition->packsGroup) {
          // The same kind turns up in many packs and rooms; RegisterMob returns at once for a name
          // it already knows, so repeats cost little.
          for (const mobs::MobGroup& group : pack.pack) RegisterMob(group.prefab);
        }
      }
    }
  }
}

// Creates and connects the scene's lasting objects; nothing in here lays out rooms. spawnPoint may
// be null, in which case one is made below.
void DungeonScene::Build(engine::GameObject* spawnPoint) {
  engine::GameObject& dungeonObject = engine::GameObject::Create("Dungeon");
  dungeonObject.AddComponent<engine::grid::GridDungeonBuilder>();
  dungeonObject.AddComponent<engine::grid::GridDungeonConfig>();
  dungeonObject.AddComponent<engine::grid::FreeSpaceDecorator>();
  auto& dungeon = dungeonObject.AddComponent<engine::grid::Dungeon>();
  auto& placer = dungeonObject.AddComponent<VolumesPlacer>();
  auto& listener = dungeonObject.AddComponent<AddEnymiesSpawnPoints>();

  // Makes one room volume and returns it with its marker: the first goes to VolumesPlacer, the
  // second to AddEnymiesSpawnPoints. The marker is a child, so it follows when its volume is
  // moved. dungeon is captured by reference, so the component must be added before the first call.
  const auto volume = [&](const char* name) -> std::pair<engine::GameObject*, engine::GameObject*> {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& platform = go.AddComponent<engine::grid::PlatformVolume>();
    platform.set_size(engine::Vector3(16.0f, 4.0f, 16.0f));
    platform.set_dungeon(&dungeon);
    auto& theme = go.AddComponent<engine::grid::ThemeOverrideVolume>();
    // The same box as the platform's, so the room and its theme cover the same space. Change both
    // together.
    theme.set_size(engine::Vector3(16.0f, 4.0f, 16.0f));
    theme.set_dungeon(&dungeon);
    engine::GameObject& marker = engine::GameObject::Create(std::string(name) + "Point", &go.transform());
    return {&go, &marker};
  };
  const auto [start, startPoint] = volume("StartRoomVolume");
  const auto [boss, bossPoint] = volume("EndRoomBossVolume");
  const auto [portal, portalPoint] = volume("EndRoomPortalVolume");
  const auto [chest, chestPoint] = volume("ChestRoomVolume");
  const auto [chest2, chest2Point] = volume("ChestRoom2Volume");
  const auto [vendor, vendorPoint] = volume("AdditionalVendorRoomVolume");
  const auto [well, wellPoint] = volume("WellRoomVolume");
  const auto [hostage, hostagePoint] = volume("HostageRoomVolume");
  // The list is matched by position and its entries all have the same type, so two swapped volumes
  // would still compile and put the wrong room in each place.
  placer.SetVolumes({start, boss, portal, chest, chest2, vendor, well, hostage});
  engine::GameObject& spawnsParent = engine::GameObject::Create("Spawns");
  // A point the caller passes in is used as it is, tag included; only the one made here is given
  // the "SpawnPoint" tag.
  if (!spawnPoint) {
    spawnPoint = &engine::GameObject::Create("SpawnPoint");
    spawnPoint->set_tag("SpawnPoint");
  }
  // Also matched by position. After the spawns' parent and the spawn point come the eight markers
  // in the order used for SetVolumes; a new room has to be added at the same place in both lists.
  listener.SetPoints({&spawnsParent, spawnPoint, startPoint, bossPoint, portalPoint, chestPoint, chest2Point, vendorPoint,
                      wellPoint, hostagePoint});

  auto& surface = engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
  surface.settings().cellSize = kNavMeshCellSize;
  surface.settings().cellHeight = 0.2f;
  // Flat floors walled on every edge: no ledges, no height detail, and monotone regions suffice.
  surface.settings().monotoneRegions = true;
  // A level with open edges or uneven floors would need the ledge filter and the height detail
  // switched on again.
  surface.settings().filterLedgeSpans = false;
  surface.settings().detailSampling = false;
  // Without a registered template the level is built with no fall volume. Inside this block,
  // volume is the new object and hides the lambda of that name.
  if (engine::TemplateRef fall = engine::TemplateRegistry::Get().Find(DesintegratorController::kTemplate)) {
    engine::GameObject& volume = fall->Instantiate(kFallVolumeCenter, engine::Quaternion(1, 0, 0, 0));
    // Resizes this instance only; the template keeps its own size for others.
    if (auto* box = volume.GetComponent<engine::BoxCollider>()) box->set_size(kFallVolumeSize);
  }
  // The controllers come last, each on an object of its own, when the dungeon, the volumes, the
  // points and the nav mesh surface are already in place.
  engine::GameObject::Create("LevelNetworkStarter").AddComponent<LevelNetworkStarter>();
  engine::GameObject::Create("LevelInteractObjects").AddComponent<LevelInteractObjects>();
  engine::GameObject::Create("LevelJinns").AddComponent<LevelJinns>();
  engine::GameObject::Create("Powerups").AddComponent<run::Powerups>();
  engine::GameObject::Create("GirlPlacer").AddComponent<GirlPlacer>();
}

}  // namespace dungeon
