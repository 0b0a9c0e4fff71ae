/*
 * Chooses feature numbers for a mob, attaches the matching components and drives them in combat.
 * OnPhotonInstantiate resets the mob and starts Attaching, which waits and then takes the numbers
 * from the boss list or from the spawn area. Update works only once isActive_ is set, and hands
 * activeFeature_ from one feature to the next. Death, despawn and destruction all go through
 * DeleteFeatures, which also ends an attachment still under way.
 */
#include "src/mobs/FeaturesController.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/FeaturesMap.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobFeature.h"
#include "src/mobs/MobFeatureApplier.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/player/health/MobHealth.h"
#include "src/progression/WorldsData.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/run/GameModeController.h"

namespace mobs {

namespace {
// The map, or nullptr (logged) when its file is unreadable: no mob gets features then.
const core::FeaturesMap* Map() {
  try {
    return &core::FeaturesMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Elite features not read; elites fight without them: ") + error.what());
    return nullptr;
  }
}

int CountFor(const std::vector<int>& counts, int world) {
  // A world beyond the table gives no features: with three counts, worlds 0 to 2 are covered and
  // world 3 yields 0.
  if (world < 0 || world >= static_cast<int>(counts.size())) return 0;
  return counts[static_cast<std::size_t>(world)];
}

// The numbers the map offers in this mode.
std::vector<int> Candidates(const core::FeaturesMap& map) {
  const bool survival = run::GameModeController::gameMode() == run::GameModeType::survival;
  std::vector<int> numbers;
  for (const core::MobFeatureData* data : survival ? map.featuesSurvivalMode : map.featues) {
    if (data) numbers.push_back(data->number);
  }
  return numbers;
}
}  // namespace

void FeaturesController::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &FeaturesController::OnDespawned);
}

std::vector<int> FeaturesController::GetRandomFeatures(MobType kind) {
  const core::FeaturesMap* map = Map();
  if (!map) return {};
  const int world = core::WorldsData::GetCurrentWorldNumber();
  const bool miniboss = kind == MobType::miniboss;
  int count = 0;
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::adventure:
      count = CountFor(miniboss ? map->minibossFeaturesCounts : map->eliteFeaturesCounts, world);
      break;
    case run::GameModeType::hard:
      count = CountFor(miniboss ? map->minibossHardFeaturesCounts : map->eliteHardFeaturesCounts, world);
      break;
    case run::GameModeType::trials:
      // Trials use one count for elites and minibosses alike; without a controller the count stays
      // 0.
      if (const modes::TrialsModeController* trials = modes::TrialsModeController::Get()) count = trials->GetEliteFeaturesCount();
      break;
    default:
      // The other modes' counts come from their controllers, which give none yet.
      break;
  }
  if (count <= 0) return {};
  // Drawn without putting back: from {4, 7, 9}, picks 1 and 1 give 7 and then 9. A count above the
  // number of candidates returns them all.
  return DrawFeatures(Candidates(*map), count, [](int n) { return engine::Random::Range(0, n); });
}

void FeaturesController::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  mobController_ = GetComponent<MobController>();
}

void FeaturesController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The same object can be instantiated again, and old subscriptions would then run next to the
  // new ones.
  Unhook();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { DeleteFeatures(); });
    despawnListener_ = health->onDespawn.Subscribe([this](player::MobHealth*) { DeleteFeatures(); });
  }
  DeleteFeatures();
  const core::FeaturesMap* map = Map();
  // A test feature in the map replaces the whole selection, whatever the mode, world or kind of
  // mob.
  if (map && map->testFeature) {
    curFeatures_.emplace_back(MobFeatureApplier::ApplyFeature(*map->testFeature, gameObject()));
    isActive_ = true;
    return;
  }
  const run::GameModeType mode = run::GameModeController::gameMode();
  const bool featuredMode = mode == run::GameModeType::expedition || mode == run::GameModeType::time ||
                            mode == run::GameModeType::survival || mode == run::GameModeType::trials;
  // Outside the four modes above, mobs in a world numbered below 1 become active without features.
  if (!featuredMode && core::WorldsData::GetWorldNumber() < 1) {
    isActive_ = true;
    return;
  }
  if (attaching_) StopCoroutine(attaching_);
  attaching_ = StartCoroutine(Attaching());
}

