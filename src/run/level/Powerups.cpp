/*
 * Fills each newly created dungeon with power-ups and keeps the in-run save in step with what
 * still lies there. The creation event clears the last set, loads points and templates from the
 * level definition, then either restores the saved set or draws a new one. Both ways go through
 * Spawn, which records each power-up in powerups_; a pickup takes it out again and rewrites the
 * save. Saved placements are plain indices, so the points and templates must be set before
 * anything is placed or restored.
 */
#include "src/run/level/Powerups.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/LevelInteractObjects.h"
#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/effects/fx/Powerup.h"
#include "src/run/LevelProgressSave.h"

namespace run {

namespace {
// Keeps the power-ups' draws apart from the level build's and the ores', all on the same seed.
constexpr std::uint32_t kPowerupPlacementSalt = 0x70e3a9d1u;
}  // namespace

// Draws without replacement from two lists of indices. With min and max at 3, five points and two
// templates, the loop stops after two placements because the templates have run out.
std::vector<Powerups::Placement> Powerups::Draw(engine::Rng& random) const {
  std::vector<Placement> drawn;
  const int count = random.Range(min, max + 1);
  std::vector<int> points(spawnPoints_.size());
  std::vector<int> prefabs(prefabs_.size());
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = static_cast<int>(i);
  for (std::size_t i = 0; i < prefabs.size(); ++i) prefabs[i] = static_cast<int>(i);
  for (int i = 0; i < count && !points.empty() && !prefabs.empty(); ++i) {
    // This is a position in the shrinking list, not a spawn point index. From {0, 1, 2, 3} a draw
    // of 1 gives point 1 and leaves {0, 2, 3}, where another 1 gives point 2. The order of the two
    // draws matters: swapping them would change the set a given seed produces.
    const int point = random.Range(0, static_cast<int>(points.size()));
    const int prefab = random.Range(0, static_cast<int>(prefabs.size()));
    drawn.emplace_back(points[static_cast<std::size_t>(point)], prefabs[static_cast<std::size_t>(prefab)]);
    points.erase(points.begin() + point);
    prefabs.erase(prefabs.begin() + prefab);
  }
  return drawn;
}

void Powerups::Awake() {
  subs_.Add<effects::OnPowerupPickupEvent>(this, &Powerups::OnPowerupPickup);
  subs_.Add<dungeon::DungeonCreateEvent>(this, &Powerups::OnDungeonCreated);
}

void Powerups::OnDestroy() { subs_.Clear(); }

void Powerups::OnDungeonCreated(dungeon::DungeonCreateEventArgs* const& args) {
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // A level is found only through a director, so past this check director is not null, which the
  // seed below relies on.
  if (!args || !args->dungeonGridModel || !level) return;
  Clear();
  std::vector<SpawnPoint> points;
  for (const auto& point : dungeon::LevelInteractObjects::ResolvePoints(level->powerupPoints, *args->dungeonGridModel)) {
    points.push_back({point.position, point.rotation});
  }
  SetSpawnPoints(std::move(points));
  SetPrefabs(level->powerups);
  // Only the level a run broke off in comes back; the run's way into a level forgets the last
  // one's set, and later levels of one scene draw their own.
  const bool resume = !builtOnce_ && LevelProgressSave::IsSaveExists() && LevelProgressSave::HasPowerups();
  // Set only after resume has been worked out; set earlier, it would keep a broken-off level from
  // ever being restored.
  builtOnce_ = true;
  if (resume) {
    Restore();
  } else {
    PlaceNew(static_cast<std::uint32_t>(director->levelSeed()));
  }
}

void Powerups::Clear() {
  for (const engine::Ref<effects::Powerup>& powerup : powerups_) {
    if (effects::Powerup* lying = powerup.get()) core::PoolsManager::DespawnOrDestroy(lying->gameObject());
  }
  powerups_.clear();
}

void Powerups::Spawn(int point, int prefab, engine::Quaternion rotation) {
  const std::string& name = prefabs_[static_cast<std::size_t>(prefab)];
  engine::GameObject* go = core::PoolsManager::Inst(name, spawnPoints_[static_cast<std::size_t>(point)].position, rotation);
  effects::Powerup* powerup = go ? go->GetComponent<effects::Powerup>() : nullptr;
  // An object without the component is taken down again and not recorded, so it never reaches the
  // save.
  if (!powerup) {
    engine::Log::Error("Powerups: template \"" + name + "\" makes no power-up");
    if (go) core::PoolsManager::DespawnOrDestroy(*go);
    return;
  }
  // Save reads these two indices back from the power-up, and Restore uses them to find the same
  // point and template again.
  powerup->SetPointNumber(point);
  powerup->SetPowerupNumber(prefab);
  powerups_.emplace_back(powerup);
}

void Powerups::PlaceNew(std::uint32_t levelSeed) {
  engine::Rng random(levelSeed ^ kPowerupPlacementSalt);
  for (const auto& [point, prefab] : Draw(random)) Spawn(point, prefab, engine::Quaternion(1, 0, 0, 0));
  Save();
}

// Writes nothing itself, so skipped entries stay in the save until the next pickup rewrites it.
void Powerups::Restore() {
  const int points = static_cast<int>(spawnPoints_.size());
  const int prefabs = static_cast<int>(prefabs_.size());
  for (const auto& [point, prefab] : LevelProgressSave::LoadPowerups()) {
    // Of two saved entries on one point the first wins: after (2, 0), an entry (2, 1) is skipped.
    const bool pointTaken = std::any_of(powerups_.begin(), powerups_.end(), [point = point](const auto& lying) {
      return lying && lying->GetPointNumber() == point;
    });
    if (point < 0 || point >= points || prefab < 0 || prefab >= prefabs || pointTaken) {
      engine::Log::Error("Powerups: saved power-up " + std::to_string(prefab) + " at point " + std::to_string(point) +
                         " that the level lacks; skipped");
      continue;
    }
    Spawn(point, prefab, spawnPoints_[static_cast<std::size_t>(point)].rotation);
  }
}

void Powerups::OnPowerupPickup(effects::OnPowerupPickupEventArgs* const& args) {
  if (!args || !args->powerup) return;
  // A power-up that is not in this list leaves both the list and the save untouched.
  const auto it = std::find(powerups_.begin(), powerups_.end(), args->powerup);
  if (it == powerups_.end()) return;
  powerups_.erase(it);
  Save();
}

// Rewrites the whole set rather than one entry; taking the last power-up saves an empty list.
void Powerups::Save() const {
  std::vector<Placement> lying;
  for (const engine::Ref<effects::Powerup>& powerup : powerups_) {
    if (const effects::Powerup* still = powerup.get()) lying.emplace_back(still->GetPointNumber(), still->GetPowerupNumber());
  }
  LevelProgressSave::SavePowerup(lying);
}

}  // namespace run
