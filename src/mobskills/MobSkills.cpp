/*
 * Turns a mob's list of skill entries into components on its game object. AddTo walks the list in
 * order and picks a branch by the entry's exact skill name; most branches add one component and
 * hand it the entry's values. Skills that also need child objects or a line go through the
 * helpers, which build those parts first and then add the component that works with them. Parts
 * that must not show yet start inactive or disabled. A name that no branch knows is offered to
 * MechanogolemParts, and an error is logged only if that declines it too.
 */
#include "src/mobskills/MobSkills.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Log.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"
#include "src/mobskills/BossSkillLaserGrating.h"
#include "src/mobskills/BossSpawnRandomPack.h"
#include "src/mobskills/IdolArchmageBoss.h"
#include "src/mobskills/MobSkillDeathRay.h"
#include "src/mobskills/MobSkillLaserAim.h"
#include "src/mobskills/MobSkillSpawnMobPack.h"
#include "src/mobskills/SandWizardBossBats.h"
#include "src/mobskills/ChannelRayController.h"
#include "src/mobskills/MobCastRay.h"
#include "src/mobskills/MobCastMultiBombs.h"
#include "src/mobskills/MobCharge.h"
#include "src/mobskills/MobGhostTeleport.h"
#include "src/mobskills/MobRicochetCharge.h"
#include "src/mobskills/MobRunAndCastBombs.h"
#include "src/mobskills/WaspBossChargeProjectiles.h"
#include "src/mobskills/MobSkillSpiderBossJump.h"
#include "src/mobskills/MobSkillTeleport.h"
#include "src/mobskills/SpiderInviseController.h"
#include "src/mobskills/MobHandHit.h"
#include "src/mobskills/MobSkillLaserCrosses.h"
#include "src/mobskills/MobSkillRaysExplosion.h"
#include "src/mobskills/MechanogolemParts.h"
#include "src/mobskills/CoboldSkillCastChargeProjectiles.h"
#include "src/mobskills/MobCastMultiProjectiles.h"
#include "src/mobskills/MobCastMultiprojectilesQueue.h"
#include "src/mobskills/MobCastRandomMultiProjectiles.h"
#include "src/mobskills/OneHandGolemBossCastMultiProjectiles.h"
#include "src/mobskills/MobCastParabolicProjectiles.h"
#include "src/mobskills/MobCastProjectileBarrage.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobCastScatterProjectile.h"
#include "src/mobskills/MobCastScatterProjectiles.h"
#include "src/mobskills/MobCastScatterProjectilesQueue.h"
#include "src/mobskills/MobSkillCastProjectileShape.h"
#include "src/mobskills/MobSkillExplosionProjectile.h"
#include "src/mobskills/MobSkillMeteor.h"
#include "src/mobskills/MobSkillCastQueueProjectiles.h"
#include "src/mobskills/MobSkillDropMine.h"
#include "src/mobskills/MobSkillMultiProjectilesCircleRandom.h"
#include "src/mobskills/MobSkillProjectilesCircle.h"
#include "src/mobskills/MobSkillProjectilesCircleRandom.h"
#include "src/mobskills/MobSkillProjectilesRays.h"
#include "src/mobskills/MobSkillProjectilesWave.h"
#include "src/mobskills/MobCastSinMultiProjectiles.h"
#include "src/mobskills/MobCastSinProjectiles.h"
#include "src/mobskills/MobCastSpikes.h"
#include "src/mobskills/MobCastSpiralProjectiles.h"
#include "src/mobskills/MobCastVoidWall.h"
#include "src/mobskills/MobExplosion.h"
#include "src/mobskills/BossExplosionsFx.h"
#include "src/mobskills/MobSkillImmortal.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/mobskills/MechanicBotTurrets.h"
#include "src/mobskills/ShieldGeneratorController.h"
#include "src/mobskills/TankBossTurretsController.h"
#include "src/mobskills/ScarecrowSpinAttack.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/projectiles/ProjectileManualDestroy.h"

