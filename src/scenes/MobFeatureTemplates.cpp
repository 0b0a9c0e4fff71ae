#include "src/scenes/MobFeatureTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/BombBotSettings.h"
#include "src/core/data/CannonBotSettings.h"
#include "src/core/data/stored/BomberFeatureData.h"
#include "src/core/data/stored/DefilerFeatureData.h"
#include "src/core/data/stored/FeaturesMap.h"
#include "src/core/data/stored/FreezeFeatureData.h"
#include "src/core/data/stored/PlagueFeatureData.h"
#include "src/core/data/stored/ShieldMobFeatureData.h"
#include "src/core/data/stored/TeleportFeatureData.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "src/mobai/bomb/BombBotController.h"
#include "src/mobs/MobTemplates.h"
#include "src/scenes/MechanogolemTemplates.h"
#include "src/mobskills/MobMeteor.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/ShildHealth.h"
#include "src/skills/projectiles/LightningPoints.h"
#include "src/skills/projectiles/ProjectileShape.h"
#include "src/skills/attackobjects/ChannelRay.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "src/skills/attackobjects/ProjectileCannonBotController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "src/skills/attackobjects/Mine.h"
#include "src/skills/attackobjects/PlagueZone.h"
#include "src/skills/attackobjects/Spike.h"
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"
#include "src/skills/attackobjects/TimeBomb.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/fx/FxScaleReset.h"
#include "src/effects/fx/ProjectileExplosionLowQualityFx.h"
#include "src/settings/quality/ProjectileExplosionQuality.h"

