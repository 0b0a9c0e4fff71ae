/*
 * Registers by name the builders that dress an empty object as a hero perk's sphere, effect,
 * projectile, summon or pick-up. A builder sets the layer, adds plain coloured shapes or
 * particles, and where needed attaches the component that drives the object and hands it the child
 * objects it works on. The helpers cover the repeated kinds: bursts, shots, spheres and child
 * parts. Projectile builders also look up their authored flight by name while they run, so the
 * projectile templates have to be loaded before such an object is built.
 */
#include "src/scenes/PerkTemplates.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/effects/fx/FxController.h"
#include "src/effects/fx/WerewolfClawsAttackFx.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/MonkDouble.h"
#include "src/perks/MonkZone.h"
#include "src/perks/NinjaSurikenRotating.h"
#include "src/perks/PumpkinCandy.h"
#include "src/perks/RobotTurret.h"
#include "src/run/PickUp.h"
#include "src/perks/WitchSpider.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;

// Colors with a fourth value set their own alpha; the others take the default of Color. Several
// are shared, so a change reaches further than one template: kBloodColor, for instance, colors the
// bite, the explosion, the blood projectile and the blood drop.
constexpr engine::Color kMonkSphereColor{1.0f, 0.75f, 0.25f, 0.9f};
constexpr engine::Color kQiSphereColor{0.45f, 0.85f, 1.0f, 0.9f};
constexpr engine::Color kAstralColor{0.55f, 0.8f, 1.0f, 0.55f};
constexpr engine::Color kQiWaveColor{0.45f, 0.85f, 1.0f, 0.35f};
constexpr engine::Color kSurikenColor{0.75f, 0.77f, 0.8f};
constexpr engine::Color kPumpkinColor{1.0f, 0.55f, 0.1f};
constexpr engine::Color kHorrorColor{0.55f, 0.2f, 0.75f};
constexpr engine::Color kCandyColor{1.0f, 0.35f, 0.6f};
constexpr engine::Color kCandyGlowColor{1.0f, 0.5f, 0.75f, 0.4f};
constexpr engine::Color kRobotSphereColor{0.4f, 0.7f, 1.0f, 0.9f};
constexpr engine::Color kTurretBodyColor{0.45f, 0.5f, 0.55f};
constexpr engine::Color kTurretTopColor{0.3f, 0.6f, 0.9f};
constexpr engine::Color kTurretAuraColor{0.4f, 0.7f, 1.0f, 0.35f};
constexpr engine::Color kTurretShotColor{0.55f, 0.85f, 1.0f};
constexpr engine::Color kBloodColor{0.7f, 0.05f, 0.1f};
constexpr engine::Color kClawsColor{0.95f, 0.2f, 0.15f, 0.85f};
constexpr engine::Color kBroomDustColor{0.75f, 0.6f, 0.95f};
constexpr engine::Color kAbsorbColor{0.65f, 0.35f, 1.0f, 0.4f};
constexpr engine::Color kSpiderColor{0.15f, 0.1f, 0.2f};
constexpr engine::Color kSpiderEyeColor{0.7f, 1.0f, 0.2f};
constexpr engine::Color kSpiderBlastColor{0.55f, 0.9f, 0.25f};
constexpr float kSpiderSpeed = 7.0f;
constexpr const char* kSpiderTree = "mobs/trees/WitchSpider.json";
constexpr float kCandySpeed = 12.0f;
// Full width of the sphere, not its radius, shared by the three templates made with PerkSphere.
constexpr float kSphereSize = 0.7f;
// The wave's circle is as wide as the strike reaches at scale 1.
constexpr float kQiWaveWidth = 20.0f;

// Makes a burst that plays once, because looping is turned off. A caller that wants a lasting
// effect has to turn it on again afterwards, as PumpkinHorrorFx does.
void PerkFx(engine::GameObject& go, engine::Color color, float duration, float lifetime) {
  go.set_layer(engine::PhysicsLayers::Fx);
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(color);
  particles.set_loop(false);
  particles.set_duration(duration);
  particles.set_startLifetime(lifetime);
}

