/*
 * Builds the chunk dungeon's tiles in code and registers one template per pair of dungeon type and
 * chunk kind. Registration stores small builders that carry a copy of the kind's row and the
 * type's floor colour. When a builder runs, BuildChunk raises the floor and walls, adds the grass
 * and the points that kind calls for, and gathers pointers to them. The DungeonChunk component
 * receives those pointers last, once the children exist.
 */
#include "src/scenes/ChunkTemplates.h"

#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/build/DungeonChunk.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/dungeon/build/DungeonType.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/effects/fx/AutoFadeObject.h"
#include "src/effects/fx/GroupPropsInstancer.h"

namespace scenes {
namespace {
using Shape = engine::MeshShape::Shape;
constexpr float kTile = dungeon::DungeonGenerator::kTileSize;
constexpr float kWallHeight = 3.0f;
constexpr float kWall = 1.0f;
constexpr float kGap = 14.0f;  // the opening toward a neighbour
constexpr engine::Color kWallColor{0.5f, 0.48f, 0.44f};
constexpr engine::Color kGrassColor{0.3f, 0.65f, 0.25f};
// A fight chunk's heap of rubble: its stones are placeholders that the master replaces with room
// objects, so every player sees the same heap once.
constexpr const char* kChunkRubble = "ChunkRubble";
constexpr engine::Color kRubbleColor{0.42f, 0.4f, 0.37f};

// Floor colour per dungeon type, in the type's order.
constexpr std::array<engine::Color, dungeon::kDungeonTypeCount> kFloors = {{
    {0.55f, 0.3f, 0.2f},   // furnace
    {0.38f, 0.36f, 0.34f}, // cave
    {0.5f, 0.5f, 0.55f},   // castle
    {0.62f, 0.55f, 0.38f}, // temple
    {0.4f, 0.55f, 0.35f},  // garden
    {0.3f, 0.45f, 0.28f},  // forest
    {0.28f, 0.5f, 0.32f},  // jungle
    {0.75f, 0.8f, 0.85f},  // winter
}};

// Boss and Side are shaped like N, with one opening to the north; they are kinds of their own
// because BuildChunk furnishes them differently.
enum class Kind { N, NE, NS, NSE, NSWE, Boss, Side };
struct KindInfo {
  Kind kind;
  const char* name;
  bool n, e, s, w;  // unturned openings
};
// The name becomes the last part of the template's name, so changing one here changes what lookups
// must ask for.
constexpr KindInfo kKinds[] = {
    {Kind::N, "N", true, false, false, false},     {Kind::NE, "NE", true, true, false, false},
    {Kind::NS, "NS", true, false, true, false},    {Kind::NSE, "NSE", true, true, true, false},
    {Kind::NSWE, "NSWE", true, true, true, true},  {Kind::Boss, "Boss", true, false, false, false},
    {Kind::Side, "Side", true, false, false, false},
};

// The place goes on the transform and not into the mesh offset, so the collider and the visible
// box share one centre and size. The object is returned so that callers can add more components.
engine::GameObject& Solid(engine::Transform& parent, const char* name, int layer, engine::Vector3 center,
                          engine::Vector3 size, engine::Color color) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent);
  go.set_layer(layer);
  go.transform().set_localPosition(center);
  go.AddComponent<engine::BoxCollider>().set_size(size);
  go.AddComponent<engine::MeshShape>().Set(Shape::Box, size, color);
  return go;
}

// One edge: whole when closed, two pieces beside the gap when open. `along` is the edge's axis.
void Edge(engine::Transform& root, const char* name, engine::Vector3 middle, bool alongX, bool open) {
  const float half = kTile * 0.5f;
  // Takes a stretch along the edge, measured from its middle, and turns it into a box's centre and
  // length. The centre is raised by half the wall height, 1.5, so the wall stands on y = 0.
  const auto piece = [&](float from, float to) {
    const float length = to - from;
    const float at = (from + to) * 0.5f;
    const engine::Vector3 center = middle + (alongX ? engine::Vector3(at, kWallHeight * 0.5f, 0) : engine::Vector3(0, kWallHeight * 0.5f, at));
    const engine::Vector3 size = alongX ? engine::Vector3(length, kWallHeight, kWall) : engine::Vector3(kWall, kWallHeight, length);
    // A wall between the camera and the hero turns see-through.
    Solid(root, name, engine::PhysicsLayers::Walls, center, size, kWallColor).AddComponent<effects::AutoFadeObject>();
  };
  if (!open) {
    piece(-half, half);
    return;
  }
  // With a 121.67 tile, half is 60.835 and the gap runs from -7 to 7, so each piece is 53.835 long
  // and centred 33.9175 from the middle. Both pieces bear the same name.
  piece(-half, -kGap * 0.5f);
  piece(kGap * 0.5f, half);
}

engine::GameObject& Point(engine::Transform& root, const char* name, engine::Vector3 at) {
  engine::GameObject& go = engine::GameObject::Create(name, &root);
  go.transform().set_localPosition(at);
  return go;
}

// Serves both as the registered template's builder and for the stones placed in a heap, so the two
// look the same.
void BuildRubbleStone(engine::GameObject& go) {
  go.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.4f, 0.5f, 1.1f), kRubbleColor, engine::Vector3(0, 0.25f, 0));
}

// Stone offsets are relative to the heap: with the heap at (-30, 0, 36), the second stone lies at
// (-27.8, 0, 36.8).
void AddRubbleHeap(engine::Transform& root, engine::Vector3 at) {
  engine::GameObject& heap = Point(root, "Rubble", at);
  std::vector<engine::GameObject*> stones;
  for (const engine::Vector3& offset : {engine::Vector3(0), engine::Vector3(2.2f, 0, 0.8f), engine::Vector3(0.9f, 0, -1.6f)}) {
    engine::GameObject& stone = Point(heap.transform(), kChunkRubble, offset);
    BuildRubbleStone(stone);
    stones.push_back(&stone);
  }
  heap.AddComponent<effects::GroupPropsInstancer>().SetProps(std::move(stones));
}

