/*
 * Builds a dungeon in one pass: layout, then dressed cells, geometry and optional decoration under
 * a single root object, and finally the listeners. Destroying that root removes the lot, which is
 * how a rebuild clears the previous dungeon. The random theme pick draws from the builder's
 * generator, so Build checks that the builder exists before anything else.
 */
#include "engine/grid/Dungeon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/grid/DungeonEventListener.h"
#include "engine/grid/DungeonGeometry.h"
#include "engine/grid/FreeSpaceDecorator.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/ThemeOverrideVolume.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::grid {
namespace {

// Returns a separate list, so a listener that adds or removes components doesn't disturb the loop
// that calls it.
std::vector<DungeonEventListener*> EnabledListeners(const GameObject& go) {
  std::vector<DungeonEventListener*> listeners;
  go.GetComponents(listeners);
  std::erase_if(listeners, [](const DungeonEventListener* l) { return !l->enabled(); });
  return listeners;
}

}  // namespace

void Dungeon::Build() {
  auto* config = GetComponent<GridDungeonConfig>();
  auto* builder = GetComponent<GridDungeonBuilder>();
  if (!config || !builder) {
    Log::Error("Dungeon " + name() + ": needs a GridDungeonConfig and a GridDungeonBuilder on its object");
    return;
  }
  // Comes after the component check, so a failed Build leaves the old dungeon standing. Listeners
  // hear of the destruction before the new layout starts.
  if (model_ || itemsRoot_) DestroyDungeon();

  auto model = std::make_shared<const GridDungeonModel>(builder->BuildLayout(*config, *this));
  GameObject& root = GameObject::Create(name() + " Items");
  itemsRoot_ = &root;
  DressCells(*model, PickTheme(), root.transform());
  const DungeonGeometry geometry(*model);
  {
    // The braces end the batch as soon as the geometry is created, before the decorator runs.
    const PhysicsWorld::StaticBatch batch(PhysicsWorld::Get());
    geometry.CreateObjects(root.transform());
  }
  navMeshGeometry_ = geometry.navMesh();
  if (auto* decorator = GetComponent<FreeSpaceDecorator>(); decorator && decorator->enabled()) {
    decorator->Decorate(*model, root.transform());
  }
  model_ = model;
  // Runs last, when objects, navigation geometry and model_ are all in place. The local model
  // pointer keeps the layout alive even if a listener destroys the dungeon.
  for (DungeonEventListener* listener : EnabledListeners(gameObject())) listener->OnPostDungeonBuild(*this, *model);
}

void Dungeon::DestroyDungeon() {
  // The root may already be gone, in which case only the stored state is reset. Listeners are told
  // after that, even if nothing had been built.
  if (GameObject* root = itemsRoot_.get()) engine::Destroy(*root);
  itemsRoot_.reset();
  model_.reset();
  navMeshGeometry_ = NavMeshGeometry{};
  for (DungeonEventListener* listener : EnabledListeners(gameObject())) listener->OnDungeonDestroyed(*this);
}

// Weighted by themeChances: u * total falls in the first theme whose running sum exceeds it.
TemplateRef Dungeon::PickTheme() {
  if (themes_.empty()) return nullptr;
  DungeonRandom& random = GetComponent<GridDungeonBuilder>()->random();
  float total = 0.0f;
  // A chance list of another length is ignored: total stays 0 and the pick is unweighted. Past
  // that test the two lists match in size, so the loop below can index both.
  if (themeChances_.size() == themes_.size()) {
    for (const float chance : themeChances_) total += chance > 0.0f ? chance : 0.0f;
  }
  if (!(total > 0.0f)) return themes_[static_cast<std::size_t>(random.Range(0, static_cast<int>(themes_.size())))];
  const float target = random.NextFloat() * total;
  // u = 1 reaches the end of the sums: the last weighted theme takes it.
  std::size_t pick = 0;
  float sum = 0.0f;
  for (std::size_t i = 0; i < themes_.size(); ++i) {
    if (!(themeChances_[i] > 0.0f)) continue;
    // Chances 1, 0, 3 total 4: u = 0.5 gives target 2, the sum 1 is too small, the zero is
    // skipped, and the sum 4 picks index 2.
    pick = i;
    sum += themeChances_[i];
    if (target < sum) break;
  }
  return themes_[pick];
}

void Dungeon::DressCells(const GridDungeonModel& model, const TemplateRef& theme, Transform& root) const {
  std::vector<ThemeOverrideVolume*> overrides;
  for (ThemeOverrideVolume* volume : FindObjectsOfType<ThemeOverrideVolume>()) {
    // Volumes without a theme are dropped here, so an override can't blank out a cell.
    if (volume->dungeon() == this && volume->enabled() && volume->overrideTheme()) overrides.push_back(volume);
  }
  for (const Cell& cell : model.cells()) {
    if (cell.cellType == CellType::Unknown) continue;
    const Vector3 center = model.WorldCenter(cell);
    TemplateRef dress = theme;
    // Where volumes overlap, the first one found that contains the cell's centre wins.
    for (const ThemeOverrideVolume* volume : overrides) {
      if (volume->ContainsXZ(center)) {
        dress = volume->overrideTheme();
        break;
      }
    }
    // With no themes set and no override, the cell simply gets no dressing.
    if (dress) dress->Instantiate(center, Quaternion(1, 0, 0, 0), &root);
  }
}

}  // namespace engine::grid
