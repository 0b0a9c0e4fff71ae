/*
 * Registers the templates for the two kinds of ore and for what they throw off: pick-ups, stones
 * and chips. Each helper hands the registry a builder that fills an empty object with primitive
 * shapes and the components that drive them. An ore gets its drops as template names, which
 * GoldOre looks up only when it is hit or broken, so the names given in Register tie the templates
 * together.
 */
#include "src/dungeon/ores/OreTemplates.h"

#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/ores/GoldOre.h"
#include "src/mobs/LootPickup.h"
#include "src/run/PickUp.h"
#include "src/run/level/OreGoldPart.h"
#include "src/run/level/OreStonePart.h"

namespace dungeon {

namespace {
constexpr engine::Color kOreRockColor{0.42f, 0.40f, 0.38f};
constexpr engine::Color kOreGoldVein{1.0f, 0.80f, 0.20f};
constexpr engine::Color kOreResourceVein{0.45f, 0.75f, 0.95f};

// One size model: a rock with veins of the ore's colour, inactive until the placer picks it.
engine::GameObject& OreSizeModel(engine::GameObject& ore, const char* name, float size, engine::Color vein) {
  engine::GameObject& model = engine::GameObject::Create(name, &ore.transform());
  // The centre sits lower than half the height, which sinks the rock slightly: at size 2.2 it is
  // 1.76 high with its centre at 0.77, so its bottom lies 0.11 below the ground.
  model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(size, size * 0.8f, size), kOreRockColor,
                                              engine::Vector3(0, size * 0.35f, 0));
  engine::GameObject& veins = engine::GameObject::Create("Veins", &model.transform());
  veins.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(size * 0.35f), vein,
                                              engine::Vector3(size * 0.25f, size * 0.55f, size * 0.1f));
  // Sizes start hidden because GoldOre::SetModel only switches one on and never hides the others.
  model.SetActive(false);
  return model;
}

// The gold flag sets both the vein colour and isGoldOre. The builder captures part as a bare
// pointer, so the string must outlive the registration; the ore then stores its own copy.
void RegisterOreTemplate(const char* name, bool gold, const char* part) {
  const engine::Color vein = gold ? kOreGoldVein : kOreResourceVein;
  engine::TemplateRegistry::Get().Register(name, [gold, part, vein](engine::GameObject& go) {
    GoldOre::Parts parts;
    parts.bigOre = &OreSizeModel(go, "BigOre", 2.2f, vein);
    parts.middleOre = &OreSizeModel(go, "MiddleOre", 1.7f, vein);
    parts.smallOre = &OreSizeModel(go, "SmallOre", 1.2f, vein);
    engine::GameObject& sprites = engine::GameObject::Create("Sprites", &go.transform());
    sprites.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2.6f, 0.05f, 2.6f),
                                                  engine::Color{0.25f, 0.23f, 0.2f});
    parts.sprites = &sprites;
    engine::GameObject& explode = engine::GameObject::Create("ExplodeFx", &go.transform());
    explode.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2.8f), vein, engine::Vector3(0, 1, 0));
    // Hidden until Break shows it; the break sound is also played at this object, so an ore
    // without it breaks silently.
    explode.SetActive(false);
    parts.explodeFx = &explode;
    parts.goldPart = part;
    parts.stonePart = OreTemplates::kStonePart;
    parts.smallStone = OreTemplates::kSmallStone;
    auto& ore = go.AddComponent<GoldOre>();
    ore.set_isGoldOre(gold);
    ore.Setup(parts);
  });
}

// Three alternative models under go, of which the part shows one at a time; each stands on the
// ground, or floats at a pick-up's height.
struct OreModel {
  const char* name;
  engine::MeshShape::Shape shape;
  engine::Vector3 size;
};
// Returns the models in the order of the array, all still active; showing just one is left to the
// component that receives them.
std::vector<engine::GameObject*> AddModels(engine::GameObject& go, const std::array<OreModel, 3>& models, engine::Color color,
                                           bool floating) {
  std::vector<engine::GameObject*> made;
  for (const OreModel& model : models) {
    engine::GameObject& child = engine::GameObject::Create(model.name, &go.transform());
    // A shape is placed by its centre, so half its height puts it on the ground: a slab 0.14 high
    // is centred at 0.07. Floating models are centred at 0.3 whatever their height, which leaves
    // the 0.32 chunk 0.14 clear of the ground.
    child.AddComponent<engine::MeshShape>().Set(model.shape, model.size, color,
                                                engine::Vector3(0, floating ? 0.3f : model.size.y * 0.5f, 0));
    made.push_back(&child);
  }
  return made;
}

// What an ore breaks into: a pick-up of the ore's colour, a nugget, a chunk or a shard.
void RegisterOrePart(const char* name, engine::Color color, const char* effect) {
  // The name is both the registry key and what LootPickup is given. name and effect are captured
  // as pointers, so they must stay valid as long as the builder does.
  engine::TemplateRegistry::Get().Register(name, [name, color, effect](engine::GameObject& go) {
    go.AddComponent<mobs::LootPickup>(name);
    using Shape = engine::MeshShape::Shape;
    go.AddComponent<run::OreGoldPart>().SetModels(AddModels(
        go,
        {OreModel{"Nugget", Shape::Sphere, engine::Vector3(0.35f)}, OreModel{"Chunk", Shape::Box, engine::Vector3(0.32f)},
         OreModel{"Shard", Shape::Capsule, engine::Vector3(0.2f, 0.45f, 0.2f)}},
        color, true));
    run::PickUp::AddTo(go, {effect});
  });
}

void RegisterOreChip(const char* name, float size) {
  engine::TemplateRegistry::Get().Register(name, [size](engine::GameObject& go) {
    // Raised by half its size to rest on the object's origin, as at 0.06 for a chip of 0.12.
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(size), kOreRockColor,
                                             engine::Vector3(0, size * 0.5f, 0));
  });
}

// A loose stone in one of three shapes: a block, a pebble or a slab.
void RegisterOreStone(const char* name, float size) {
  engine::TemplateRegistry::Get().Register(name, [size](engine::GameObject& go) {
    using Shape = engine::MeshShape::Shape;
    // At size 0.35 the block and pebble are 0.35 each way, and the slab is 0.455 by 0.14 by 0.35.
    go.AddComponent<run::OreStonePart>().SetModels(AddModels(
        go,
        {OreModel{"Block", Shape::Box, engine::Vector3(size)}, OreModel{"Pebble", Shape::Sphere, engine::Vector3(size)},
         OreModel{"Slab", Shape::Box, engine::Vector3(size * 1.3f, size * 0.4f, size)}},
        kOreRockColor, false));
  });
}
}  // namespace

// Ores find their parts by name at drop time, so the order of these calls is free, but all must
// have run before the first ore is mined. The two part colours repeat kOreGoldVein and
// kOreResourceVein; change them together, or the pick-ups stop matching the veins.
void OreTemplates::Register() {
  RegisterOrePart(kGoldPart, engine::Color{1.0f, 0.8f, 0.2f}, "GoldRune");
  RegisterOrePart(kResourcePart, engine::Color{0.45f, 0.75f, 0.95f}, "IngotPile");
  RegisterOreTemplate(kGoldOre, true, kGoldPart);
  RegisterOreTemplate(kItemResourceOre, false, kResourcePart);
  RegisterOreStone(kStonePart, 0.35f);
  RegisterOreChip(kSmallStone, 0.12f);
}

}  // namespace dungeon
