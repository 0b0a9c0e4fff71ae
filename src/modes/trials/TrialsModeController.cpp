/*
 * Runs the trials mode from the menu: draws three maps a day, keeps the energy that pays for a
 * start, loads the chosen trial and pays its reward on return. Loading waits for both heroes and
 * items, then either restores the stored day or draws a new one; a nextGenerationDate_ of 0 means
 * that no maps exist yet. Two routines count down to the next day and to the next energy refill.
 * currentMapConfig_ points at one of the controller's own three maps from the start of a trial
 * until its result has been shown, and the mob figures and the reward are read through it.
 */
#include "src/modes/trials/TrialsModeController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonType.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/CharacterWindow.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/modes/trials/TrialsModeDifficultCalculator.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/modes/trials/TrialsModeWindow.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameStartEvents.h"
#include "src/run/SceneChanger.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"

namespace modes {

using backend::NetworkPrefs;
using core::TimeManager;
using engine::DateTime;
using engine::Json;
using engine::TimeSpan;

namespace {

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// Indexed by map number, in the same order as the dungeon types in GetChunksData; a change of
// order in one list needs the same change in the other.
constexpr std::array<const char*, 8> kMapNames = {
    TrialsModeController::MAP_NAME_FOREST, TrialsModeController::MAP_NAME_FORGE,  TrialsModeController::MAP_NAME_CAVE,
    TrialsModeController::MAP_NAME_JUNGLE, TrialsModeController::MAP_NAME_CASTLE, TrialsModeController::MAP_NAME_GARDEN,
    TrialsModeController::MAP_NAME_WINTER, TrialsModeController::MAP_NAME_TEMPLE};

// The position in this list equals the enum value, and the config reader, the loader and the
// generator all walk it in this order.
constexpr std::array<MapDifficult, 3> kDifficults = {MapDifficult::easy, MapDifficult::normal, MapDifficult::hard};

// The time it takes to gain one portion of ADD_ENERGY.
const TimeSpan kEnergyPeriod = TimeSpan::FromMinutes(TrialsModeController::ADD_ENERGY_COOLDOWN_MINUTES);

// Locale-free: the document is read on every device alike.
std::string InvariantText(float value) {
  // to_chars writes the shortest text that reads back as the same float, so 32 characters are
  // ample and the value survives a save and a load unchanged.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The whole text has to be a number: "1.5" gives 1.5, while "1,5", "1.5x", " 1.5" and an empty
// text give none, because from_chars skips no blanks and parsing must stop exactly at the end.
std::optional<float> InvariantNumber(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// A stored date decoded, none when out of the clock's range.
std::optional<DateTime> Decoded(std::int64_t unixSeconds) {
  // The conversion may throw on a damaged stored number; here that becomes an empty result, and
  // the callers choose their own fallback.
  try {
    return TimeManager::GetDateTimeFromUnixSeconds(unixSeconds);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Joins the names of every tier from 0 up to the unlocked world, keeping duplicates. Without data
// or tiers the list is empty.
std::vector<std::string> TierTemplates(bool minibosses) {
  std::vector<std::string> names;
  const TrialsMapsData* data = TrialsMapsData::Get();
  if (!data || data->trialsMobs.empty()) return names;
  const int last = static_cast<int>(data->trialsMobs.size()) - 1;
  for (int i = 0; i <= core::WorldsData::GetWorldNumber(); ++i) {
    // Worlds beyond the authored tiers reuse the last one: with three tiers and world number 4 the
    // loop reads tiers 0, 1, 2, 2, 2, so the last tier's names come in three times.
    const TrialsMobs& tier = data->trialsMobs[static_cast<std::size_t>(std::min(i, last))];
    const std::vector<std::string>& list = minibosses ? tier.minibosses : tier.elites;
    names.insert(names.end(), list.begin(), list.end());
  }
  return names;
}

dungeon::ElitMobsListExpedition EliteList(const std::vector<std::string>& templates) {
  dungeon::ElitMobsListExpedition list;
  // Created before the loop, so that no templates give a list that is present but empty instead of
  // an absent one.
  list.elites.emplace();
  for (const std::string& name : templates) list.elites->configs.push_back(core::MobConfig{name, {}});
  return list;
}

}  // namespace

// --- queries ---

TrialsModeController* TrialsModeController::Get() { return engine::Singleton<TrialsModeController>::Get(); }

const std::string& TrialsModeController::eventIcon() { return core::GameModeLooks::Get().trials.icon; }

std::string TrialsModeController::GetEventName() { return engine::Localization::Translate("tkTrials"); }

// Map numbers 0 to 6 pick from the table; 7 and anything out of range, such as -1, get the temple
// set. Null when that set cannot be loaded.
const dungeon::DungeonChunks* TrialsModeController::GetChunksData(int mapNumber) {
  using dungeon::DungeonType;
  static constexpr DungeonType kTypes[] = {DungeonType::forest, DungeonType::furnace, DungeonType::cave, DungeonType::jungle,
                                           DungeonType::castle, DungeonType::garden,  DungeonType::winter};
  const bool listed = mapNumber >= 0 && mapNumber < static_cast<int>(std::size(kTypes));
  const dungeon::ChunksData* set = dungeon::ChunksData::Load(listed ? kTypes[mapNumber] : DungeonType::temple);
  return set ? &set->chunks : nullptr;
}

// Null without a controller or while no map is chosen. The pointer leads into the controller's own
// maps, which are overwritten when a new day is drawn, so it should not be kept.
const TrialsMapData* TrialsModeController::GetCurrentMapConfig() {
  const TrialsModeController* trials = Get();
  return trials ? trials->currentMapConfig_ : nullptr;
}

std::vector<std::string> TrialsModeController::GetElites() { return TierTemplates(false); }

std::vector<std::string> TrialsModeController::GetMinibosses() { return TierTemplates(true); }

// With no map chosen the answer is easy, so the figures below can be asked for at any time.
MapDifficult TrialsModeController::CurrentDifficult() const {
  return currentMapConfig_ ? currentMapConfig_->difficult : MapDifficult::easy;
}

const TrialsModeController::Coefs& TrialsModeController::CurrentCoefs() const {
  switch (CurrentDifficult()) {
    case MapDifficult::easy: return easy_;
    case MapDifficult::normal: return normal_;
    default: return hard_;
  }
}

namespace {
// The product is cut towards zero, not rounded: a factor of 250 with a coefficient of 0.125 gives
// 31.25 and returns 31.
int Logged(const char* what, MapDifficult difficult, float factor, float coef) {
  const int result = static_cast<int>(factor * coef);
  engine::Log::Info(engine::Format("{0} {1}: {2}*{3}= {4}", what, MapDifficultWord(difficult), factor, coef, result));
  return result;
}
}  // namespace

// Damage is a share of the player's health and mob health a multiple of the player's damage per
// second, so mobs keep pace with the hero. With health 400 and a coefficient of 0.25 a mob hits
// for 100.
int TrialsModeController::GetMobDamage() const {
  return Logged("Mob damage", CurrentDifficult(), static_cast<float>(playerHealth_), CurrentCoefs().MobDamageCoef);
}

int TrialsModeController::GetMobAddDamage() const {
  return Logged("Mob add damage", CurrentDifficult(), static_cast<float>(playerHealth_), CurrentCoefs().MobAddDamageCoef);
}

int TrialsModeController::GetBossDamage() const {
  return static_cast<int>(static_cast<float>(playerHealth_) * CurrentCoefs().BossDamageCoef);
}

// Scales with dps_: a value of 120.5 and a coefficient of 4 give 482 health.
int TrialsModeController::GetMobHealth() const {
  return Logged("Mob health", CurrentDifficult(), dps_, CurrentCoefs().MobHealthCoef);
}

int TrialsModeController::GetMobAddHealth() const {
  return Logged("Mob add health", CurrentDifficult(), dps_, CurrentCoefs().MobAddHealthCoef);
}

int TrialsModeController::GetBossHealth() const { return static_cast<int>(dps_ * CurrentCoefs().BossHealthCoef); }

// Relies on the enum's values 0, 1 and 2: one feature on easy, two on normal, three on hard.
int TrialsModeController::GetEliteFeaturesCount() const { return static_cast<int>(CurrentDifficult()) + 1; }

const TrialsMapData& TrialsModeController::MapOf(MapDifficult difficult) const {
  switch (difficult) {
    case MapDifficult::easy: return easyMap_;
    case MapDifficult::normal: return normalMap_;
    default: return hardMap_;
  }
}

// Reuses the const lookup. Casting the const away is legal because this overload runs on a
// non-const controller, whose map members are not const either.
TrialsMapData& TrialsModeController::MapOf(MapDifficult difficult) {
  return const_cast<TrialsMapData&>(std::as_const(*this).MapOf(difficult));
}

// --- lifecycle ---

void TrialsModeController::Awake() {
  // An instance that is not the one kept leaves before it subscribes; otherwise every event would
  // be handled twice.
  if (!engine::Singleton<TrialsModeController>::KeepFirst(*this)) return;
  registered_ = true;
  timeLeft_ = TimeSpan::Zero;
  // May be null; both places that ask it for an estimate check first.
  difficultCalculator_ = gameObject().GetComponent<TrialsModeDifficultCalculator>();
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &TrialsModeController::OnHeroesControllerReady);
  subs_.Add<items::OnItemsLoadedEvent>(this, &TrialsModeController::OnItemsLoaded);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &TrialsModeController::OnGameModeUnlock);
  subs_.Add<::modes::OnGameModeTrialsPlayClick>(this, &TrialsModeController::OnGameModeTrialsPlayClick);
  subs_.Add<OnTrialsWindowAppearEvent>(this, &TrialsModeController::OnTrialsWindowAppear);
  subs_.Add<OnTrialsMapCompleteEvent>(this, &TrialsModeController::OnTrialsMapComplete);
}

// The subscriptions call back into this object, so they have to end with it.
void TrialsModeController::OnDestroy() { subs_.Clear(); }

// Heroes and items may report in either order; whichever comes second starts the loading. A
// repeated event does not draw the maps again, since CheckAndLoadModeData reads data just while
// there is no date.
void TrialsModeController::OnHeroesControllerReady() {
  isHeroesLoaded_ = true;
  if (isItemsLoaded_) CheckAndLoadModeData();
}

void TrialsModeController::OnItemsLoaded() {
  isItemsLoaded_ = true;
  if (isHeroesLoaded_) CheckAndLoadModeData();
}

void TrialsModeController::OnGameModeUnlock(const run::GameModeType& mode) {
  if (mode != run::GameModeType::trials) return;
  // The flag has to be stored first, because CheckAndLoadModeData reads it back from the prefs.
  UnlockMode();
  CheckAndLoadModeData();
  // A window shown while the mode was locked shows the new maps.
  if (TrialsModeWindow* window = window_.get(); window && nextGenerationDate_ != 0) {
    window->HideLockedPanel();
    RefillWindow();
  }
}

// Stores the flag and announces the new mode; a second call returns at once, so the announcement
// is not repeated.
void TrialsModeController::UnlockMode() {
  if (isUnlocked_) return;
  isUnlocked_ = true;
  NetworkPrefs::SetInt(TRIALS_UNLOCKED, 1);
  Bus().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::trials);
}

// --- loading ---

void TrialsModeController::CheckAndLoadModeData() {
  // A date other than 0 means the day is already in place, and the call merely publishes the event
  // again.
  if (nextGenerationDate_ == 0) {
    isUnlocked_ = NetworkPrefs::GetInt(TRIALS_UNLOCKED) == 1;
    if (!isUnlocked_) {
      if (!events::GameEventsManager::Get().IsUnlocked()) {
        // Sent on the locked path too, and below even when no maps could be made. Listeners learn
        // that loading is over, not that maps exist.
        Bus().GetEvent<OnTrialsLoadedEvent>().Publish();
        return;
      }
      // Set here directly and not through UnlockMode, so a mode opened by the game events manager
      // sends no OnNewModeOpenEvent.
      NetworkPrefs::SetInt(TRIALS_UNLOCKED, 1);
      isUnlocked_ = true;
    }
    if (const std::optional<std::string> document = backend::GameConfigManager::GetExpeditionsJson()) {
      // The result is not needed: a failed reading leaves earlier coefficients in place, and
      // hasConfig_ tells below whether there has ever been a good one.
      SetConfig(*document);
    } else {
      engine::Log::Error("Trials: no expeditions document; the coefficients stay as they are");
    }
    // Without one good reading every mob would have no health and deal no damage: no maps yet.
    if (hasConfig_) {
      CheckSavedData();
    } else {
      engine::Log::Error("Trials: no usable coefficients; no maps until the expeditions document holds them");
    }
  }
  Bus().GetEvent<OnTrialsLoadedEvent>().Publish();
}

// All or nothing: eighteen numbers, six for each of three difficulties, are read into a local
// array and copied to the members at the end. One missing or malformed entry returns false and
// leaves the old set whole, so the difficulties never mix two documents.
bool TrialsModeController::SetConfig(std::string_view expeditionsJson) {
  static constexpr std::array<const char*, 6> kNames = {"MobHealthCoef", "MobAddHealthCoef", "MobDamageCoef",
                                                        "MobAddDamageCoef", "BossHealthCoef", "BossDamageCoef"};
  // With exceptions switched off, broken text yields a discarded value, which the next check
  // catches.
  const Json document = Json::parse(expeditionsJson, nullptr, false);
  // The order of the tests matters: indexing a const document by a key it lacks is undefined, so
  // contains comes before the lookup.
  if (document.is_discarded() || !document.is_object() || !document.contains("trials") || !document["trials"].is_object()) {
    engine::Log::Error("Trials: the expeditions document has no \"trials\" object; the coefficients stay as they are");
    return false;
  }
  const Json& trials = document["trials"];
  Coefs read[3];
  std::string log = "log: \n";
  for (std::size_t d = 0; d < kDifficults.size(); ++d) {
    const std::string prefix = MapDifficultWord(kDifficults[d]);
    // These addresses must stay in the order of kNames, since both are walked with the same index;
    // a swap would put health coefficients into damage fields without any error.
    float* fields[] = {&read[d].MobHealthCoef,  &read[d].MobAddHealthCoef, &read[d].MobDamageCoef,
                       &read[d].MobAddDamageCoef, &read[d].BossHealthCoef, &read[d].BossDamageCoef};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // A key is the difficulty word followed by the name, for example "easyMobHealthCoef" or
      // "hardBossDamageCoef".
      const std::string key = prefix + kNames[i];
      const auto value = trials.find(key);
      // The value has to be a JSON string holding a number: "1.5" in quotes is accepted, a bare
      // 1.5 is refused.
      const std::optional<float> number =
          value != trials.end() && value->is_string() ? InvariantNumber(value->get<std::string>()) : std::nullopt;
      if (!number) {
        engine::Log::Error("Trials: \"trials\"." + key + " is missing or not a decimal number text; the coefficients stay as they are");
        return false;
      }
      *fields[i] = *number;
      log += key + ": " + value->get<std::string>() + "\n";
    }
  }
  // Reached after every entry has parsed; until here the members were untouched.
  easy_ = read[0];
  normal_ = read[1];
  hard_ = read[2];
  hasConfig_ = true;
  engine::Log::Info(log);
  return true;
}

// A stored day that is still running is taken up again; anything else, a first start included,
// draws new maps.
void TrialsModeController::CheckSavedData() {
  const std::string stored = NetworkPrefs::GetString(TRIALS);
  if (!stored.empty() && LoadMapsData(stored)) return;
  GenerateMaps();
}

// False, with nothing changed, for a document that is stale or unreadable.
bool TrialsModeController::LoadMapsData(const std::string& stored) {
  const Json document = Json::parse(stored, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    engine::Log::Error("Trials: the stored \"Trials\" document is not a JSON object; new maps are drawn");
    return false;
  }
  const auto date = document.find(DATE);
  const auto health = document.find(PLAYER_HEALTH);
  if (date == document.end() || health == document.end() || !date->is_number_integer() || !health->is_number_integer()) {
    engine::Log::Info("Trials: the stored day lacks its date or estimate; new maps are drawn");
    return false;
  }
  const std::optional<DateTime> until = Decoded(date->get<std::int64_t>());
  // A day that ends exactly now already counts as over. The same local clock is used by the
  // countdown in Timer.
  if (!until || *until <= TimeManager::GetLocalTime()) return false;
  // Numbers and flags are collected here first, so that a fault in the third map cannot leave the
  // first two already replaced.
  std::array<int, 3> numbers{};
  std::array<bool, 3> complete{};
  // Without the authored content the count is 0, every stored number fails the range check and the
  // day is refused.
  const int themes = static_cast<int>(TrialsMapsData::Get() ? TrialsMapsData::Get()->themesData.size() : 0);
  for (std::size_t d = 0; d < kDifficults.size(); ++d) {
    const char* key = d == 0 ? EASY_MAP : d == 1 ? NORMAL_MAP : HARD_MAP;
    const auto map = document.find(key);
    if (map == document.end() || !map->is_object() || !map->contains(MAP_NUMBER) || !(*map)[MAP_NUMBER].is_number_integer()) {
      engine::Log::Error(std::string("Trials: the stored day has no map ") + key + "; new maps are drawn");
      return false;
    }
    numbers[d] = (*map)[MAP_NUMBER].get<int>();
    if (numbers[d] < 0 || numbers[d] >= themes) {
      engine::Log::Error(std::string("Trials: the stored ") + key + " map has no theme " + std::to_string(numbers[d]) + "; new maps are drawn");
      return false;
    }
    const auto isComplete = map->find(IS_MAP_COMPLETE);
    // A missing flag, or one that is not the integer 1, reads as not complete; it does not cost
    // the player the day.
    complete[d] = isComplete != map->end() && isComplete->is_number_integer() && isComplete->get<int>() == 1;
  }
  const auto dps = document.find(PLAYER_DPS);
  // Read more leniently than date and health: a missing or malformed text becomes 0 and the day is
  // kept.
  const std::optional<float> dpsValue = dps != document.end() && dps->is_string() ? InvariantNumber(dps->get<std::string>()) : std::nullopt;
  // All checks are passed, so the members may change from here on.
  nextGenerationDate_ = date->get<std::int64_t>();
  // The day's pair is what Save writes, while playerHealth_ and dps_ are the working pair that
  // StartTrials replaces with the figures of the hero played.
  dayPlayerHealth_ = playerHealth_ = health->get<int>();
  dayDps_ = dps_ = dpsValue.value_or(0.0f);
  for (std::size_t d = 0; d < kDifficults.size(); ++d) {
    TrialsMapData& map = MapOf(kDifficults[d]);
    // Just the theme number and the flag are stored; names, dungeon and rewards are rebuilt from
    // the content. This resets the whole map, so the flag is put back afterwards.
    GenerateMapConfig(map, kDifficults[d], numbers[d]);
    map.isComplete = complete[d];
  }
  // Rebuilding the maps has cleared their links, hence this comes after the loop.
  LinkMaps();
  // A completed map whose reward did not reach the menu before the game closed.
  const int pending = NetworkPrefs::HasKey(TRIALS_REWARD_PENDING) ? NetworkPrefs::GetInt(TRIALS_REWARD_PENDING) : -1;
  // The mark holds the difficulty as 0, 1 or 2, and -1 for none; the range check also keeps the
  // cast valid. Making that map current again lets OnTrialsWindowAppear pay the reward when the
  // window opens.
  if (pending >= 0 && pending <= 2 && MapOf(static_cast<MapDifficult>(pending)).isComplete) {
    currentMapConfig_ = &MapOf(static_cast<MapDifficult>(pending));
  }
  StartGenerationTimer();
  // Read the stored energy, credit the time spent away, then start the timer on what is left of
  // the current period. The timer depends on the timeLeft_ that the middle step works out.
  GetTrialsEnergyData();
  UpdateTrialsEnergyData();
  if (energy_ < MAX_ENERGY) StartEnergyTimer();
  return true;
}

void TrialsModeController::GenerateMaps() {
  // From now on the date is not 0, which the rest of the controller reads as maps being present.
  nextGenerationDate_ = TimeManager::GetUnixTimeSeconds(TimeManager::Get1AM());
  if (difficultCalculator_) {
    std::tie(playerHealth_, dps_) = difficultCalculator_->GetBestPlayerHealthAndDPS();
  } else {
    engine::Log::Error("Trials: no difficulty calculator beside the controller; the estimate stays as it is");
  }
  dayPlayerHealth_ = playerHealth_;
  dayDps_ = dps_;
  const TrialsMapsData* data = TrialsMapsData::Get();
  std::vector<int> numbers;
  for (int i = 0; data && i < static_cast<int>(data->themesData.size()); ++i) numbers.push_back(i);
  if (numbers.size() < kDifficults.size()) {
    engine::Log::Error("Trials: fewer than three themes; the maps repeat the first one");
    // Pads with theme 0 so that three draws are possible: two themes give 0, 1, 0, and none give
    // 0, 0, 0. Without it the draws below would run out of numbers.
    numbers.resize(kDifficults.size(), 0);
  }
  // A new day drops the old day's maps, a reward still pending with them.
  currentMapConfig_ = nullptr;
  SetRewardPending(false);
  for (MapDifficult difficult : kDifficults) {
    const auto position = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(numbers.size())));
    TrialsMapData& map = MapOf(difficult);
    GenerateMapConfig(map, difficult, numbers[position]);
    // A drawn number leaves the list, so with enough themes the three maps differ: from 0, 1, 2, 3
    // a draw at position 1 takes theme 1 and leaves 0, 2, 3.
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(position));
  }
  LinkMaps();
  Save();
  // Does nothing when the countdown is already running; called from OnTimerEnds it starts the next
  // day's.
  StartGenerationTimer();
  // The new day's energy is full: a running refill would carry past the maximum.
  if (energyTimer_) StopCoroutine(energyTimer_);
  // The empty handle tells the next trial start that it has to launch a timer.
  energyTimer_ = {};
  energy_ = MAX_ENERGY;
  lastEnergyUpdateTime_ = TimeManager::GetUtcNow();
  timeLeft_ = TimeSpan::Zero;
  SaveEnergyData();
}

