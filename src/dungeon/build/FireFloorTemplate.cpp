/*
 * Builds a square field of burning floor tiles: column objects, trigger cells under them, and two
 * looping effects in each cell, one for the warning and one for the fire. The cells are handed to
 * their column and the columns to a FireFloor component. The builder is registered as a template
 * under the caller's name.
 */
#include "src/dungeon/build/FireFloorTemplate.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/dungeon/objects/FireFloorCell.h"
#include "src/dungeon/objects/FireFloorColumn.h"

namespace dungeon {

namespace {
constexpr float kCellSize = 1.25f;
constexpr engine::Color kWarning{0.95f, 0.55f, 0.10f};
constexpr engine::Color kBurning{0.90f, 0.15f, 0.05f};

// The drawn box is 1.15 units wide on a tile of 1.25, which leaves a gap between neighbours. The
// emitter loops but doesn't start by itself.
engine::ParticleSystem& CellFx(engine::Transform& cell, const char* name, engine::Color color, float lift, float emission) {
  engine::GameObject& fx = engine::GameObject::Create(name, &cell);
  fx.set_layer(engine::PhysicsLayers::Fx);
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(kCellSize * 0.92f, 0.02f, kCellSize * 0.92f),
                                           color, engine::Vector3(0, lift, 0));
  auto& particles = fx.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(color);
  particles.set_loop(true);
  particles.set_startLifetime(0.6f);
  particles.set_emissionRate(emission);
  particles.set_playOnAwake(false);
  return particles;
}
}  // namespace

void BuildFireFloor(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  std::vector<FireFloorColumn*> columns;
  columns.reserve(FireFloor::kSize);
  for (int i = 0; i < FireFloor::kSize; ++i) {
    engine::GameObject& columnObject = engine::GameObject::Create("Column" + std::to_string(i), &go.transform());
    columnObject.set_layer(engine::PhysicsLayers::Triggers);
    auto& column = columnObject.AddComponent<FireFloorColumn>();
    column.cells.reserve(FireFloor::kSize);
    for (int j = 0; j < FireFloor::kSize; ++j) {
      engine::GameObject& cellObject = engine::GameObject::Create("Cell" + std::to_string(j), &columnObject.transform());
      cellObject.set_layer(engine::PhysicsLayers::Triggers);
      // Centres the field on the object: with 16 tiles, index 0 lies at -9.375 and index 15 at
      // 9.375. The 7.5 is half of 16 - 1 and must change together with FireFloor::kSize.
      cellObject.transform().set_localPosition(engine::Vector3((static_cast<float>(i) - 7.5f) * kCellSize, 0.0f,
                                                               (static_cast<float>(j) - 7.5f) * kCellSize));
      auto& box = cellObject.AddComponent<engine::BoxCollider>();
      box.set_size(engine::Vector3(kCellSize, 2.0f, kCellSize));
      // Raised by half its height, so the trigger stands on the floor instead of reaching below
      // it.
      box.set_center(engine::Vector3(0, 1.0f, 0));
      box.set_isTrigger(true);
      engine::ParticleSystem& prepare = CellFx(cellObject.transform(), "PrepareFx", kWarning, 0.02f, 6);
      engine::ParticleSystem& fire = CellFx(cellObject.transform(), "MainFx", kBurning, 0.04f, 20);
      auto& cell = cellObject.AddComponent<FireFloorCell>();
      cell.SetFx(prepare, fire);
      column.cells.emplace_back(&cell);
    }
    columns.push_back(&column);
  }
  // Added last, when the columns and their cells are complete.
  go.AddComponent<FireFloor>().SetColumns(columns);
}

void RegisterFireFloorTemplate(const std::string& name) {
  // The first registration of a name wins; a later one changes nothing.
  if (name.empty() || engine::TemplateRegistry::Get().Find(name)) return;
  engine::TemplateRegistry::Get().Register(name, BuildFireFloor);
}

}  // namespace dungeon
