/*
 * Builds the templates for breakable props from a table of worlds, each with a name and two
 * colours. RegisterTheme finds the world in a theme's name, registers its barrel and crate with
 * their broken versions, and then the theme itself, which hands the two prop names to RoomProps.
 * The whole and broken versions are linked by name alone, through Broken, so both sides must build
 * names with the same helpers. The fall volume is registered on its own.
 */
#include "src/dungeon/props/PropTemplates.h"

#include <array>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/props/BrokenObject.h"
#include "src/dungeon/props/DesintegratorController.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/dungeon/props/RoomProps.h"

namespace dungeon {

namespace {
using PropShape = engine::MeshShape::Shape;

// The name is the prefix of both the theme names and the prop names. Barrels use wood for the body
// and band for the ring; crates swap the two.
struct PropWorld {
  const char* name;
  engine::Color wood;
  engine::Color band;
};
// The worlds' room themes and the colours of their props.
constexpr std::array<PropWorld, 8> kPropWorlds{{
    {"Crypt", {0.45f, 0.36f, 0.28f}, {0.55f, 0.55f, 0.6f}},
    {"Marsh", {0.36f, 0.42f, 0.26f}, {0.3f, 0.35f, 0.3f}},
    {"Fungal", {0.55f, 0.35f, 0.5f}, {0.85f, 0.75f, 0.45f}},
    {"Ashen", {0.3f, 0.27f, 0.26f}, {0.9f, 0.4f, 0.15f}},
    {"Sands", {0.78f, 0.62f, 0.38f}, {0.55f, 0.35f, 0.2f}},
    {"Hive", {0.8f, 0.6f, 0.15f}, {0.35f, 0.25f, 0.1f}},
    {"Web", {0.5f, 0.48f, 0.46f}, {0.85f, 0.85f, 0.85f}},
    {"Throne", {0.5f, 0.2f, 0.2f}, {0.95f, 0.8f, 0.3f}},
}};
constexpr std::array<const char*, 2> kThemeSuffixes{"Cave", "Hall"};
constexpr float kBarrelSize = 1.0f;
constexpr float kBarrelHeight = 1.3f;
constexpr float kCrateSize = 1.1f;
constexpr float kPieceMass = 0.2f;

// Builds the whole prop with its base at the object's origin, which is why the mesh and the
// collider are raised by half the height.
void AddBreakableProp(engine::GameObject& go, PropShape shape, engine::Vector3 size, engine::Color color, engine::Color band,
             const std::string& broken, const char* sound) {
  go.AddComponent<engine::MeshShape>().Set(shape, size, color, engine::Vector3(0, size.y * 0.5f, 0));
  engine::GameObject& ring = engine::GameObject::Create("Band", &go.transform());
  // The band is 4% wider than the body so that it shows outside it: on a barrel 1.04 wide and
  // 0.156 high, at mid height.
  ring.AddComponent<engine::MeshShape>().Set(shape, engine::Vector3(size.x * 1.04f, size.y * 0.12f, size.z * 1.04f), band,
                                             engine::Vector3(0, size.y * 0.5f, 0));
  auto& collider = go.AddComponent<engine::BoxCollider>();
  collider.set_size(size);
  collider.set_center(engine::Vector3(0, size.y * 0.5f, 0));
  engine::GameObject& point = engine::GameObject::Create("ForcePoint", &go.transform());
  // A quarter of the height puts a barrel's point at 0.325. The broken version is raised by
  // kBrokenRaise, so its lowest piece centres stand at about 0.3 + 0.217 = 0.517, and on an
  // upright prop all pieces fly up as well as outwards.
  point.transform().set_localPosition(engine::Vector3(0, size.y * 0.25f, 0));
  auto& prop = go.AddComponent<DestroyableObject>();
  prop.set_brokenVersion(broken);
  prop.set_forcePoint(&point);
  prop.set_breakSound(sound);
}

// A broken version: its pieces, loose rigid bodies on the pieces' layer, stacked where the whole
// prop stood.
void AddPropPieces(engine::GameObject& go, PropShape shape, engine::Vector3 size, engine::Color color, engine::Color band) {
  constexpr int kColumns = 2;
  constexpr int kRows = 3;
  // Two by two columns and three rows make 12 pieces; a barrel of 1.0 x 1.3 x 1.0 gives cells of
  // 0.5 x 0.433 x 0.5.
  const engine::Vector3 piece(size.x / kColumns, size.y / kRows, size.z / kColumns);
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; i < kColumns * kColumns; ++i) {
      // The remainder picks the column along x and the integer quotient the one along z, so for a
      // barrel i = 2 gives x = -0.25 and z = 0.25.
      const float x = (static_cast<float>(i % kColumns) - 0.5f) * piece.x;
      const float z = (static_cast<float>(i / kColumns) - 0.5f) * piece.z;
      engine::GameObject& part = engine::GameObject::Create("Piece", &go.transform());
      part.set_layer(engine::PhysicsLayers::Pieces);
      part.transform().set_localPosition(engine::Vector3(x, (static_cast<float>(row) + 0.5f) * piece.y, z));
      // Pieces fill 90% of their cell, which leaves gaps so that neighbours do not start in
      // contact. The middle row takes the prop's shape and band colour, echoing the ring of the
      // whole prop.
      part.AddComponent<engine::MeshShape>().Set(row == 1 ? shape : PropShape::Box, piece * 0.9f, row == 1 ? band : color);
      part.AddComponent<engine::BoxCollider>().set_size(piece * 0.9f);
      part.AddComponent<engine::Rigidbody>().set_mass(kPieceMass);
    }
  }
  // Sits on the parent, because BrokenObject looks for the pieces among its children.
  go.AddComponent<BrokenObject>();
}