// Builds a map from nothing but its difficulty and theme number. The old contents go entirely,
// prev and isComplete included, so callers set the flag and call LinkMaps afterwards. Without
// content the background and rewards stay at their defaults.
void TrialsModeController::GenerateMapConfig(TrialsMapData& map, MapDifficult difficult, int mapNumber) const {
  map = TrialsMapData{};
  map.difficult = difficult;
  map.mapNumber = mapNumber;
  const TrialsMapsData* data = TrialsMapsData::Get();
  if (data && mapNumber >= 0 && mapNumber < static_cast<int>(data->buttonBackgrounds.size())) {
    map.buttonBg = data->buttonBackgrounds[static_cast<std::size_t>(mapNumber)];
  }
  SetDungeonData(map);
  if (data) map.rewards = data->RewardsOf(difficult);
}

void TrialsModeController::SetDungeonData(TrialsMapData& map) const {
  // A negative number turns into a huge index here and so falls under the same upper bound checks
  // as one that is too large.
  const auto index = static_cast<std::size_t>(map.mapNumber);
  // The name comes from the code's own table and is set even when the content is missing.
  map.mapName = index < kMapNames.size() ? kMapNames[index] : MAP_NAME_TEMPLE;
  const TrialsMapsData* data = TrialsMapsData::Get();
  if (!data || index >= data->dungeons.size() || index >= data->themesData.size()) {
    engine::Log::Error("Trials: no dungeon or theme of map " + std::to_string(map.mapNumber));
    return;
  }
  const dungeon::DungeonGeneratorData& source = data->dungeons[index];
  dungeon::DungeonGeneratorData& target = map.dungeonGeneratorData;
  // Copies the layout fields one by one and leaves mobs and bosses empty; SetMobs fills those at
  // each start, when the unlocked world is known.
  target = dungeon::DungeonGeneratorData{};
  target.dungeonType = source.dungeonType;
  target.powerupsCount = source.powerupsCount;
  target.goldOresCount = source.goldOresCount;
  target.resourceOresCount = source.resourceOresCount;
  target.chestsCount = source.chestsCount;
  target.bigOreChance = source.bigOreChance;
  target.middleOreChance = source.middleOreChance;
  target.dungeonRoomsData = source.dungeonRoomsData;
  target.elitePerksCount = source.elitePerksCount;
  map.loadingImage = "Expedition/LoadingTheme/" + data->themesData[index].loadingBgName;
}