namespace mobskills {

namespace {

// Shared by the shield sphere and the particles of the burst, so a change here recolours both. The
// alpha of 0.45 leaves the mob visible inside the sphere.
constexpr engine::Color kImmortalShieldColor{1.0f, 0.85f, 0.3f, 0.45f};
constexpr engine::Color kArchmageBeamColor{0.55f, 0.35f, 1.0f, 0.9f};
constexpr engine::Color kBossExplosionsColor{1.0f, 0.45f, 0.1f, 0.5f};

// The golden sphere round the mob while it is immortal (radius: its size), and the burst its tree
// shows as "ImmortalBurst" when the shield goes up; the burst is also the mob's own effect, which
// its tree switches on and off as a whole.
void AddImmortality(engine::GameObject& mob, float radius) {
  // A child of the mob, so the sphere moves with it. The name comes from the public constant in
  // the header, so other code can look the child up without repeating the string.
  engine::GameObject& shield = engine::GameObject::Create(MobSkills::kImmortalShield, &mob.transform());
  // The size is a diameter and the offset lifts the sphere off the mob's origin: a radius of 2
  // gives a sphere 4 across with its centre 1.2 up.
  shield.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2 * radius),
                                               kImmortalShieldColor, engine::Vector3(0, radius * 0.6f, 0));
  // Switched off before MobSkillImmortal receives it, so a newly made mob does not appear
  // shielded.
  shield.SetActive(false);
  mob.AddComponent<MobSkillImmortal>().SetShieldFx(&shield);
  engine::GameObject& burst = engine::GameObject::Create("ImmortalBurst", &mob.transform());
  auto& particles = burst.AddComponent<engine::ParticleSystem>();
  // With play-on-awake and looping both off, the burst neither starts when the mob is made nor
  // repeats once played; something has to start it each time.
  particles.set_playOnAwake(false);
  particles.set_loop(false);
  particles.set_duration(0.6f);
  particles.set_startLifetime(0.8f);
  particles.set_emissionRate(60);
  particles.set_startColor(kImmortalShieldColor);
  auto& particleController = mob.AddComponent<settings::ParticleController>();
  // The key has to match the name the mob's tree asks for. The controller is given a pointer to a
  // system that lives on the child object, so the child has to stay for as long as the controller
  // may play it.
  particleController.SetAdditionalParticles({{"ImmortalBurst", &particles}});
  particleController.SetParticles(&particles);
}

// The blaze round the boss while its explosion cast lasts (radius: its reach), hidden until then.
void AddExplosionsFx(engine::GameObject& mob, float radius) {
  engine::GameObject& fx = engine::GameObject::Create("ExplosionsFx", &mob.transform());
  // Twice the radius because the size is the full width: a reach of 4 gives a sphere 8 across, its
  // centre 2 above the boss's origin.
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2 * radius), kBossExplosionsColor,
                                           engine::Vector3(0, radius * 0.5f, 0));
  // Unlike the shield, this child's name is a plain literal used here alone; BossExplosionsFx gets
  // the object itself and needs no lookup by name.
  fx.SetActive(false);
  mob.AddComponent<BossExplosionsFx>().SetFx(&fx);
}

// The tank's slots: count turret places evenly round its top, each facing out, and the generator's
// place over their middle.
void AddTankTurrets(engine::GameObject& tank, const mobs::MobSkillValues& values) {
  // Collected in full before the controller is added, because Set takes all the slots in one call.
  std::vector<TankBossTurretsController::TurretSlot> slots;
  // A count of zero or less makes no places, yet the shield slot and the controller below are
  // still added, the controller with an empty list.
  for (int i = 0; i < values.count; ++i) {
    engine::GameObject& place = engine::GameObject::Create("TurretSlot" + std::to_string(i), &tank.transform());
    // Equal shares of a full turn, starting straight ahead: a count of 4 gives yaws of 0, 90, 180
    // and 270 degrees.
    const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(std::max(values.count, 1));
    // The rotation must be set before the position, since the next line reads it back to swing the
    // offset round the tank.
    place.transform().set_localRotation(engine::Quat::Euler(0, yaw, 0));
    // The offset is turned about the vertical axis, so the height stays the same and only x and z
    // change. With 4 places, a radius of 2 and a height of 1, they stand at (0, 1, 2), (2, 1, 0),
    // (0, 1, -2) and (-2, 1, 0).
    place.transform().set_localPosition(place.transform().localRotation() * engine::Vector3(0, values.castPoint.y, values.radius));
    // The slots all name the same prefab; a place differs from the others only in where it stands
    // and which way it faces. No turret is made here, only its place.
    slots.push_back({values.prefab, &place});
  }
  engine::GameObject& shieldSlot = engine::GameObject::Create("ShieldSlot", &tank.transform());
  // Half a unit higher than the turret places: with castPoint.y at 2 the turrets sit at 2 and the
  // generator at 2.5.
  shieldSlot.transform().set_localPosition(engine::Vector3(0, values.castPoint.y + 0.5f, 0));
  tank.AddComponent<TankBossTurretsController>().Set(std::move(slots), &shieldSlot, values.shieldModul);
}