// Gives back null when no template has that name, so a chunk can be built without its character.
// One that is found starts inactive and has to be switched on elsewhere.
engine::GameObject* Npc(engine::Transform& root, const char* templateName, engine::Vector3 at) {
  engine::TemplateRef found = engine::TemplateRegistry::Get().Find(templateName);
  if (!found) return nullptr;
  engine::GameObject& go = found->Instantiate(engine::Vector3(0), engine::Quat::identity(), &root);
  // Set after parenting, so the place counts from the chunk's own origin wherever the chunk
  // stands.
  go.transform().set_localPosition(at);
  go.SetActive(false);
  return &go;
}

void BuildChunk(engine::GameObject& go, const KindInfo& info, engine::Color floor) {
  engine::Transform& root = go.transform();
  const float half = kTile * 0.5f;
  dungeon::DungeonChunk::Points points;
  // Centred at -0.1 and 0.2 thick, so the walking surface is exactly y = 0, the height the walls
  // and points are set from.
  Solid(root, "Floor", engine::PhysicsLayers::Default, engine::Vector3(0, -0.1f, 0), engine::Vector3(kTile, 0.2f, kTile), floor);
  // Each wall's middle is drawn in by half its thickness, so its outer face lies flush with the
  // tile's border and does not reach into a neighbouring tile.
  Edge(root, "WallNorth", engine::Vector3(0, 0, half - kWall * 0.5f), true, info.n);
  Edge(root, "WallSouth", engine::Vector3(0, 0, -half + kWall * 0.5f), true, info.s);
  Edge(root, "WallEast", engine::Vector3(half - kWall * 0.5f, 0, 0), false, info.e);
  Edge(root, "WallWest", engine::Vector3(-half + kWall * 0.5f, 0, 0), false, info.w);
  // Tufts at the corners, set askew: the chunk's start stands them up.
  for (const engine::Vector3& at : {engine::Vector3(-40, 0.3f, 40), engine::Vector3(40, 0.3f, -40), engine::Vector3(-40, 0.3f, -40)}) {
    engine::GameObject& tuft = Point(root, "Grass", at);
    tuft.transform().set_localRotation(engine::Quat::Euler(0, 35, 0));
    tuft.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.2f, 0.6f, 0.3f), kGrassColor);
    points.grass.push_back(&tuft);
  }
  switch (info.kind) {
    case Kind::Side:
      points.playerSpawnPoint = &Point(root, "PlayerSpawnPoint", engine::Vector3(0, 0, -20));
      points.playerSpawnPoint->SetActive(false);
      points.girl = Npc(root, dungeon::NpcTemplates::kGirl, engine::Vector3(8, 0, -12));
      points.jinn = Npc(root, dungeon::LevelJinns::kJinnTemplate, engine::Vector3(0, 0, 5));
      break;
    case Kind::Boss:
      points.bossSpawner = &Point(root, "BossSpawner", engine::Vector3(0, 0, 0));
      // Found by the name given to the slab above; the two strings must stay the same, or the boss
      // chunk gets a null floor.
      points.bossFloor = root.Find("Floor") ? &root.Find("Floor")->gameObject() : nullptr;
      break;
    // The ordinary fight chunks, N to NSWE, share one set of positions whatever sides are open.
    default:
      points.constSpawners.push_back(&Point(root, "Spawner0", engine::Vector3(-22, 0, 18)));
      points.constSpawners.push_back(&Point(root, "Spawner1", engine::Vector3(22, 0, -18)));
      points.chestOrePoint = &Point(root, "ChestOrePoint", engine::Vector3(34, 0, 34));
      points.powerupPoint = &Point(root, "PowerupPoint", engine::Vector3(-34, 0, -30));
      AddRubbleHeap(root, engine::Vector3(-30, 0, 36));
      break;
  }
  go.AddComponent<dungeon::DungeonChunk>().Setup(points);
}
}  // namespace

// Joins the parts with a capital on the type: "cave" and "NE" give "ChunkCaveNE", and an empty
// type with "NE" gives "ChunkXNE". The capital comes from ASCII arithmetic, so the type must start
// with a lower-case letter a to z.
std::string ChunkTemplateName(std::string_view type, std::string_view kind) {
  std::string name = "Chunk";
  name += static_cast<char>(type.empty() ? 'X' : type[0] - 'a' + 'A');
  // An empty type must start at 0, since substr throws when the start lies past the end.
  name += type.substr(type.empty() ? 0 : 1);
  name += kind;
  return name;
}

void RegisterChunkTemplates() {
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(kChunkRubble)) templates.Register(kChunkRubble, &BuildRubbleStone);
  for (int t = 0; t < dungeon::kDungeonTypeCount; ++t) {
    const std::string_view type = dungeon::DungeonTypeName(static_cast<dungeon::DungeonType>(t));
    // Picked by the enum's number, so kFloors must keep the order of DungeonType.
    const engine::Color floor = kFloors[static_cast<std::size_t>(t)];
    for (const KindInfo& info : kKinds) {
      const std::string name = ChunkTemplateName(type, info.name);
      // A name already present keeps its builder, so a repeated call changes nothing.
      if (templates.Find(name)) continue;
      // Captured by value because the builder outlives this loop, where floor is a local.
      templates.Register(name, [info, floor](engine::GameObject& go) { BuildChunk(go, info, floor); });
    }
  }
}

}  // namespace scenes