// The links point at members of this controller, so they hold across days while the contents
// change. They have to be set again after each rebuild, which clears them.
void TrialsModeController::LinkMaps() {
  easyMap_.prev = nullptr;
  normalMap_.prev = &easyMap_;
  hardMap_.prev = &normalMap_;
}

void TrialsModeController::Save() const {
  Json document = Json::object();
  document[DATE] = nextGenerationDate_;
  // Writes the day's estimate and not the working one, so completing a map with a weaker hero does
  // not lower the figures stored for the day.
  document[PLAYER_HEALTH] = dayPlayerHealth_;
  // Kept as text because LoadMapsData accepts nothing but a string here.
  document[PLAYER_DPS] = InvariantText(dayDps_);
  for (MapDifficult difficult : kDifficults) {
    const TrialsMapData& map = MapOf(difficult);
    document[difficult == MapDifficult::easy ? EASY_MAP : difficult == MapDifficult::normal ? NORMAL_MAP : HARD_MAP] =
        Json{{MAP_NUMBER, map.mapNumber}, {IS_MAP_COMPLETE, map.isComplete ? 1 : 0}};
  }
  NetworkPrefs::SetString(TRIALS, document.dump());
}

// Stores the current map's difficulty, or -1 for none. Clearing a mark that was never set writes
// nothing, which keeps the key out of the prefs of players without a finished trial.
void TrialsModeController::SetRewardPending(bool pending) const {
  const int value = pending && currentMapConfig_ ? static_cast<int>(currentMapConfig_->difficult) : -1;
  if (!pending && !NetworkPrefs::HasKey(TRIALS_REWARD_PENDING)) return;
  NetworkPrefs::SetInt(TRIALS_REWARD_PENDING, value);
}