constexpr engine::Color kIceHandColor{0.62f, 0.82f, 0.95f};
// Used for both the drawn box and the collider of a hand, so that what the hero sees and what
// blocks him have the same extent.
const engine::Vector3 kIceHandSize{1.6f, 1.0f, 1.6f};

// The boss's two great hands beside it, radius out and castPoint.y up; each a box the hero cannot
// walk into once it has landed. A strike rises to the top of its arc halfway.
void AddHands(engine::GameObject& mob, const mobs::MobSkillValues& values) {
  // Kept until the loop is over because SetHands wants both hands at once. Index 0 is the right
  // hand and index 1 the left, and the call at the end relies on that order.
  engine::GameObject* hands[2] = {nullptr, nullptr};
  const char* names[2] = {"RightHand", "LeftHand"};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& hand = engine::GameObject::Create(names[i], &mob.transform());
    // Puts the hand on the layer named for being ignored by projectiles, apart from whatever layer
    // the mob's own object uses.
    hand.set_layer(engine::PhysicsLayers::IgnoreProjectile);
    // Positions are local to the mob, with the right hand on positive x: a radius of 3 puts the
    // hands at x 3 and -3, level with each other and equally far forward.
    hand.transform().set_localPosition(engine::Vector3(i == 0 ? values.radius : -values.radius, values.castPoint.y, values.castPoint.z));
    hand.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, kIceHandSize, kIceHandColor);
    auto& box = hand.AddComponent<engine::BoxCollider>();
    box.set_size(kIceHandSize);
    // A trigger reports overlaps without pushing anything back, so a hand starts out passable; it
    // has to stop being a trigger before it can block the hero.
    box.set_isTrigger(true);
    hands[i] = &hand;
  }
  auto& skill = mob.AddComponent<MobHandHit>();
  skill.SetValues(values);
  // The keys follow the parabola 4t(1 - t): height 0 at the start, 1 at half time and 0 at the
  // end, with slopes of 4, 0 and -4. A quarter of the way through, the hand is already at 0.75 of
  // its full height.
  skill.SetHands(*hands[0], *hands[1], engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}));
}

// The archmage's own sniper line, hidden until it aims.
void AddArchmageBeam(engine::GameObject& boss, const mobs::MobSkillValues& values) {
  // The line goes on the boss's own object, not on a child, and before IdolArchmageBoss, so it is
  // already there when that component is added.
  auto& line = boss.AddComponent<engine::LineRenderer>();
  // Zero width at both ends as well as being disabled: to show the beam, the line must be both
  // enabled and given a width.
  line.set_startWidth(0);
  line.set_endWidth(0);
  line.material().set_color(kArchmageBeamColor);
  line.set_enabled(false);
  boss.AddComponent<IdolArchmageBoss>().SetValues(values);
}

}  // namespace

