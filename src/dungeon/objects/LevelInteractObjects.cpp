/*
 * Places ores and chests on a level's interact points whenever a dungeon has been built, and keeps
 * the saved layout in step as they are collected. OnDungeonCreated turns the points into world
 * positions, then SpawnNew draws a layout from the level seed or SpawnLoaded repeats the saved
 * one. A point's index ties everything together: it keys orePoints_, fills the two chest lists,
 * goes into the save and comes back in the collect events. So the spawn points must be set before
 * anything spawns, and one point holds one object at most.
 */
#include "src/dungeon/objects/LevelInteractObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/InteractPoint.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/ChestLevel.h"
#include "src/dungeon/ores/GoldOre.h"
#include "src/dungeon/ores/GoldOreEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/chests/LevelChestEvents.h"

namespace dungeon {

namespace {
// Keeps the placement's draws apart from the level build's own, which start from the bare seed.
constexpr std::uint32_t kInteractPlacementSalt = 0x0e5c4e57u;
// Points stay this far inside their room's walls.
constexpr float kInteractWallMargin = 2.0f;
}  // namespace

// One draw is cut by two thresholds on the same scale, so middleOreChance includes the big share.
// With thresholds of 0.2 and 0.5, a draw of 0.1 is big, 0.4 middle and 0.7 small, which leaves
// middle a share of 0.3.
LevelInteractObjects::OreSize LevelInteractObjects::ChooseSize(float draw) const {
  if (draw <= bigOreChance) return OreSize::big;
  if (draw <= middleOreChance) return OreSize::middle;
  return OreSize::small;
}

// The order of draws is part of the result: gold count, resource count, a point and a size for
// each ore, then the chest. Adding, dropping or moving a draw changes the layout a seed gives.
LevelInteractObjects::Layout LevelInteractObjects::DrawLayout(engine::Rng& random, int pointCount) const {
  Layout layout;
  const int gold = random.Range(minGoldOres, maxGoldOres);
  const int resources = random.Range(minItemResourceOres, maxItemResourceOres);
  std::vector<int> candidates;
  for (int i = 0; i < pointCount; ++i) candidates.push_back(i);
  const auto place = [&](int times, bool isGold) {
    // Ores stop when the points run out. With 5 points, 4 gold and 3 resources, gold takes 4,
    // resources take 1 and no point is left for a chest.
    for (int i = 0; i < times && !candidates.empty(); ++i) {
      const int pick = random.Range(0, static_cast<int>(candidates.size()));
      const int point = candidates[static_cast<std::size_t>(pick)];
      // A used point leaves the list, so no two objects share one.
      candidates.erase(candidates.begin() + pick);
      layout.ores.push_back({point, ChooseSize(random.value()), isGold});
    }
  };
  place(gold, true);
  place(resources, false);
  // The chance is drawn before the list is tested, so this draw is spent even when no point is
  // free.
  if (random.value() > kChestChance || candidates.empty()) return layout;
  layout.chestPoint = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
  return layout;
}

std::vector<LevelInteractObjects::SpawnPoint> LevelInteractObjects::ResolvePoints(
    const std::vector<core::InteractPoint>& points, const engine::grid::GridDungeonModel& model) {
  // These point into the model's own cells and are used only during this call.
  std::vector<const engine::grid::Cell*> rooms;
  for (const engine::grid::Cell& cell : model.cells()) {
    if (cell.cellType == engine::grid::CellType::Room) rooms.push_back(&cell);
  }
  std::vector<SpawnPoint> resolved;
  if (rooms.empty()) return resolved;
  for (const core::InteractPoint& point : points) {
    // The remainder folds any room number onto a room that exists: room 7 in a level of 3 rooms
    // becomes room 1.
    const engine::grid::Cell& room = *rooms[static_cast<std::size_t>(point.room) % rooms.size()];
    const engine::Vector3 center = model.WorldCenter(room);
    // Half the room's width in world units, less the margin: 10 grid cells of 4 units give 20 - 2
    // = 18. A room narrower than twice the margin gives 0, which puts the point on the centre line
    // and keeps the bounds of the clamp below in order.
    const float halfX = std::max(0.0f, room.bounds.width() * model.gridCellSize().x * 0.5f - kInteractWallMargin);
    const float halfZ = std::max(0.0f, room.bounds.length() * model.gridCellSize().z * 0.5f - kInteractWallMargin);
    SpawnPoint spawn;
    // The point's x and z are offsets from the room's centre, so with a halfX of 18 an x of 25
    // ends at 18.
    spawn.position = center + engine::Vector3(std::clamp(point.x, -halfX, halfX), 0.0f, std::clamp(point.z, -halfZ, halfZ));
    spawn.rotation = engine::Quat::Euler(0, point.turn, 0);
    resolved.push_back(spawn);
  }
  // One entry per input point in the same order, so an index means the same point in the
  // definition, the layout and the save.
  return resolved;
}

bool LevelInteractObjects::IsFirstChestOpened() { return backend::NetworkPrefs::GetInt(kFirstLevelChestKey) == 1; }

void LevelInteractObjects::SetFirstChestOpened() { backend::NetworkPrefs::SetInt(kFirstLevelChestKey, 1); }

void LevelInteractObjects::Awake() {
  subs_.Add<OnGoldOreCollectEvent>(this, &LevelInteractObjects::OnGoldOreCollected);
  subs_.Add<shop::OnLevelChestCollectEvent>(this, &LevelInteractObjects::OnLevelChestCollected);
  subs_.Add<DungeonCreateEvent>(this, &LevelInteractObjects::OnDungeonCreated);
}

void LevelInteractObjects::OnDestroy() { subs_.Clear(); }

void LevelInteractObjects::OnDungeonCreated(DungeonCreateEventArgs* const& args) {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // Everything needed is checked before Clear, so an event that can't be used leaves the present
  // objects standing.
  if (!args || !args->dungeonGridModel || !level) return;
  // The old objects must go first, as their indexes refer to the points about to be replaced.
  Clear();
  SetSpawnPoints(ResolvePoints(level->interactPoints, *args->dungeonGridModel));
  // A resumed run repeats the saved layout of the level it broke off in; the run's way into a level
  // forgets the last one's, and later levels of one scene draw their own.
  const bool resume = !builtOnce_ && run::LevelProgressSave::IsSaveExists() &&
                      (!run::LevelProgressSave::LoadGoldOres().empty() || !run::LevelProgressSave::LoadLevelChests().empty());
  // Set only after resume has been worked out from it; from the second build on, resume is false.
  builtOnce_ = true;
  if (resume) {
    SpawnLoaded();
  } else {
    SpawnNew(static_cast<std::uint32_t>(director->levelSeed()));
  }
}

void LevelInteractObjects::Clear() {
  for (const engine::Ref<engine::GameObject>& object : placed_) {
    // Collected or destroyed objects leave an empty ref here and are skipped.
    if (engine::GameObject* go = object.get()) core::PoolsManager::DespawnOrDestroy(*go);
  }
  placed_.clear();
  orePoints_.clear();
  chestsPoints_.clear();
  openChests_.clear();
}

GoldOre* LevelInteractObjects::SpawnOre(const std::string& templ, int point, OreSize size) {
  const SpawnPoint& at = spawnPoints_[static_cast<std::size_t>(point)];
  engine::GameObject* go = core::PoolsManager::Inst(templ, at.position, engine::Quaternion(1, 0, 0, 0));
  GoldOre* ore = go ? go->GetComponent<GoldOre>() : nullptr;
  // An object without the component is given back at once, since nothing would track it; the point
  // then stays free and is not saved.
  if (!ore) {
    engine::Log::Error("LevelInteractObjects: template \"" + templ + "\" makes no ore");
    if (go) core::PoolsManager::DespawnOrDestroy(*go);
    return nullptr;
  }
  placed_.emplace_back(go);
  // The number must be the index in spawnPoints_, because the collect event is matched against it.
  ore->SetPointNumber(point);
  switch (size) {
    case OreSize::big: ore->SetBigOre(); break;
    case OreSize::middle: ore->SetMiddleOre(); break;
    case OreSize::small: ore->SetSmallOre(); break;
  }
  orePoints_[point] = ore;
  return ore;
}

void LevelInteractObjects::SpawnChest(int point, bool opened) {
  const SpawnPoint& at = spawnPoints_[static_cast<std::size_t>(point)];
  // A chest takes the point's turn as well as its position, while ores take the position only.
  engine::GameObject* go = core::PoolsManager::Inst(chestTemplate, at.position, at.rotation);
  ChestLevel* chest = go ? go->GetComponent<ChestLevel>() : nullptr;
  if (!chest) {
    engine::Log::Error("LevelInteractObjects: template \"" + chestTemplate + "\" makes no level chest");
    if (go) core::PoolsManager::DespawnOrDestroy(*go);
    return;
  }
  placed_.emplace_back(go);
  chest->SetPointNumber(point);
  // Opened chests are tracked too, so the next save still lists them and a resumed level shows
  // them open.
  if (opened) {
    chest->SetAsOpened();
    openChests_.push_back(point);
  } else {
    chestsPoints_.push_back(point);
  }
}

void LevelInteractObjects::SpawnNew(std::uint32_t levelSeed) {
  // The generator depends on the level seed alone, so the same seed, points and settings give the
  // same layout.
  engine::Rng random(levelSeed ^ kInteractPlacementSalt);
  const Layout layout = DrawLayout(random, static_cast<int>(spawnPoints_.size()));
  for (const PlannedOre& ore : layout.ores) SpawnOre(ore.gold ? oreTemplate : itemResourceOreTemplate, ore.point, ore.size);
  // Saved once all ores stand, because SaveOres reads orePoints_. It runs even with no ores, which
  // replaces an older list with an empty one.
  SaveOres();
  engine::Log::Info("Level interactables: " + std::to_string(orePoints_.size()) + " ores on " +
                    std::to_string(spawnPoints_.size()) + " points, chest at " + std::to_string(layout.chestPoint));
  // A negative chestPoint means no chest was drawn, and the chest list is then not written.
  if (layout.chestPoint < 0) return;
  SpawnChest(layout.chestPoint, false);
  SaveChests();
}

void LevelInteractObjects::SpawnLoaded() {
  const int points = static_cast<int>(spawnPoints_.size());
  for (const run::SavedGoldOre& saved : run::LevelProgressSave::LoadGoldOres()) {
    // The range is checked before the point is used as an index: with 6 points, 0 to 5 pass. A
    // second ore on the same point is refused, as it would replace the first in orePoints_.
    if (saved.point < 0 || saved.point >= points || orePoints_.contains(saved.point)) {
      engine::Log::Error("GoldOres: saved ore at point " + std::to_string(saved.point) + " that the level lacks or holds; skipped");
      continue;
    }
    // Checked before the cast to OreSize, since the switch in SpawnOre handles three sizes.
    if (saved.value < 0 || saved.value > 2) {
      engine::Log::Error("GoldOres: saved ore size " + std::to_string(saved.value) + " is not 0-2; skipped");
      continue;
    }
    SpawnOre(saved.isGoldOre ? oreTemplate : itemResourceOreTemplate, saved.point, static_cast<OreSize>(saved.value));
  }
  for (const run::SavedLevelChest& saved : run::LevelProgressSave::LoadLevelChests()) {
    // Chests come after the ores, so a point counts as taken when it holds an ore or a chest
    // restored earlier in this loop.
    const bool taken = orePoints_.contains(saved.point) ||
                       std::find(chestsPoints_.begin(), chestsPoints_.end(), saved.point) != chestsPoints_.end() ||
                       std::find(openChests_.begin(), openChests_.end(), saved.point) != openChests_.end();
    if (saved.point < 0 || saved.point >= points || taken) {
      engine::Log::Error("LevelChests: saved chest at point " + std::to_string(saved.point) + " that the level lacks or holds; skipped");
      continue;
    }
    SpawnChest(saved.point, saved.opened);
  }
}

void LevelInteractObjects::OnGoldOreCollected(const std::int32_t& point) {
  // An unknown point, or the same ore reported twice, erases nothing and leaves the save alone.
  if (orePoints_.erase(point) == 0) return;
  SaveOres();
}

void LevelInteractObjects::OnLevelChestCollected(const int& point) {
  // A negative point belongs to no chest placed here, so the lists are left alone, but the
  // collection still counts towards the first-chest flag below.
  if (point >= 0) {
    const auto closed = std::find(chestsPoints_.begin(), chestsPoints_.end(), point);
    if (closed != chestsPoints_.end()) {
      // The point moves from closed to open, so a repeated event finds nothing and doesn't save
      // again.
      chestsPoints_.erase(closed);
      openChests_.push_back(point);
      SaveChests();
    }
  }
  if (!IsFirstChestOpened()) SetFirstChestOpened();
}

void LevelInteractObjects::SaveOres() const {
  std::vector<run::SavedGoldOre> ores;
  for (const auto& [point, ore] : orePoints_) {
    const GoldOre* placed = ore.get();
    // An ore that went without a collect event has an empty ref and drops out at the next save.
    if (!placed) continue;
    ores.push_back({point, placed->GetOreValue(), placed->isGoldOre()});
  }
  run::LevelProgressSave::SaveGoldOres(ores);
}

void LevelInteractObjects::SaveChests() const {
  // Both lists go into one save, and the flag tells SpawnLoaded which chests to restore as opened.
  std::vector<run::SavedLevelChest> chests;
  for (int point : chestsPoints_) chests.push_back({point, false});
  for (int point : openChests_) chests.push_back({point, true});
  run::LevelProgressSave::SaveLevelChests(chests);
}

}  // namespace dungeon