// A pooled shot of the authored flight of that name.
void PerkProjectile(engine::GameObject& go, const char* flight, engine::Color color, float size) {
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(size), color);
  auto& projectile = go.AddComponent<skills::Projectile>();
  // The flight's name is separate from the template's own name. When it isn't found, the object is
  // still built with its shape and a Projectile that was never configured, and the log entry names
  // the object that asked for it.
  if (const skills::ProjectileTemplate* authored = skills::ProjectileTemplates::Get().Find(flight)) {
    projectile.Configure(*authored);
  } else {
    engine::Log::Error(go.name() + ": no projectile \"" + flight + "\"");
  }
}

// Adds a visible child and returns it, so the caller can keep its address or hang further parts on
// it. The position is relative to the parent and goes on the child's transform, not into the
// shape's offset, so the part turns about its own center. The child's layer is not set here.
engine::GameObject& Part(engine::GameObject& parent, const char* name, Shape shape, engine::Vector3 size, engine::Color color,
                         engine::Vector3 at) {
  engine::GameObject& part = engine::GameObject::Create(name, &parent.transform());
  part.transform().set_localPosition(at);
  part.AddComponent<engine::MeshShape>().Set(shape, size, color);
  return part;
}

// The offset lifts only the shape: at size 0.7 and height 0.8 the ball spans 0.45 to 1.15 above
// the object's origin, which itself stays at ground level.
void PerkSphere(engine::GameObject& go, engine::Color color) {
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(kSphereSize), color, engine::Vector3(0, 0.8f, 0));
  go.AddComponent<perks::HeroPerkSkillSphere>();
}
}  // namespace