// --- the day's regeneration ---

void TrialsModeController::StartGenerationTimer() {
  // One countdown at a time is enough, as a running one reads nextGenerationDate_ anew on each
  // pass and follows a changed date by itself.
  if (!nextGenerationTimer_) nextGenerationTimer_ = StartCoroutine(Timer());
}

engine::Routine TrialsModeController::Timer() {
  while (true) {
    const std::optional<DateTime> until = Decoded(nextGenerationDate_);
    // A date that cannot be decoded counts as run out, which leads to a new day instead of an
    // endless wait.
    const TimeSpan left = until ? *until - TimeManager::GetLocalTime() : TimeSpan::Zero;
    if (left <= TimeSpan::Zero) break;
    // Looked up on every pass, because the window can close during the wait while the countdown
    // goes on.
    if (TrialsModeWindow* window = window_.get()) window->UpdateTimer(left);
    co_await engine::WaitForSeconds{1.0f};
  }
  // Has to be emptied before OnTimerEnds: GenerateMaps starts a countdown just when the handle is
  // empty, and with the old one in place the following day would have none.
  nextGenerationTimer_ = {};
  OnTimerEnds();
}

void TrialsModeController::OnTimerEnds() {
  GenerateMaps();
  RefillWindow();
}

// Pushes maps, energy and countdown into the window, if one is open. Callers make sure that maps
// have been drawn.
void TrialsModeController::RefillWindow() {
  TrialsModeWindow* window = window_.get();
  if (!window) return;
  for (MapDifficult difficult : kDifficults) window->SetMap(MapOf(difficult));
  ShowEnergy();
  // The countdown shows at once, not at the timer's next second.
  const std::optional<DateTime> until = Decoded(nextGenerationDate_);
  if (until && *until > TimeManager::GetLocalTime()) window->UpdateTimer(*until - TimeManager::GetLocalTime());
}

