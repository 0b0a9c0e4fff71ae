/*
 * Registers the templates of a jump warning, an explosion with its effect, a stone wall and a
 * lightning point. Each builder puts the object on the Fx layer, adds its visible parts and then
 * adds the controller that drives them. The controllers are given their numbers, child objects or
 * effect names through SetTemplate where they need any, so the tuning lives in the constants at
 * the top. One public function runs the four registrations, which do not depend on each other's
 * order.
 */
#include "src/scenes/StrikeTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/skills/attackobjects/AlertZoneController.h"
#include "src/skills/attackobjects/LizzardBossExplosionController.h"
#include "src/skills/attackobjects/StoneBarrierController.h"
#include "src/skills/projectiles/ProjectileLightningPropertyPoint.h"
#include "src/skills/projectiles/SkillPropertyLightning.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;
constexpr const char* kJumpAlert = "BossJumpAlertZone";
constexpr const char* kExplosion = "LizzardBossExplosion";
constexpr const char* kExplosionFx = "LizzardBossExplosionFx";
constexpr const char* kStoneWall = "StoneBarrier";
constexpr const char* kLightningHum = "lightningHum";
// Shared by the controller and the blast's sphere, so the effect keeps matching the radius when
// this changes.
constexpr float kExplosionRadius = 4.0f;
constexpr int kExplosionDamage = 60;
constexpr int kStoneCount = 6;
// Distance between the stones' origins. A stone is 1.6 wide, so a gap of 1.4 is left between
// neighbours.
constexpr float kStoneSpacing = 3.0f;
constexpr engine::Color kAlertRed{1.0f, 0.2f, 0.15f, 0.9f};
constexpr engine::Color kBlastOrange{1.0f, 0.55f, 0.1f, 0.6f};
constexpr engine::Color kStoneGrey{0.45f, 0.42f, 0.4f};
constexpr engine::Color kLightningBlue{0.6f, 0.8f, 1.0f, 0.9f};

// Gives the object a line of one width from end to end, coloured through its material. No points
// are set here. The returned reference belongs to the component on the object.
engine::LineRenderer& AddMarkLine(engine::GameObject& go, engine::Color color, float width) {
  auto& line = go.AddComponent<engine::LineRenderer>();
  line.set_startWidth(width);
  line.set_endWidth(width);
  line.material().set_color(color);
  return line;
}

void RegisterJumpAlert() {
  engine::TemplateRegistry::Get().Register(kJumpAlert, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddMarkLine(go, kAlertRed, 0.2f);
    go.AddComponent<skills::AlertZoneController>();
  });
}

// Two templates that work as a pair: the controller receives the effect by its name, so the name
// passed to SetTemplate has to be the one the effect is registered under.
void RegisterExplosion() {
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  templates.Register(kExplosionFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The mesh takes a full size and not a radius: a radius of 4 gives a sphere 8 across.
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(2 * kExplosionRadius), kBlastOrange);
  });
  templates.Register(kExplosion, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddMarkLine(go, kAlertRed, 0.2f);
    go.AddComponent<skills::LizzardBossExplosionController>().SetTemplate(kExplosionRadius, kExplosionDamage, kExplosionFx);
  });
}

// Builds the children first, since the controller at the end takes pointers to them. The stones
// hang under one parent, so the row can be handled as a whole or stone by stone.
void RegisterStoneWall() {
  engine::TemplateRegistry::Get().Register(kStoneWall, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddMarkLine(go, kAlertRed, 0.15f);
    engine::GameObject& cast = engine::GameObject::Create("CastPosition", &go.transform());
    cast.transform().set_localPosition(engine::Vector3(0, 1, 0));
    engine::GameObject& stones = engine::GameObject::Create("Stones", &go.transform());
    std::vector<engine::GameObject*> row;
    for (int i = 0; i < kStoneCount; ++i) {
      engine::GameObject& stone = engine::GameObject::Create("Stone" + std::to_string(i), &stones.transform());
      // The row starts at the parent's origin and runs along +X: six stones stand at 0, 3, 6, 9,
      // 12 and 15. It is not centred on the object.
      stone.transform().set_localPosition(engine::Vector3(kStoneSpacing * static_cast<float>(i), 0, 0));
      // The mesh is lifted by half its height of 2.2, so the stone's origin is at its foot.
      stone.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.6f, 2.2f, 1.6f), kStoneGrey, engine::Vector3(0, 1.1f, 0));
      row.push_back(&stone);
    }
    engine::GameObject& decal = engine::GameObject::Create("Decal", &go.transform());
    // Six stones at a spacing of 3 give a length of 18. Shifting the quad by half of that, 9,
    // makes it run from 0 to 18 along the row, and the lift of 0.05 keeps it from flickering
    // against the floor.
    decal.AddComponent<engine::MeshShape>().Set(Shape::Quad, engine::Vector3(kStoneSpacing * kStoneCount, 0, 2), kAlertRed,
                                                engine::Vector3(kStoneSpacing * kStoneCount / 2, 0.05f, 0));
    skills::StoneBarrierController::Shape shape;
    // Layer constants are indices, so each is turned into a bit before being joined into a mask.
    shape.castMask = (1u << engine::PhysicsLayers::Player) | (1u << engine::PhysicsLayers::Mob);
    shape.stoneStopHitMask = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
    go.AddComponent<skills::StoneBarrierController>().SetTemplate(shape, &stones, &cast, row, &decal);
  });
}

void RegisterLightningPoint() {
  // The name comes from the skill property's own class, which keeps one definition for both sides.
  engine::TemplateRegistry::Get().Register(skills::SkillPropertyLightning::kPointTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.5f), kLightningBlue);
    go.AddComponent<skills::ProjectileLightningPropertyPoint>().SetTemplate(0.2f, kLightningHum);
  });
}
}  // namespace

void RegisterStrikeTemplates() {
  RegisterJumpAlert();
  RegisterExplosion();
  RegisterStoneWall();
  RegisterLightningPoint();
}

}  // namespace scenes
