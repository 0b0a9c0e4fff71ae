/*
 * Fills the template registry with two builders, each of which turns an empty game object into a
 * finished spell object. Both put the root on the Fx layer, hang their shapes on child objects and
 * add the skills component last, so the parts it is given already exist. The bomb's component
 * receives its model and target layers here, while the strike is a bare visual with a fixed
 * lifetime.
 */
#include "src/scenes/BombTemplates.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/skills/attackobjects/Bomb.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"

namespace scenes {

namespace {
// The names the shipped spell descriptions give.
constexpr const char* kHeroBomb = "HeroTickingBomb";
constexpr const char* kStrikeFx = "LightningStrikeFx";
constexpr const char* kHeroBombTicking = "bombTicking";
// A mask holds one bit per layer, so the shift turns a layer index into its bit: index 3 would
// give 8. Passing the bare index instead would select the wrong layers.
constexpr std::uint32_t kHeroBombLayers = 1u << engine::PhysicsLayers::Mob;
constexpr float kHeroBombSize = 0.8f;
constexpr engine::Color kHeroBombColor{0.2f, 0.18f, 0.18f};
constexpr engine::Color kHeroBombFuseColor{1.0f, 0.55f, 0.15f};
// The strike's bolt from the sky and the ring it scorches, as wide as the description's radius.
constexpr float kStrikeRadius = 7.0f;
constexpr float kStrikeBoltHeight = 12.0f;
constexpr float kStrikeSeconds = 1.0f;
constexpr engine::Color kStrikeBoltColor{0.75f, 0.85f, 1.0f, 0.9f};
constexpr engine::Color kStrikeScorchColor{0.7f, 0.8f, 1.0f, 0.35f};
}  // namespace

void RegisterBombTemplates() {
  using Shape = engine::MeshShape::Shape;
  engine::TemplateRegistry::Get().Register(kHeroBomb, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    // The offset is the shape's centre, so half the size, 0.4, rests the 0.8 ball on the object's
    // origin.
    model.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(kHeroBombSize), kHeroBombColor,
                                                engine::Vector3(0, kHeroBombSize / 2, 0));
    // A child of the model rather than of the root, so it follows whatever moves, scales or hides
    // the model. Its centre at 0.9 and height of 0.3 span 0.75 to 1.05, which sinks its foot
    // slightly into the ball's top at 0.8.
    engine::GameObject& fuse = engine::GameObject::Create("Fuse", &model.transform());
    fuse.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(0.12f, 0.3f, 0.12f), kHeroBombFuseColor,
                                               engine::Vector3(0, kHeroBombSize + 0.1f, 0));
    go.AddComponent<skills::Bomb>().SetTemplate(kHeroBombLayers, &model, kHeroBombTicking);
  });
  engine::TemplateRegistry::Get().Register(kStrikeFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& bolt = engine::GameObject::Create("Bolt", &go.transform());
    bolt.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(0.5f, kStrikeBoltHeight, 0.5f), kStrikeBoltColor,
                                               engine::Vector3(0, kStrikeBoltHeight / 2, 0));
    engine::GameObject& scorch = engine::GameObject::Create("Scorch", &go.transform());
    // Sizes are full widths, so the radius of 7 is doubled to 14. The disc spans 0.075 to 0.125 in
    // height, just clear of ground at 0.
    scorch.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(2 * kStrikeRadius, 0.05f, 2 * kStrikeRadius),
                                                 kStrikeScorchColor, engine::Vector3(0, 0.1f, 0));
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kStrikeSeconds);
  });
}

}  // namespace scenes