// --- energy ---

void TrialsModeController::GetTrialsEnergyData() {
  if (NetworkPrefs::HasKey(TRIALS_ENERGY)) {
    energy_ = NetworkPrefs::GetInt(TRIALS_ENERGY);
    // An unreadable time falls back to now, so the player keeps the stored energy but is credited
    // nothing for the time away.
    lastEnergyUpdateTime_ = Decoded(NetworkPrefs::GetLong(TRIALS_ENERGY_TIME)).value_or(TimeManager::GetUtcNow());
    engine::Log::Info("energy: " + std::to_string(energy_));
    engine::Log::Info("lastEnergyUpdateTime: " + lastEnergyUpdateTime_.ToString());
  } else {
    // No stored energy means a player who has not used any: the counter is full and no refill time
    // is needed.
    energy_ = MAX_ENERGY;
  }
}

// Credits whole periods that passed since the last refill and keeps the remainder. After two and a
// half periods two portions are added, the refill time moves forward by two periods, and timeLeft_
// becomes the half period still to wait.
void TrialsModeController::UpdateTrialsEnergyData() {
  if (energy_ >= MAX_ENERGY) return;
  const DateTime now = TimeManager::GetUtcNow();
  // A refill time ahead of the clock (a device clock set back) credits nothing.
  const TimeSpan elapsed = std::max(now - lastEnergyUpdateTime_, TimeSpan::Zero);
  // Dividing ticks as integers drops the unfinished period; it is accounted for in timeLeft_
  // below.
  const auto gained = static_cast<int>(elapsed.Ticks() / kEnergyPeriod.Ticks());
  energy_ += gained * ADD_ENERGY;
  if (energy_ > MAX_ENERGY) {
    energy_ = MAX_ENERGY;
    lastEnergyUpdateTime_ = now;
  } else {
    const TimeSpan credited = TimeSpan(kEnergyPeriod.Ticks() * gained);
    // Moved by the credited time and not set to now, otherwise the started period would be lost at
    // every load.
    lastEnergyUpdateTime_ = lastEnergyUpdateTime_ + credited;
    if (energy_ < MAX_ENERGY) timeLeft_ = kEnergyPeriod - (elapsed - credited);
  }
  if (gained > 0) SaveEnergyData();
}