namespace scenes {

namespace {
constexpr const char* kBombAlertZone = "BombAlertZone";
constexpr const char* kBombBlast = "BombBlast";
constexpr const char* kTimeBombBlast = "TimeBombBlast";
// The bomb a bomb bot arms (its tree names it) and the circle it marks, one unit wide before the
// bomb scales it to its blast.
constexpr const char* kBombBotBomb = "BombBotBomb";
constexpr const char* kBombBotAlertZone = "BombBotAlertZone";
// The bomb outlives its fuse by this long, for its blast to play out.
constexpr float kBombBotAfterFuse = 4.0f;
// The spider boss's web, which its tree lays where it stands: each client chills its own hero while
// it stays in range.
constexpr const char* kSpiderWebZone = "SpiderWebZone";
constexpr const char* kSpiderWebBuff = "Chill";
constexpr float kSpiderWebRadius = 3.0f;
constexpr float kSpiderWebSeconds = 6.0f;
constexpr float kSpiderWebCutoff = 0.3f;
constexpr engine::Color kSpiderWebColor{0.85f, 0.85f, 0.9f, 0.35f};
constexpr engine::Color kBombColor{0.25f, 0.2f, 0.2f};
constexpr engine::Color kAlertColor{0.95f, 0.25f, 0.15f, 0.35f};
constexpr engine::Color kBlastColor{1.0f, 0.6f, 0.2f, 0.6f};
constexpr engine::Color kFreezeColor{0.45f, 0.8f, 1.0f, 0.5f};
constexpr engine::Color kPlagueColor{0.5f, 0.75f, 0.15f, 0.35f};
constexpr engine::Color kShieldColor{0.6f, 0.8f, 1.0f, 0.3f};
constexpr engine::Color kTeleportColor{0.7f, 0.4f, 1.0f, 0.5f};
constexpr engine::Color kMineColor{0.55f, 0.15f, 0.1f};
constexpr engine::Color kRayColor{1.0f, 0.3f, 0.6f, 0.8f};
constexpr engine::Color kSpikeColor{0.75f, 0.85f, 0.95f};
constexpr float kThin = 0.05f;
constexpr engine::Color kShapeBodyColor{0.9f, 0.35f, 0.2f};
constexpr float kShapeBodyRadius = 0.4f;
constexpr engine::Color kMeteorColor{0.95f, 0.4f, 0.1f};
constexpr float kMeteorSize = 1.6f;
constexpr engine::Color kSpawnDustColor{0.6f, 0.5f, 0.75f, 0.8f};
constexpr engine::Color kCastFlashColor{1.0f, 0.75f, 0.3f};
constexpr engine::Color kDeathSmokeColor{0.9f, 0.88f, 0.82f, 0.9f};
constexpr engine::Color kDeathPatchColor{0.12f, 0.1f, 0.1f};
constexpr engine::Color kGetUpGlowColor{0.55f, 1.0f, 0.6f, 0.8f};
constexpr engine::Color kPoisonBurstColor{0.45f, 0.9f, 0.2f, 0.9f};
constexpr engine::Color kInvisibleMistColor{0.6f, 0.65f, 0.85f, 0.5f};

void Register(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (name.empty() || templates.Find(name)) return;
  templates.Register(name, std::move(build));
}

// The object's look in a child, so that its owner can scale it to a radius.
void AddScaledLook(engine::GameObject& go, engine::MeshShape::Shape shape, engine::Vector3 size, engine::Color color,
                   engine::Vector3 offset = engine::Vector3(0)) {
  engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
  look.AddComponent<engine::MeshShape>().Set(shape, size, color, offset);
}

// A blast that the thrower scales for each use through its first child, "Look": under it the full
// form and the cheap one of low explosion quality, a flat flash that grows to the blast's width; the
// quality preset shows one or the other, and back in its pool the blast has its authored size.
void AddScaledBlast(engine::GameObject& go, float diameter, engine::Color color) {
  constexpr float kLowStartScale = 1.0f;
  constexpr float kLowEndScale = 3.0f;
  engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
  engine::GameObject& high = engine::GameObject::Create("HighFx", &look.transform());
  high.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(diameter), color);
  engine::GameObject& low = engine::GameObject::Create("LowFx", &look.transform());
  auto& sprite = low.AddComponent<engine::MeshShape>().Set(
      engine::MeshShape::Shape::Quad, engine::Vector3(diameter / kLowEndScale, 1, diameter / kLowEndScale), color,
      engine::Vector3(0, 0.05f, 0));
  auto& flash = low.AddComponent<effects::ProjectileExplosionLowQualityFx>();
  flash.SetSprite(&sprite);
  flash.SetScales(kLowStartScale, kLowEndScale);
  go.AddComponent<settings::ProjectileExplosionQuality>().Setup(&high, &low);
  go.AddComponent<effects::FxScaleReset>().SetFx(&look.transform());
}

void RegisterEffects() {
  const float flyingRadius = skills::FlyingBomb::kDefaultRadius;
  Register(kBombAlertZone, [flyingRadius](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder, engine::Vector3(2 * flyingRadius, kThin, 2 * flyingRadius),
                  kAlertColor);
  });
  Register(kBombBlast, [flyingRadius](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddScaledBlast(go, 4 * flyingRadius, kBlastColor);
  });
  Register(kSpiderWebZone, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    // Lifted so the web lies over the floor it lands on.
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder,
                  engine::Vector3(2 * kSpiderWebRadius, kThin, 2 * kSpiderWebRadius), kSpiderWebColor,
                  engine::Vector3(0, kThin, 0));
    // Read by the web as its fully shown cut-off, before it hides itself.
    if (auto* look = go.GetComponentInChildren<engine::MeshShape>(true)) {
      look->SetFloat(mobskills::SpiderWebController::kCutoff, kSpiderWebCutoff);
    }
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.set_radius(kSpiderWebRadius);
    sphere.set_isTrigger(true);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kSpiderWebSeconds);
    go.AddComponent<skills::SpiderWebPlayerCollider>();
    go.AddComponent<mobskills::SpiderWebController>().SetSlowBuff(effects::BuffAssets::Get().Find(kSpiderWebBuff));
  });
  Register(kTimeBombBlast, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(5.6f), kFreezeColor);
  });
}

void RegisterFlyingBomb(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.5f), kBombColor);
    skills::FlyingBomb::Look look;
    look.speed = 12;
    look.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    look.yCurveIntencity = 1.5f;
    look.alertZone = kBombAlertZone;
    look.explosionFx = kBombBlast;
    go.AddComponent<skills::FlyingBomb>().SetLook(std::move(look));
  });
}