// The registered names are the keys other code asks for, such as the projectile name given to
// RobotTurret below. The lambdas capture nothing and use only constants and singletons, so they
// stay valid after this function returns. WitchSpider is the one template that isn't put on the Fx
// layer.
void RegisterPerkTemplates() {
  engine::TemplateRegistry& registry = engine::TemplateRegistry::Get();
  registry.Register("MonkDoubleSphere", [](engine::GameObject& go) { PerkSphere(go, kMonkSphereColor); });
  registry.Register("MonkQiSphere", [](engine::GameObject& go) { PerkSphere(go, kQiSphereColor); });
  registry.Register("MonkSpherePickupFx", [](engine::GameObject& go) { PerkFx(go, kMonkSphereColor, 0.3f, 0.8f); });
  registry.Register("MonkDoubleSpawnFx", [](engine::GameObject& go) { PerkFx(go, kAstralColor, 0.2f, 0.6f); });
  registry.Register("MonkDouble", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The offset is half the height, 1.9 / 2 = 0.95, which stands the cylinder's foot on the
    // origin. Change both together.
    go.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(0.9f, 1.9f, 0.9f), kAstralColor, engine::Vector3(0, 0.95f, 0));
    go.AddComponent<perks::MonkDouble>();
  });
  registry.Register("MonkQiWave", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The circle is a child so that MonkZone can work on its transform without touching the
    // root's. Its width of 20 reaches 10 to either side of the center.
    engine::GameObject& circle = engine::GameObject::Create("Circle", &go.transform());
    circle.transform().set_localPosition(engine::Vector3(0, 0.1f, 0));
    circle.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(kQiWaveWidth, 0.05f, kQiWaveWidth), kQiWaveColor);
    go.AddComponent<perks::MonkZone>().SetCircle(circle.transform());
  });
  // A flat star on the authored flight of "NinjaSuriken", spun by its spinner.
  registry.Register("NinjaSurikenProjectile", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The star is a child because the spinner is given this transform to turn, while the root
    // carries the Projectile. That is why the steps of PerkProjectile, which puts a sphere on the
    // root itself, are written out here.
    engine::GameObject& star = engine::GameObject::Create("Star", &go.transform());
    star.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.6f, 0.05f, 0.6f), kSurikenColor);
    auto& projectile = go.AddComponent<skills::Projectile>();
    if (const skills::ProjectileTemplate* authored = skills::ProjectileTemplates::Get().Find("NinjaSuriken")) {
      projectile.Configure(*authored);
    } else {
      engine::Log::Error("NinjaSurikenProjectile: no projectile \"NinjaSuriken\"");
    }
    go.AddComponent<perks::NinjaSurikenRotating>().SetModel(star.transform());
  });
  registry.Register("PumpkinTrickFx", [](engine::GameObject& go) {
    PerkFx(go, kPumpkinColor, 0.5f, 1.5f);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(1.2f), kPumpkinColor);
  });
  // A wrapped sweet that arcs to its point, then glows for its own hero.
  registry.Register("PumpkinCandy", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.45f), kCandyColor, engine::Vector3(0, 0.3f, 0));
    engine::GameObject& trail = engine::GameObject::Create("TrailFx", &go.transform());
    trail.AddComponent<engine::ParticleSystem>().set_startColor(kCandyColor);
    engine::GameObject& glow = engine::GameObject::Create("GlowFx", &go.transform());
    glow.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(2.0f, 0.04f, 2.0f), kCandyGlowColor);
    auto& candy = go.AddComponent<perks::PumpkinCandy>();
    // Both children leave the builder active; PumpkinCandy gets pointers to them and has to manage
    // them from there.
    candy.SetEffects(&trail, &glow);
    // The keys hold time, value and the slopes in and out. They match the arc 4t(1 - t): height 0
    // with slope 4 at the start, 1 with slope 0 halfway, and 0 with slope -4 at the end. Moving a
    // key without adjusting its slopes bends the arc out of shape.
    candy.SetFlight(kCandySpeed, engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}}), 0.5f);
  });
  registry.Register("RobotLightningSphere", [](engine::GameObject& go) { PerkSphere(go, kRobotSphereColor); });
  registry.Register("RobotSpherePickUpFx", [](engine::GameObject& go) { PerkFx(go, kRobotSphereColor, 0.3f, 0.8f); });
  // A squat base and a turning top with its muzzle; made over the network.
  registry.Register("RobotTurret", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // Gathers the parts the turret drives; it is handed over only once all of them exist.
    perks::RobotTurret::Look look;
    look.turretBot = &Part(go, "TurretBot", Shape::Cylinder, engine::Vector3(1.2f, 0.8f, 1.2f), kTurretBodyColor, engine::Vector3(0, 0.4f, 0));
    // The base is 0.8 high, and the top, 0.6 high and centered at 1.1, starts exactly there.
    engine::GameObject& top = Part(go, "TurretTop", Shape::Box, engine::Vector3(0.9f, 0.6f, 0.9f), kTurretTopColor, engine::Vector3(0, 1.1f, 0));
    // Parented to the top so that it turns with it. The quarter turn about X lays the cylinder's
    // 0.9 length along Z, so centered at 0.7 it runs from 0.25 to 1.15. FirePoint at 1.2 therefore
    // sits just past its end and must move if the barrel changes.
    Part(top, "Barrel", Shape::Cylinder, engine::Vector3(0.25f, 0.9f, 0.25f), kTurretTopColor, engine::Vector3(0, 0, 0.7f))
        .transform()
        .set_localRotation(engine::Quat::Euler(90, 0, 0));
    look.turretTop = &top;
    engine::GameObject& muzzle = engine::GameObject::Create("FirePoint", &top.transform());
    muzzle.transform().set_localPosition(engine::Vector3(0, 0, 1.2f));
    look.firePoint = &muzzle;
    look.fx = &Part(go, "Fx", Shape::Sphere, engine::Vector3(1.6f), kTurretAuraColor, engine::Vector3(0, 0.8f, 0));
    look.turretAuraFx = &Part(go, "AuraFx", Shape::Cylinder, engine::Vector3(3.0f, 0.04f, 3.0f), kTurretAuraColor, engine::Vector3(0, 0.05f, 0));
    look.shootMuzzleFx = &Part(muzzle, "MuzzleFx", Shape::Sphere, engine::Vector3(0.4f), kTurretShotColor, engine::Vector3(0));
    // Hidden from the start, unlike the body glow and the aura, so a new turret shows no muzzle
    // flash before it fires.
    look.shootMuzzleFx->SetActive(false);
    // A template name, not a flight name: it has to match the registration just below, which in
    // turn asks for the flight "RobotTurretShot".
    look.projectile = "RobotTurretProjectile";
    go.AddComponent<perks::RobotTurret>().SetLook(look);
  });
  registry.Register("RobotTurretProjectile", [](engine::GameObject& go) { PerkProjectile(go, "RobotTurretShot", kTurretShotColor, 0.3f); });
  registry.Register("VampireBiteFx", [](engine::GameObject& go) { PerkFx(go, kBloodColor, 0.3f, 0.8f); });
  registry.Register("VampireBloodExplosionFx", [](engine::GameObject& go) { PerkFx(go, kBloodColor, 0.4f, 1.0f); });
  registry.Register("VampireBloodProjectile", [](engine::GameObject& go) { PerkProjectile(go, "VampireBloodShot", kBloodColor, 0.35f); });
  // A blood drop that only the Vampire who made it sees and takes.
  registry.Register("VampireBlood", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.4f), kBloodColor, engine::Vector3(0, 0.3f, 0));
    run::PickUp::AddTo(go, {"VampireBlood"}).set_waitEndBattle(false);
  });
  // Three claw marks that sweep across the sector.
  registry.Register("WerewolfClawsAttackFx", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& claws = engine::GameObject::Create("Claws", &go.transform());
    // Places the marks at -0.45, 0 and 0.45 along Z; each is 0.18 deep, which leaves gaps of 0.27.
    // The spacing lies in the shapes' offsets, so the marks' transforms all stay at the origin of
    // Claws and the three move as one with it.
    for (int i = -1; i <= 1; ++i) {
      engine::GameObject& mark = engine::GameObject::Create("Mark", &claws.transform());
      mark.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.0f, 0.05f, 0.18f), kClawsColor,
                                                 engine::Vector3(0, 1.0f, 0.45f * static_cast<float>(i)));
    }
    // Only this child is hidden; the root stays active, with the component that is given the
    // claws.
    claws.SetActive(false);
    go.AddComponent<effects::WerewolfClawsAttackFx>().SetClaws(claws);
  });
  registry.Register("WitchBroomFx", [](engine::GameObject& go) { PerkFx(go, kBroomDustColor, 0.3f, 0.8f); });
  registry.Register("WitchAbsorbDamageFx", [](engine::GameObject& go) {
    PerkFx(go, kAbsorbColor, 0.5f, 1.0f);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(2.4f), kAbsorbColor, engine::Vector3(0, 1.0f, 0));
  });
  // Off the heroes' and mobs' layers; its tree starts when the perk runs it.
  registry.Register("WitchSpider", [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::IgnoreProjectile);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    agent.set_speed(kSpiderSpeed);
    // The spider is built with its agent off, so it doesn't navigate until the agent is enabled;
    // the speed is already set for then.
    agent.set_enabled(false);
    auto& tree = go.AddComponent<engine::bt::BehaviourTree>();
    tree.Load(kSpiderTree);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.55f, 0.35f, 0.7f), kSpiderColor, engine::Vector3(0, 0.2f, 0));
    engine::GameObject& legs = engine::GameObject::Create("Legs", &go.transform());
    legs.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.0f, 0.06f, 0.5f), kSpiderColor, engine::Vector3(0, 0.1f, 0));
    engine::GameObject& eyes = engine::GameObject::Create("Eyes", &go.transform());
    // Marks the front: the body reaches 0.35 along Z and the eyes span 0.29 to 0.37, so they poke
    // out slightly.
    eyes.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.3f, 0.08f, 0.08f), kSpiderEyeColor, engine::Vector3(0, 0.3f, 0.33f));
    // Added last, when the agent, the tree and the body parts are already in place.
    go.AddComponent<perks::WitchSpider>();
  });
  registry.Register("WitchSpiderExplosionFx", [](engine::GameObject& go) {
    PerkFx(go, kSpiderBlastColor, 0.3f, 0.8f);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(1.6f), kSpiderBlastColor);
  });
  registry.Register("PumpkinCandyFx", [](engine::GameObject& go) { PerkFx(go, kCandyColor, 0.3f, 0.8f); });
  // Follows the scared mob while its trick lasts.
  registry.Register("PumpkinHorrorFx", [](engine::GameObject& go) {
    PerkFx(go, kHorrorColor, 1.0f, 1.0f);
    // Has to follow PerkFx, which turns looping off. The pointer needs no check because PerkFx has
    // just added the particle system.
    go.GetComponent<engine::ParticleSystem>()->set_loop(true);
    go.AddComponent<effects::FxController>();
  });
}

}  // namespace scenes