// Replaces a running countdown, so two can never add energy side by side. timeLeft_ must be set
// before the call, as the routine derives its end from it.
void TrialsModeController::StartEnergyTimer() {
  if (energyTimer_) StopCoroutine(energyTimer_);
  energyTimer_ = StartCoroutine(EnergyTimer());
}

engine::Routine TrialsModeController::EnergyTimer() {
  // A fixed end time: a one second wait can last a little longer, and subtracting a second per
  // pass would let those delays add up.
  const DateTime target = TimeManager::GetUtcNow() + timeLeft_;
  while (timeLeft_ > TimeSpan::Zero) {
    co_await engine::WaitForSeconds{1.0f};
    timeLeft_ = std::max(target - TimeManager::GetUtcNow(), TimeSpan::Zero);
    if (TrialsModeWindow* window = window_.get()) window->UpdateEnergyTimer(timeLeft_);
  }
  // Emptied first, because OnTimerEnd may call StartEnergyTimer, which would otherwise stop the
  // very routine it is called from.
  energyTimer_ = {};
  OnTimerEnd();
}

void TrialsModeController::OnTimerEnd() {
  // Capped, since a portion may be larger than the room left below the maximum.
  energy_ = std::min(energy_ + ADD_ENERGY, MAX_ENERGY);
  lastEnergyUpdateTime_ = TimeManager::GetUtcNow();
  ShowEnergy();
  // Set before the restart below, which reads it for the next full period. At the maximum the
  // chain of timers ends here, and a later trial start begins it again.
  timeLeft_ = energy_ < MAX_ENERGY ? kEnergyPeriod : TimeSpan::Zero;
  if (energy_ < MAX_ENERGY) StartEnergyTimer();
  SaveEnergyData();
}