void RegisterBombBotBomb() {
  Register(kBombBotAlertZone, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& ring = engine::GameObject::Create("AlertRing", &go.transform());
    // Just over the floor, so that the floor never hides it.
    ring.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1, kThin, 1), kAlertColor,
                                               engine::Vector3(0, kThin, 0));
  });
  core::BombBotSettings settings;
  try {
    settings = core::BombBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Bomb bot settings not read, its bomb keeps the defaults: ") + error.what());
  }
  Register(kBombBotBomb, [settings](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.4f), kMineColor,
                                             engine::Vector3(0, 1.2f, 0));
    go.AddComponent<mobai::BombBotController>().SetSettings(settings);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(std::max(settings.timeToExplode, 0.0f) + kBombBotAfterFuse);
  });
}

// What mob trees lob at a hero's feet: every client flies its own copy from the master's one call.
void RegisterThrownShell() {
  const core::CannonBotSettings* settings = nullptr;
  try {
    settings = &core::CannonBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Cannon bot settings not read, the shells keep their own looks: ") + error.what());
  }
  Register(skills::ProjectileCannonBotController::kTemplate, [settings](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // Hidden until its throw starts.
    engine::GameObject& model = engine::GameObject::Create("ShellModel", &go.transform());
    model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.45f), kBombColor);
    model.SetActive(false);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 9;
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 2.0f;
    thrower.SetFlight(std::move(flight));
    // A smoke trail while it flies.
    engine::GameObject& trail = engine::GameObject::Create("Trail", &go.transform());
    auto& smoke = trail.AddComponent<engine::ParticleSystem>();
    smoke.set_startColor(kSpawnDustColor);
    thrower.SetParticlesOffAfterHit({&smoke});
    skills::ProjectileCannonBotController::Look look;
    look.model = &model;
    go.AddComponent<skills::ProjectileCannonBotController>().Setup(thrower, std::move(look), settings);
  });
}

void RegisterPlagueZone(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    const float diameter = 2 * skills::PlagueZone::kModelRadius;
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder, engine::Vector3(diameter, kThin, diameter), kPlagueColor);
    go.AddComponent<skills::PlagueZone>();
  });
}

// A mine as wide as its radius when it is 1.
void RegisterMine(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.7f, 0.15f, 0.7f), kMineColor,
                                             engine::Vector3(0, 0.08f, 0));
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder, engine::Vector3(2.0f, kThin, 2.0f), kAlertColor);
    go.AddComponent<skills::Mine>().SetLook(kBombBlast);
  });
}

// A ray drawn as a thin beam one unit long, which the ray stretches to its line.
void RegisterChannelRay(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::LineRenderer>().set_startWidth(0.3f);
    AddScaledLook(go, engine::MeshShape::Shape::Box, engine::Vector3(0.3f, 0.3f, 1.0f), kRayColor);
    go.AddComponent<skills::ChannelRay>();
  });
}

// A mob's shield: a bubble on the mobs' layer that hero shots strike before the mob.
void RegisterMobShield(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Mob);
    go.AddComponent<engine::SphereCollider>().set_radius(1.4f);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2.8f), kShieldColor);
    go.AddComponent<player::ShildHealth>();
  });
}

// The beam from a shielding mob to the mob it shields.
void RegisterShieldRay(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddScaledLook(go, engine::MeshShape::Shape::Box, engine::Vector3(0.15f, 0.15f, 1.0f), kShieldColor);
    go.AddComponent<skills::LightningPoints>();
  });
}

// A spike: its warning mark on the floor, then the spike that rises through it.
void RegisterSpike(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    skills::Spike::Look look;
    look.damageDelay = 1.0f;
    look.appearTime = 0.15f;
    look.radius = 1.2f;
    look.destroyFx = kTimeBombBlast;
    engine::GameObject& alert = engine::GameObject::Create("Alert", &go.transform());
    alert.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                                engine::Vector3(2 * look.radius, kThin, 2 * look.radius), kAlertColor);
    alert.SetActive(false);
    engine::GameObject& model = engine::GameObject::Create("Spike", &go.transform());
    model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.5f, 2.0f, 0.5f),
                                                kSpikeColor, engine::Vector3(0, 1.0f, 0));
    go.AddComponent<skills::Spike>().SetLook(std::move(look));
  });
}

void RegisterTimeBomb(const std::string& name) {
  Register(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.6f), kFreezeColor,
                                             engine::Vector3(0, 0.3f, 0));
    go.AddComponent<skills::TimeBomb>().SetLook(kTimeBombBlast, 2.8f);
  });
}