engine::Routine FeaturesController::Attaching() {
  co_await engine::WaitForSeconds{kAttachDelay};
  MobController* controller = mobController_.get();
  if (controller && controller->IsOnBoss()) {
    AttachInMapOrder(bossFeaturesNumbers_);
    isActive_ = true;
    attaching_ = {};
    co_return;
  }
  // Templates carry the controller whatever their kind; a common mob stays plain.
  if (!controller || controller->type() == MobType::common) {
    isActive_ = true;
    attaching_ = {};
    co_return;
  }
  const std::int32_t areaId = mobHealth_ ? mobHealth_->GetMobAreaViewID() : 0;
  MobSpawnerArea* area = MobSpawnerArea::GetSpawnerArea(areaId);
  // The area may turn up on this client later than the mob. The loop has no time limit; it ends
  // when the area is found or DeleteFeatures stops the coroutine.
  while (!area) {
    co_await engine::NextFrame{};
    area = MobSpawnerArea::GetSpawnerArea(areaId);
  }
  Attach(area->GetFeaturesNums());
  isActive_ = true;
  attaching_ = {};
}

void FeaturesController::Attach(const std::vector<int>& numbers) {
  const core::FeaturesMap* map = Map();
  if (!map) return;
  const bool survival = run::GameModeController::gameMode() == run::GameModeType::survival;
  // Order follows the numbers, so {7, 4} attaches 7 before 4, and a number listed twice is
  // attached twice. AttachInMapOrder differs on both counts.
  for (int number : numbers) {
    for (const core::MobFeatureData* data : survival ? map->featuesSurvivalMode : map->featues) {
      if (data && data->number == number) curFeatures_.emplace_back(MobFeatureApplier::ApplyFeature(*data, gameObject()));
    }
  }
}

void FeaturesController::AttachInMapOrder(const std::vector<int>& numbers) {
  const core::FeaturesMap* map = Map();
  if (!map) return;
  for (const core::MobFeatureData* data : map->featues) {
    if (data && std::find(numbers.begin(), numbers.end(), data->number) != numbers.end()) {
      curFeatures_.emplace_back(MobFeatureApplier::ApplyFeature(*data, gameObject()));
    }
  }
}

void FeaturesController::Update() {
  if (!isActive_ || curFeatures_.empty() || !realtime::RealtimeClient::Get().isMasterClient()) return;
  const MobController* controller = mobController_.get();
  if (!controller || !controller->IsInCombat()) return;
  for (const engine::Ref<MobFeature>& feature : curFeatures_) {
    // Each feature receives what the one before it returned, and the last result carries over to
    // the first feature in the next Update. Order in curFeatures_ therefore matters.
    if (MobFeature* f = feature.get()) activeFeature_ = f->UpdateState(activeFeature_.get());
  }
}

void FeaturesController::DeleteFeatures() {
  isActive_ = false;
  // Stopped before the list is emptied, otherwise the coroutine could attach features to a mob
  // that is already dead or despawned.
  if (attaching_) StopCoroutine(attaching_);
  attaching_ = {};
  for (const engine::Ref<MobFeature>& feature : curFeatures_) {
    if (MobFeature* f = feature.get()) {
      // Stop comes before Destroy so that a feature can undo what it did to the mob, such as the
      // stun a bomb volley puts on it.
      f->Stop();
      engine::Destroy(*f);
    }
  }
  curFeatures_.clear();
  activeFeature_ = nullptr;
}

void FeaturesController::Unhook() {
  player::MobHealth* health = mobHealth_.get();
  if (health && dieListener_) health->onDie.Unsubscribe(dieListener_);
  if (health && despawnListener_) health->onDespawn.Unsubscribe(despawnListener_);
  // Zero means not subscribed, which makes repeated calls harmless.
  dieListener_ = 0;
  despawnListener_ = 0;
}

void FeaturesController::OnDespawned() {
  DeleteFeatures();
  // Cleared here and not in DeleteFeatures, because OnPhotonInstantiate calls that too and would
  // lose boss numbers set before it.
  bossFeaturesNumbers_.clear();
  Unhook();
}

void FeaturesController::OnDestroy() {
  DeleteFeatures();
  Unhook();
}

}  // namespace mobs