// May add several components to one mob, in the order of the list. An empty list leaves the mob as
// it was. Nothing here looks for duplicates, so an entry listed twice runs its branch twice, and
// for the helpers that means a second set of child objects too.
void MobSkills::AddTo(engine::GameObject& mob, const std::vector<mobs::MobSkillValues>& skills) {
  for (const mobs::MobSkillValues& values : skills) {
    // Whole strings are compared, case included, so names that begin alike do not shadow one
    // another and the order of these branches does not affect the result.
    if (values.skill == "SinProjectiles") {
      // The pattern for most branches: add the component, then pass it the whole entry, from which
      // it takes the fields it needs.
      mob.AddComponent<MobCastSinProjectiles>().SetValues(values);
    } else if (values.skill == "SinMultiProjectiles") {
      mob.AddComponent<MobCastSinMultiProjectiles>().SetValues(values);
    } else if (values.skill == "SpiralProjectiles") {
      mob.AddComponent<MobCastSpiralProjectiles>().SetValues(values);
    } else if (values.skill == "MultiBombs") {
      mob.AddComponent<MobCastMultiBombs>().SetValues(values);
    } else if (values.skill == "ParabolicProjectiles") {
      mob.AddComponent<MobCastParabolicProjectiles>().SetValues(values);
    } else if (values.skill == "Projectiles") {
      mob.AddComponent<MobCastProjectiles>().SetValues(values);
    } else if (values.skill == "MultiprojectilesQueue") {
      // The name is spelt with a small p, unlike its neighbours; "MultiProjectilesQueue" would
      // match no branch in this chain.
      mob.AddComponent<MobCastMultiprojectilesQueue>().SetValues(values);
    } else if (values.skill == "MultiProjectiles") {
      mob.AddComponent<MobCastMultiProjectiles>().SetValues(values);
    } else if (values.skill == "RandomMultiProjectiles") {
      mob.AddComponent<MobCastRandomMultiProjectiles>().SetValues(values);
    } else if (values.skill == "CoboldChargeProjectiles") {
      // The template's name need not be the class name: here and in several other branches the two
      // differ, so renaming a class leaves the templates valid, while changing the string does
      // not.
      mob.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(values);
    } else if (values.skill == "OneHandGolemProjectiles") {
      mob.AddComponent<OneHandGolemBossCastMultiProjectiles>().SetValues(values);
    } else if (values.skill == "ProjectileBarrage") {
      mob.AddComponent<MobCastProjectileBarrage>().SetValues(values);
    } else if (values.skill == "DropMine") {
      mob.AddComponent<MobSkillDropMine>().SetValues(values);
    } else if (values.skill == "ChannelRays") {
      mob.AddComponent<ChannelRayController>().SetValues(values);
    } else if (values.skill == "CastRay") {
      mob.AddComponent<MobCastRay>().SetValues(values);
    } else if (values.skill == "LaserGrating") {
      mob.AddComponent<BossSkillLaserGrating>().SetValues(values);
    } else if (values.skill == "Spikes") {
      mob.AddComponent<MobCastSpikes>().SetValues(values);
    } else if (values.skill == "VoidWall") {
      mob.AddComponent<MobCastVoidWall>().SetValues(values);
    } else if (values.skill == "ProjectilesCircle") {
      mob.AddComponent<MobSkillProjectilesCircle>().SetValues(values);
    } else if (values.skill == "ProjectilesCircleRandom") {
      mob.AddComponent<MobSkillProjectilesCircleRandom>().SetValues(values);
    } else if (values.skill == "MultiProjectilesCircleRandom") {
      mob.AddComponent<MobSkillMultiProjectilesCircleRandom>().SetValues(values);
    } else if (values.skill == "ProjectilesRays") {
      mob.AddComponent<MobSkillProjectilesRays>().SetValues(values);
    } else if (values.skill == "ProjectilesWave") {
      mob.AddComponent<MobSkillProjectilesWave>().SetValues(values);
    } else if (values.skill == "QueueProjectiles") {
      mob.AddComponent<MobSkillCastQueueProjectiles>().SetValues(values);
    } else if (values.skill == "ScatterProjectiles") {
      // Three scatter names differ only in their endings, "ScatterProjectiles",
      // "ScatterProjectile" and "ScatterProjectilesQueue", and each leads to a component of its
      // own.
      mob.AddComponent<MobCastScatterProjectiles>().SetValues(values);
    } else if (values.skill == "ScatterProjectile") {
      mob.AddComponent<MobCastScatterProjectile>().SetValues(values);
    } else if (values.skill == "ScatterProjectilesQueue") {
      mob.AddComponent<MobCastScatterProjectilesQueue>().SetValues(values);
    } else if (values.skill == "ProjectileShape") {
      mob.AddComponent<MobSkillCastProjectileShape>().SetValues(values);
    } else if (values.skill == "Meteor") {
      mob.AddComponent<MobSkillMeteor>().SetValues(values);
    } else if (values.skill == "Charge") {
      mob.AddComponent<MobCharge>().SetValues(values);
    } else if (values.skill == "RicochetCharge") {
      mob.AddComponent<MobRicochetCharge>().SetValues(values);
    } else if (values.skill == "RunAndCastBombs") {
      mob.AddComponent<MobRunAndCastBombs>().SetValues(values);
    } else if (values.skill == "GhostTeleport") {
      mob.AddComponent<MobGhostTeleport>().SetValues(values);
    } else if (values.skill == "WaspChargeProjectiles") {
      mob.AddComponent<WaspBossChargeProjectiles>().SetValues(values);
    } else if (values.skill == "SpiderBossJump") {
      mob.AddComponent<MobSkillSpiderBossJump>().SetValues(values);
    } else if (values.skill == "Teleport") {
      mob.AddComponent<MobSkillTeleport>().SetValues(values);
    } else if (values.skill == "SpiderInvise") {
      // Only the fade time is passed on; other fields set in such an entry have no effect.
      mob.AddComponent<SpiderInviseController>().SetFadeTime(values.fadingTime);
    } else if (values.skill == "ExplosionProjectile") {
      mob.AddComponent<MobSkillExplosionProjectile>().SetValues(values);
    } else if (values.skill == "SpinAttack") {
      mob.AddComponent<ScarecrowSpinAttack>().SetValues(values);
    } else if (values.skill == "Immortal") {
      // The radius is the only field used, and it sizes the shield sphere, so it should suit the
      // mob's body, not an attack's reach.
      AddImmortality(mob, values.radius);
    } else if (values.skill == "Kamikadze") {
      // Takes the damage and the prefab one by one, damage first; the explosion branch below puts
      // the prefab first.
      mob.AddComponent<MobSkillKamikadze>().SetValues(values.damage, values.prefab);
    } else if (values.skill == "Explosion") {
      // The braces fill the component's own value type by position, so the order of prefab, damage
      // and radius has to follow that type's fields.
      mob.AddComponent<MobExplosion>().SetValues({values.prefab, values.damage, values.radius, ""});
    } else if (values.skill == "ExplosionsFx") {
      AddExplosionsFx(mob, values.radius);
    } else if (values.skill == "MechanicTurrets") {
      // Needs nothing from the entry but its name, as do the manual destroy and shield generator
      // branches.
      mob.AddComponent<MechanicBotTurrets>();
    } else if (values.skill == "TankTurrets") {
      AddTankTurrets(mob, values);
    } else if (values.skill == "LaserCrosses") {
      mob.AddComponent<MobSkillLaserCrosses>().SetValues(values);
    } else if (values.skill == "RaysExplosion") {
      mob.AddComponent<MobSkillRaysExplosion>().SetValues(values);
    } else if (values.skill == "HandHit") {
      AddHands(mob, values);
    } else if (values.skill == "DeathRay") {
      mob.AddComponent<MobSkillDeathRay>().SetValues(values);
    } else if (values.skill == "LaserAim") {
      mob.AddComponent<MobSkillLaserAim>().SetValues(values);
    } else if (values.skill == "SpawnRandomPack") {
      mob.AddComponent<BossSpawnRandomPack>().SetValues(values);
    } else if (values.skill == "SpawnMobPack") {
      mob.AddComponent<MobSkillSpawnMobPack>().SetValues(values);
    } else if (values.skill == "BossBats") {
      mob.AddComponent<SandWizardBossBats>().SetValues(values);
    } else if (values.skill == "IdolArchmage") {
      AddArchmageBeam(mob, values);
    } else if (values.skill == "ManualDestroy") {
      mob.AddComponent<skills::ProjectileManualDestroy>();
    } else if (values.skill == "ShieldGenerator") {
      mob.AddComponent<ShieldGeneratorController>();
    } else if (!MechanogolemParts::AddTo(mob, values)) {
      // Reached only when MechanogolemParts has returned false for the name. The loop then goes
      // on, so one misspelt entry costs the mob that skill and no other.
      engine::Log::Error("mob " + mob.name() + ": no skill \"" + values.skill + "\"; it casts without it");
    }
  }
}

}  // namespace mobskills