void RegisterShape(const std::string& name, engine::MeshShape::Shape shape, engine::Vector3 size, engine::Color color) {
  Register(name, [shape, size, color](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(shape, size, color);
  });
}

// A puff of particles that plays once each time the pool hands it out.
void RegisterBurst(const std::string& name, engine::Color color, float duration, float lifetime, float rate, float size) {
  Register(name, [color, duration, lifetime, rate, size](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.transform().set_localScale(engine::Vector3(size));
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(color);
    particles.set_loop(false);
    particles.set_duration(duration);
    particles.set_startLifetime(lifetime);
    particles.set_emissionRate(rate);
  });
}

// A puff of smoke over a dark patch where a mob fell; a boss's is larger.
void RegisterDeathFx(const std::string& name, bool boss) {
  const float size = boss ? 3.5f : 2.2f;
  Register(name, [size](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(kDeathSmokeColor);
    particles.set_loop(false);
    particles.set_duration(0.5f);
    particles.set_startLifetime(1.5f);
    particles.set_emissionRate(160);
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder, engine::Vector3(size, kThin, size), kDeathPatchColor,
                  engine::Vector3(0, kThin, 0));
  });
}

// The unit places of the bodies of each shape volley the mobs throw; the skill scales them by its radius.
std::vector<engine::Vector3> ShapeLayout(const std::string& name) {
  std::vector<engine::Vector3> places;
  if (name == "ShapeCross") {
    for (const float reach : {0.5f, 1.0f}) {
      places.insert(places.end(), {{reach, 0, 0}, {-reach, 0, 0}, {0, 0, reach}, {0, 0, -reach}});
    }
  } else if (name == "ShapeRing") {
    constexpr int kBodies = 10;
    for (int k = 0; k < kBodies; ++k) {
      const float angle = 2.0f * 3.14159265f * static_cast<float>(k) / kBodies;
      places.emplace_back(std::sin(angle), 0, std::cos(angle));
    }
  } else {
    engine::Log::Error("no projectile shape \"" + name + "\"; its volley is not thrown");
  }
  return places;
}

// A shape volley: its bodies under one content object, each a small sphere of the mob shots' colour.
void RegisterProjectileShape(const std::string& name) {
  const std::vector<engine::Vector3> places = ShapeLayout(name);
  if (places.empty()) return;
  Register(name, [places](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& content = engine::GameObject::Create("Content", &go.transform());
    for (const engine::Vector3& place : places) {
      engine::GameObject& body = engine::GameObject::Create("Body", &content.transform());
      body.transform().set_localPosition(place);
      body.transform().set_localScale(engine::Vector3(kShapeBodyRadius));
      // A unit-radius sphere, scaled like the body's contact radius.
      body.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2), kShapeBodyColor);
      body.SetActive(false);
    }
    go.AddComponent<skills::ProjectileShape>().SetExplodeFx(kBombBlast);
  });
}

// A boss's meteor: the falling rock, and the mark on the floor of the circle it blasts.
void RegisterMeteor(const mobs::MobSkillValues& skill) {
  Register(skill.zoneFxPrefab, [radius = skill.damageRadius](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddScaledLook(go, engine::MeshShape::Shape::Cylinder, engine::Vector3(2 * radius, kThin, 2 * radius), kAlertColor);
  });
  Register(skill.meteorPrefab, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddScaledLook(go, engine::MeshShape::Shape::Sphere, engine::Vector3(kMeteorSize), kMeteorColor);
    go.AddComponent<mobskills::MobMeteor>().SetExplosionFx(kBombBlast);
  });
}