// Both values are written together, as the credit for time away is worked out from the pair.
void TrialsModeController::SaveEnergyData() const {
  NetworkPrefs::SetInt(TRIALS_ENERGY, energy_);
  NetworkPrefs::SetLong(TRIALS_ENERGY_TIME, TimeManager::GetUnixTimeSeconds(lastEnergyUpdateTime_));
}

void TrialsModeController::ShowEnergy() {
  if (TrialsModeWindow* window = window_.get()) {
    window->UpdateEnergyValue(energy_, MAX_ENERGY, PLAY_GAME_ENERGY_COST);
    // A full counter has no refill to count down to.
    if (energy_ < MAX_ENERGY) window->UpdateEnergyTimer(timeLeft_);
  }
}

// --- a trial ---

void TrialsModeController::OnGameModeTrialsPlayClick(const MapDifficult& difficult) {
  // Both checks come before any change, so a refused click costs no energy and leaves the chosen
  // map alone.
  if (nextGenerationDate_ == 0) {
    engine::Log::Error("Trials: a start with no maps drawn; nothing starts");
    return;
  }
  if (energy_ < PLAY_GAME_ENERGY_COST) {
    engine::Log::Error("Trials: a start below " + std::to_string(PLAY_GAME_ENERGY_COST) + " energy; nothing starts");
    return;
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("startGame");
  SelectMap(difficult);
  ui::MainMenuUIStateLoader::SetGameEventsListWindow();
  // The start pays the play buttons' price; a full counter starts its refill from now.
  if (energy_ >= MAX_ENERGY) {
    // Below the maximum a refill is already under way, and these two stay as they are so that its
    // progress is not lost.
    lastEnergyUpdateTime_ = TimeManager::GetUtcNow();
    timeLeft_ = kEnergyPeriod;
  }
  energy_ -= PLAY_GAME_ENERGY_COST;
  // Stored before the animation and the load: closing the game in between does not give the energy
  // back.
  SaveEnergyData();
  // A countdown that is already running goes on towards its own end.
  if (!energyTimer_) StartEnergyTimer();
  ShowEnergy();
  if (TrialsModeWindow* window = window_.get()) {
    // The trial starts when the window reports that its animation is over; with no window there is
    // nothing to wait for and it starts directly.
    window->PlayEnergyEnimation([this] { StartTrials(); });
  } else {
    StartTrials();
  }
}

void TrialsModeController::StartTrials() {
  run::GameModeController::SetTrials();
  // The run follows the hero played; the day's stored estimate stays the best one.
  if (difficultCalculator_) std::tie(playerHealth_, dps_) = difficultCalculator_->GetCurrentPlayerHealthAndDPS();
  Bus().GetEvent<run::OnStartLevel>().Publish();
  // Done before LoadTrials joins the room, so that the join happens in the mode set here.
  if (net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get()) network->SetOffline();
  // A second start replaces a load still in progress, so the room is not joined by two routines.
  if (loader_) StopCoroutine(loader_);
  loader_ = StartCoroutine(LoadTrials());
  backend::GameAnalytics::SendEvent("StartTrials", "start_trials",
                                    Json{{"difficult", MapDifficultWord(CurrentDifficult())}}, true);
}

// Takes the player from the menu into the trial: fill in the mobs, announce the scene change, let
// the fade finish, join the room and load the level. The mobs come first, so the map is complete
// before the new scene can ask for it.
engine::Routine TrialsModeController::LoadTrials() {
  SetMobs();
  co_await engine::WaitForSeconds{1.0f};
  Bus().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{run::SceneChanger::IsFading};
  net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!network) {
    engine::Log::Error("Trials: no connection manager to join the trial's room");
    loader_ = {};
    co_return;
  }
  network->JoinRoom(kRoomName);
  // The join does not finish within the call, and the player count below means something just once
  // the client is in the room.
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().inRoom(); }};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The level is loaded by a client that is alone in the room.
  if (client.playerCount() == 1) client.LoadLevel(kSceneName);
  loader_ = {};
}

// Fills the current map's mobs for the world unlocked at this moment, which may be further on than
// when the day was drawn.
void TrialsModeController::SetMobs() {
  if (!currentMapConfig_) return;
  dungeon::DungeonGeneratorData& target = currentMapConfig_->dungeonGeneratorData;
  // The map outlives a single trial; without clearing, a second start would add the same mobs and
  // bosses again.
  target.mobLists.clear();
  target.bosses.clear();
  // Present but empty lists, which also stand when there is no content to read.
  target.eliteMobs = EliteList({});
  target.minibossesMobs = EliteList({});
  const TrialsMapsData* data = TrialsMapsData::Get();
  if (!data) return;
  // Stops at the last authored tier. Mob lists and bosses add up, while elites and minibosses are
  // replaced on each pass: world number 2 gives the mobs of tiers 0, 1 and 2 with the elites of
  // tier 2.
  for (int i = 0; i <= core::WorldsData::GetWorldNumber() && i < static_cast<int>(data->trialsMobs.size()); ++i) {
    const TrialsMobs& tier = data->trialsMobs[static_cast<std::size_t>(i)];
    target.mobLists.insert(target.mobLists.end(), tier.mobLists.begin(), tier.mobLists.end());
    target.bosses.insert(target.bosses.end(), tier.bosses.begin(), tier.bosses.end());
    target.eliteMobs = EliteList(tier.elites);
    target.minibossesMobs = EliteList(tier.minibosses);
  }
}

