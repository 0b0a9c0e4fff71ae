/*
 * Chooses which spawn areas get an elite or a miniboss and hands each area its choice through the
 * room properties. SetEliteMobs and SetMinibosses draw on the master, write the keys of the chosen
 * areas and then a flag; on the master and the other clients alike, WaitAndSet polls for that flag
 * and applies what is stored. Areas that appear later are served by OnSpawnArea from the same
 * properties. Elites have to be drawn first, because the miniboss draw leaves out the areas they
 * took.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/data/MinibossList.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobType.h"
#include "src/mobs/UnfairRandom.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace dungeon {

namespace {
const engine::Value* Property(const std::string& key) {
  return realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), key);
}

void Write(const std::string& key, engine::Value value) {
  realtime::RealtimeClient::Get().SetRoomProperties({{engine::Value(key), std::move(value)}});
}


bool FirstWorlds() { return core::WorldsData::GetCurrentWorldNumber() <= 1; }

// The template at a stored index, or none (logged) for an index of the wrong type or outside the list.
const std::string* StoredTemplate(const std::string& key, const std::vector<std::string>& templates) {
  const engine::Value* value = Property(key);
  // An absent key is the normal case of an area that was not chosen, so it is not logged.
  if (!value) return nullptr;
  const auto* index = value->as<std::int32_t>();
  if (!index || *index < 0 || *index >= static_cast<std::int32_t>(templates.size())) {
    engine::Log::Error("Room: room property " + key + " is no index of the list; the area gets none");
    return nullptr;
  }
  return &templates[static_cast<std::size_t>(*index)];
}

// Elites and minibosses share this key, so an area can hold the features of only one of them.
std::vector<int> StoredFeatures(int number) {
  const engine::Value* value = Property(Room::elitFeatures + std::to_string(number));
  const auto* text = value ? value->as<std::string>() : nullptr;
  return text ? Room::GetNumsFromData(*text) : std::vector<int>{};
}
}  // namespace

std::vector<int> Room::GetNumsFromData(const std::string& data) {
  std::vector<int> nums;
  std::size_t from = 0;
  // "3:x:7" has parts at 0, 2 and 4 and gives 3 and 7; from then becomes 6, past the size of 5,
  // and the loop ends.
  while (from <= data.size()) {
    const std::size_t to = std::min(data.find(':', from), data.size());
    int value = 0;
    const auto [end, error] = std::from_chars(data.data() + from, data.data() + to, value);
    // The whole part has to parse: "4a" stops early and is dropped, as are an empty part and a
    // number too big for int.
    if (error == std::errc() && end == data.data() + to && to > from) nums.push_back(value);
    from = to + 1;
  }
  return nums;
}

std::string Room::GetStringData(const std::vector<int>& nums) {
  std::string data;
  for (std::size_t i = 0; i < nums.size(); ++i) data += (i ? ":" : "") + std::to_string(nums[i]);
  return data;
}

// The numbers the level's constant areas take, in their order. The tournament's level makes no
// rooms and so no areas: its mobs come in the tournament's own waves.
std::vector<int> Room::AreaNumbers() const {
  std::vector<int> numbers;
  if (!chunkElites_ && LevelBuildDirector::IsTournament()) return numbers;
  const int count = chunkElites_ ? chunkAreas_ : AddEnymiesSpawnPoints::kSpawnAreas;
  // Numbers start at 1, so number n sits at position n - 1 until a draw removes entries.
  for (int n = 1; n <= count; ++n) numbers.push_back(n);
  return numbers;
}

const core::EliteMobsList& Room::EliteList() const { return chunkElites_ ? *chunkElites_ : core::EliteMobsList::Get(); }

void Room::SetChunkElites(core::EliteMobsList list, int areaCount) {
  chunkElites_ = std::move(list);
  chunkAreas_ = areaCount;
}

void Room::SetUpSpawners() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::expedition || mode == run::GameModeType::trials) return;
  if (!backend::TutorialManager::IsPassed()) return;
  SetEliteMobs();
  if (core::WorldsData::GetWorldNumber() >= 1 && mode == run::GameModeType::hard) SetMinibosses();
}

void Room::OnSpawnArea(mobs::MobSpawnerArea* const& area) {
  if (!area) return;
  constSpawners_.emplace_back(area);
  // Before the flags are stored both calls do nothing, and the area, now in constSpawners_, is
  // reached by ApplyAll when the wait ends.
  ApplyElite(*area);
  ApplyMiniboss(*area);
}

// True means the choice is known, even when this area got no elite.
bool Room::ApplyElite(mobs::MobSpawnerArea& area) const {
  if (!Property(isEliteKey)) return false;
  const core::EliteMobsList& list = EliteList();
  const std::string n = std::to_string(area.number());
  if (const std::string* elite = StoredTemplate(elitMobSpawner + n, list.mobs)) {
    area.SetEliteMob(*elite, list.cd, StoredFeatures(area.number()));
  }
  return true;
}

bool Room::ApplyMiniboss(mobs::MobSpawnerArea& area) const {
  if (!Property(isMinibossKey)) return false;
  const core::MinibossList& list = core::MinibossList::Get();
  const std::string n = std::to_string(area.number());
  if (const std::string* miniboss = StoredTemplate(minibossSpawner + n, list.mobs)) {
    area.SetMiniboss(*miniboss, list.cd, StoredFeatures(area.number()));
  }
  return true;
}

void Room::ApplyAll(bool elites) const {
  for (const engine::Ref<mobs::MobSpawnerArea>& area : constSpawners_) {
    if (area) elites ? ApplyElite(*area) : ApplyMiniboss(*area);
  }
}

engine::Routine Room::WaitAndSet(bool elites) {
  while (!Property(elites ? isEliteKey : isMinibossKey)) co_await engine::WaitForSeconds{0.25f};
  ApplyAll(elites);
}

void Room::SetEliteMobs() {
  // A stored flag means the draw is done, as on a later level in this run room, so the choice is
  // reapplied and not redrawn.
  if (Property(isEliteKey)) {
    ApplyAll(true);
    return;
  }
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    const core::EliteMobsList& list = EliteList();
    const run::GameModeType mode = run::GameModeController::gameMode();
    const bool hard = mode == run::GameModeType::hard;
    // Range leaves out its upper bound for ints, hence the + 1: counts 1 to 3 need Range(1, 4).
    const int count = hard ? engine::Random::Range(list.hmMinCount, list.hmMaxCount + 1)
                           : engine::Random::Range(list.minCount, list.maxCount + 1);
    // The first worlds keep their first areas, met first, free of elites; the chunk levels of the
    // expedition and the trials place theirs from the first.
    const bool chunkMode = mode == run::GameModeType::expedition || mode == run::GameModeType::trials;
    // A first of 3 skips positions 0 to 2, the areas numbered 1 to 3.
    const int first = FirstWorlds() && !chunkMode ? 3 : 0;
    std::vector<int> choosable = AreaNumbers();
    // The draw ends early when the areas run out: with 5 areas and first at 3, at most two elites
    // fit.
    for (int i = 0; i < count && first < static_cast<int>(choosable.size()) && !list.mobs.empty(); ++i) {
      const auto position = static_cast<std::size_t>(engine::Random::Range(first, static_cast<int>(choosable.size())));
      const int n = choosable[position];
      // Taking the number out keeps an area from being drawn twice; positions below first stay
      // put, as the draw does not reach them.
      choosable.erase(choosable.begin() + static_cast<std::ptrdiff_t>(position));
      // SetUpSpawners can call SetMinibosses right afterwards, when the property writes may not be
      // readable yet; this list covers that gap.
      eliteNumbers_.push_back(n);
      const std::int32_t index = engine::Random::Range(0, static_cast<int>(list.mobs.size()));
      Write(elitMobSpawner + std::to_string(n), index);
      Write(elitFeatures + std::to_string(n),
            GetStringData(mobs::FeaturesController::GetRandomFeatures(mobs::MobType::elite)));
    }
    // Written after the area keys, since readers take it to mean the choice is complete, and
    // written even if nothing was drawn, so that waiting clients go on.
    Write(isEliteKey, true);
  }
  // The master's own writes come back a little later, like the others' copies.
  if (waitElite_) StopCoroutine(waitElite_);
  waitElite_ = StartCoroutine(WaitAndSet(true));
}

void Room::SetMinibosses() {
  if (Property(isMinibossKey)) {
    ApplyAll(false);
    return;
  }
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    const core::MinibossList& list = core::MinibossList::Get();
    if (mobs::UnfairRandom::Rand(list.spawnChance, "MinibossChance") && !list.mobs.empty()) {
      std::vector<int> candidates;
      for (const int n : AreaNumbers()) {
        // The properties show elites already stored in the run room, the list those this master
        // has just drawn.
        const bool hasElite = Property(elitMobSpawner + std::to_string(n)) != nullptr ||
                              std::find(eliteNumbers_.begin(), eliteNumbers_.end(), n) != eliteNumbers_.end();
        if (!hasElite && n >= (FirstWorlds() ? 3 : 0)) candidates.push_back(n);
      }
      if (!candidates.empty()) {
        const int n = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        Write(minibossSpawner + std::to_string(n), engine::Random::Range(0, static_cast<int>(list.mobs.size())));
        Write(elitFeatures + std::to_string(n),
              GetStringData(mobs::FeaturesController::GetRandomFeatures(mobs::MobType::miniboss)));
      }
    }
    // Set after a failed roll as well, which ends the wait on the clients and keeps a later level
    // from rolling again.
    Write(isMinibossKey, true);
  }
  if (waitMiniboss_) StopCoroutine(waitMiniboss_);
  waitMiniboss_ = StartCoroutine(WaitAndSet(false));
}

}  // namespace dungeon