void RegisterFor(const core::MobFeatureData& data) {
  using core::MobFeatureKind;
  switch (data.kind()) {
    case MobFeatureKind::Bomber:
      RegisterFlyingBomb(static_cast<const core::BomberFeatureData&>(data).prefab);
      break;
    case MobFeatureKind::Defiler: {
      const auto& defiler = static_cast<const core::DefilerFeatureData&>(data);
      RegisterFlyingBomb(defiler.bombPrefab);
      RegisterPlagueZone(defiler.prefab);
      break;
    }
    case MobFeatureKind::Freeze:
      RegisterTimeBomb(static_cast<const core::FreezeFeatureData&>(data).prefab);
      break;
    case MobFeatureKind::Plague:
      RegisterPlagueZone(static_cast<const core::PlagueFeatureData&>(data).prefab);
      break;
    case MobFeatureKind::ShieldMob:
      RegisterShape(static_cast<const core::ShieldMobFeatureData&>(data).shieldPrefab, engine::MeshShape::Shape::Sphere,
                    engine::Vector3(2.6f), kShieldColor);
      break;
    case MobFeatureKind::Teleport:
      RegisterShape(static_cast<const core::TeleportFeatureData&>(data).fx, engine::MeshShape::Shape::Cylinder,
                    engine::Vector3(1.6f, 3.0f, 1.6f), kTeleportColor);
      break;
    // Its bolts are shots of data/skills/Projectiles.json, registered with the heroes' shots.
    case MobFeatureKind::ProjectileOnHit:
    case MobFeatureKind::None:
    case MobFeatureKind::Speed:
      break;
  }
}

// What the mobs' cast skills lob, lay and channel: bombs, zones, mines and rays; and their shields.
void RegisterSkillObjects() {
  RegisterBurst(std::string(player::MobHealth::POISON_EXPLODE_NAME), kPoisonBurstColor, 0.3f, 1.0f, 120, 1.5f);
  // The mist the invisible mobs' trees name, where they vanish and where they show again.
  RegisterBurst("MobInvisibleFx", kInvisibleMistColor, 0.3f, 1.0f, 80, 1.6f);
  const mobs::MobTemplates* mobTemplates = nullptr;
  try {
    mobTemplates = &mobs::MobTemplates::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Mob skill objects not registered: ") + error.what());
    return;
  }
  for (const mobs::MobTemplate& mob : mobTemplates->templates) {
    // Dust where a mob appears; a flash where its shot leaves.
    RegisterBurst(mob.spawnFx, kSpawnDustColor, 0.4f, 1.0f, 60, 1.5f);
    RegisterBurst(mob.castEffect, kCastFlashColor, 0.1f, 0.3f, 100, 0.6f);
    // A puff where it falls; a glow while it gets up.
    RegisterDeathFx(mob.deathFx, mob.boss);
    RegisterBurst(mob.resurectParticle, kGetUpGlowColor, 1.0f, 2.0f, 40, 1.2f);
    RegisterMobShield(mob.selfShield);
    RegisterMobShield(mob.mobShield);
    RegisterShieldRay(mob.shieldRay);
    for (const mobs::MobSkillValues& skill : mob.skills) {
      RegisterMechanogolemObjects(skill);
      if (skill.skill == "ChannelRays") {
        RegisterChannelRay(skill.prefab);
        continue;
      }
      if (skill.skill == "Spikes") {
        RegisterSpike(skill.prefab);
        continue;
      }
      if (skill.skill == "ProjectileShape") {
        for (const std::string& shape : skill.projectiles) RegisterProjectileShape(shape);
        continue;
      }
      if (skill.skill == "Meteor") {
        RegisterMeteor(skill);
        continue;
      }
      // The warning marks of the rushes and dashes.
      if (skill.skill == "Charge" || skill.skill == "RicochetCharge" || skill.skill == "WaspChargeProjectiles") {
        RegisterShape(skill.prefab, engine::MeshShape::Shape::Cylinder, engine::Vector3(3, kThin, 3), kAlertColor);
        continue;
      }
      if (skill.skill == "VoidWall") {
        RegisterPlagueZone(skill.prefab);
        continue;
      }
      if (skill.skill != "MultiBombs" && skill.skill != "ParabolicProjectiles" && skill.skill != "DropMine") continue;
      RegisterFlyingBomb(skill.prefab);
      RegisterPlagueZone(skill.voidZone);
      RegisterMine(skill.minePrefab);
    }
  }
}
}  // namespace

void RegisterMobFeatureTemplates() {
  RegisterEffects();
  RegisterThrownShell();
  RegisterBombBotBomb();
  RegisterSkillObjects();
  const core::FeaturesMap* map = nullptr;
  try {
    map = &core::FeaturesMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Elite feature objects not registered: ") + error.what());
    return;
  }
  for (const auto* list : {&map->featues, &map->featuesSurvivalMode}) {
    for (const core::MobFeatureData* data : *list) {
      if (data) RegisterFor(*data);
    }
  }
  if (map->testFeature) RegisterFor(*map->testFeature);
}

}  // namespace scenes