void RegisterWorldProps(const PropWorld& world) {
  auto& templates = engine::TemplateRegistry::Get();
  const std::string barrel = PropTemplates::Barrel(world.name);
  const std::string crate = PropTemplates::Crate(world.name);
  const engine::Vector3 barrelSize(kBarrelSize, kBarrelHeight, kBarrelSize);
  const engine::Vector3 crateSize(kCrateSize);
  // Both themes of a world share these props, so "CryptHall" after "CryptCave" finds the barrel
  // and stops. The barrel stands for all four templates, which are registered together.
  if (templates.Find(barrel)) return;
  // The builders run after this function has returned, so they capture copies of the world, names
  // and sizes.
  templates.Register(barrel, [world, barrel, barrelSize](engine::GameObject& go) {
    AddBreakableProp(go, PropShape::Cylinder, barrelSize, world.wood, world.band, PropTemplates::Broken(barrel), "barrelBreak");
  });
  templates.Register(PropTemplates::Broken(barrel), [world, barrelSize](engine::GameObject& go) {
    AddPropPieces(go, PropShape::Cylinder, barrelSize, world.wood, world.band);
  });
  templates.Register(crate, [world, crate, crateSize](engine::GameObject& go) {
    AddBreakableProp(go, PropShape::Box, crateSize, world.band, world.wood, PropTemplates::Broken(crate), "crateBreak");
  });
  templates.Register(PropTemplates::Broken(crate), [world, crateSize](engine::GameObject& go) {
    AddPropPieces(go, PropShape::Box, crateSize, world.band, world.wood);
  });
}
}  // namespace

std::string PropTemplates::WorldOfTheme(const std::string& theme) {
  for (const PropWorld& world : kPropWorlds) {
    for (const char* suffix : kThemeSuffixes) {
      // The whole name has to match: "HiveCave" gives "Hive", while "Hive" alone or "HiveCave2"
      // gives an empty string.
      if (theme == std::string(world.name) + suffix) return world.name;
    }
  }
  return {};
}

void PropTemplates::RegisterTheme(const std::string& theme) {
  auto& templates = engine::TemplateRegistry::Get();
  const std::string world = WorldOfTheme(theme);
  // A theme that is already registered is left as it is, so repeated calls do no harm.
  if (world.empty() || templates.Find(theme)) return;
  for (const PropWorld& entry : kPropWorlds) {
    if (world == entry.name) RegisterWorldProps(entry);
  }
  // Only the names are stored here; the props are made later, in RoomProps::Start.
  templates.Register(theme, [world](engine::GameObject& go) { go.AddComponent<RoomProps>().Set(Barrel(world), Crate(world)); });
}

void PropTemplates::RegisterFallVolume() {
  engine::TemplateRegistry::Get().Register(DesintegratorController::kTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    // A body of its own lets the volume meet colliders that have none, as the mobs' hit boxes.
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    go.AddComponent<DesintegratorController>();
  });
}

}  // namespace dungeon