// The completion and its pending reward are stored at once: a game closed before the menu keeps both.
void TrialsModeController::OnTrialsMapComplete() {
  if (!currentMapConfig_) {
    engine::Log::Error("Trials: a map completed with no map played");
    return;
  }
  // The pointer leads to one of the three maps themselves, so Save below writes this flag.
  currentMapConfig_->isComplete = true;
  Save();
  SetRewardPending(true);
  backend::GameAnalytics::SendEvent("WinTrials", "win_trials", Json{{"difficult", MapDifficultWord(CurrentDifficult())}},
                                    true);
}

// --- the menu's window and the reward ---

void TrialsModeController::OnTrialsWindowAppear(TrialsModeWindow* const& window) {
  // Kept even when null, so a closing window drops the old reference.
  window_ = window;
  if (!window) return;
  if (nextGenerationDate_ == 0) {
    const progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
    // Without the rewards controller both numbers read as 0 and the panel still gets its text.
    // With 3 bosses and world 2, [N] becomes 3 and [M] becomes 2.
    const auto [world, bosses] = rewards ? rewards->GetMapAnsBossNumberForGameMod(run::GameModeType::trials) : std::pair{0, 0};
    std::string text = engine::Localization::Translate("tkTooltipUnlockMode");
    engine::Localization::ReplaceAll(text, "[N]", std::to_string(bosses));
    engine::Localization::ReplaceAll(text, "[M]", std::to_string(world));
    window->ShowLockedPanel(text);
    return;
  }
  window->HideLockedPanel();
  RefillWindow();
  // A map is still current when the player comes back from a trial, or when loading has restored
  // an unpaid reward; otherwise the window just opens.
  if (!currentMapConfig_) return;
  if (currentMapConfig_->isComplete) {
    GrantReward();
  } else {
    window->PlayTokensAnimation(currentMapConfig_->difficult);
    // Forgotten once shown, so opening the window again does not replay the animation.
    currentMapConfig_ = nullptr;
  }
}

// Needs a current map that is complete. Pays everything first and animates afterwards; the map
// stays current, because RewardsAnimation still reads the amounts and the difficulty from it.
void TrialsModeController::GrantReward() {
  const TrialsMapRewards& rewards = currentMapConfig_->rewards;
  // Cleared before the payment: a pending reward pays once.
  SetRewardPending(false);
  if (rewards.ingots > 0) {
    if (items::ItemsController* items = items::ItemsController::Get()) {
      items->AddItemResourceAndSave(rewards.ingots);
    } else {
      engine::Log::Error("Trials: no items controller for the reward's " + std::to_string(rewards.ingots) + " ingots");
    }
  }
  if (rewards.gold > 0) shop::Gold::Add(rewards.gold);
  Save();
  if (!rewards.chest.empty()) {
    // With a chest the flights wait until its panel is finished, so the two do not overlap on
    // screen.
    shop::OpenChestPanel::onFinish = [this] { StartCoroutine(RewardsAnimation()); };
    Bus().GetEvent<shop::OnOpenChestsEvent>().Publish(std::vector<std::string>{rewards.chest});
  } else {
    StartCoroutine(RewardsAnimation());
  }
}

// Shows what GrantReward has already paid, so leaving early loses nothing. It waits out the scene
// fade first, and every way out clears the current map.
engine::Routine TrialsModeController::RewardsAnimation() {
  while (run::SceneChanger::IsFading()) co_await engine::NextFrame{};
  TrialsModeWindow* window = window_.get();
  if (!window || !currentMapConfig_) {
    currentMapConfig_ = nullptr;
    co_return;
  }
  window->ShowBlockScreen();
  // Copies, because a new day may be drawn during the waits below, which overwrites the maps and
  // clears the pointer.
  const TrialsMapRewards rewards = currentMapConfig_->rewards;
  const MapDifficult difficult = currentMapConfig_->difficult;
  offers::RewardsUIAnimationController* flights = offers::RewardsUIAnimationController::Get();
  if (rewards.ingots > 0 && flights) {
    const items::CharacterButton* hero = items::CharacterButton::GetCharacterButton();
    // The ingots fly to the hero button, or to the window's own position when there is none.
    const engine::Vector3 end = hero ? hero->transform().position() : window->transform().position();
    flights->PlayIngotsAnimation(rewards.ingots, window->GetIngotsRewardSlotTransform(difficult).position(), end);
    // Gives the ingots time to land before the coins set off.
    co_await engine::WaitForSeconds{1.2f};
  }
  // Fetched again, since the window may have been closed during the wait.
  window = window_.get();
  if (rewards.gold >= 1 && window) {
    // The gold is stored already: only the coins fly.
    shop::GoldRewardArgs args;
    args.amount = rewards.gold;
    args.from = &window->GetGoldRewardSlotTransform(difficult);
    args.alreadyStored = true;
    Bus().GetEvent<shop::OnGoldRewardEventGet>().Publish(args);
    co_await engine::WaitForSeconds{1.2f};
  }
  EndReward();
}

// Unlocks the screen, plays the tokens and ends the trial. Window and map are checked anew, as
// either may have gone while the rewards were flying.
void TrialsModeController::EndReward() {
  if (TrialsModeWindow* window = window_.get(); window && currentMapConfig_) {
    window->HideBlockScreen();
    window->PlayTokensAnimation(currentMapConfig_->difficult);
  }
  currentMapConfig_ = nullptr;
}

}  // namespace modes
