/*
 * Keeps the player's heroes in memory and in step with their stored text records. The battle pass
 * ready event triggers loading; afterwards events and direct calls change the live data, and most
 * changes are written back through Store. heroesData_ owns the unlocked heroes, with the default
 * hero first, while lockedHeroesData_ holds records built on request for heroes not yet owned.
 * currentHeroData_ is a plain pointer into heroesData_, so code that clears that list must also
 * reset it. A training hero, while it exists, hides the current one from GetCurrentHeroData.
 */
#include "src/heroes/HeroesController.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroRecord.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/BattlePassEvents.h"

namespace heroes {

using backend::NetworkPrefs;
using player::HeroRecord;

namespace {
constexpr const char* kCurrentHeroKey = "CurrentHeroName";
constexpr int kTrainingLevel = 10;
constexpr int kTrainingPerkLevel = 5;
constexpr float kTrainingExtraDamage = 200.0f;

// One mark per hero, so a hero named "Knight" uses "Knight_isNew".
std::string NewMarkKey(const player::HeroData& heroData) { return heroData.heroName() + "_isNew"; }
}  // namespace

HeroesController* HeroesController::Get() { return engine::Singleton<HeroesController>::Get(); }

bool HeroesController::IsTrainingGame() { return engine::DeviceSettings::GetInt("IsTraining") == 1; }

void HeroesController::Awake() {
  // An instance that is not kept subscribes to nothing; otherwise each event would be handled
  // twice.
  if (!engine::Singleton<HeroesController>::KeepFirst(*this)) return;
  if (!heroConfigs_) {
    try {
      heroConfigs_ = &player::HeroesConfigs::Get();
    } catch (const engine::DataError& error) {
      // heroConfigs_ stays null, and OnBattlePassDataReady then skips loading.
      engine::Log::Error(std::string("The hero catalogue is not read; the roster stays empty: ") + error.what());
    }
  }
  subs_.Add<OnNewHeroSkinOpenEvent>(this, &HeroesController::OnNewHeroSkinOpen);
  subs_.Add<progression::OnBattlePassDataReadyEvent>(this, &HeroesController::OnBattlePassDataReady);
  subs_.Add<OnNewHeroOpenEvent>(this, &HeroesController::OnNewHeroOpen);
  subs_.Add<OnHeroChooseEvent>(this, &HeroesController::OnHeroChoose);
  subs_.Add<backend::OnChooseOldSaveEvent>(this, &HeroesController::OnChooseOldSave);
}

void HeroesController::PublishDataUpdate() { core::GlobalEventManager::Get().GetEvent<OnHeroesDataUpdateEvent>().Publish(); }

// The event may come more than once. The roster is loaded only the first time, but the ready event
// is published each time, even when the catalogue could not be read, so its listeners are not left
// waiting.
void HeroesController::OnBattlePassDataReady() {
  if (heroConfigs_ && !loaded_) {
    LoadHeroesData();
    // Must follow the load, because the name is looked up among the owned heroes. With no stored
    // name the first hero is chosen and saved.
    SetCurrentHero(NetworkPrefs::GetString(kCurrentHeroKey));
    engine::Log::Info("Hero roster ready: " + std::to_string(heroesData_.size()) + " heroes owned");
  }
  core::GlobalEventManager::Get().GetEvent<OnHeroesControllerReadyEvent>().Publish();
}

// Forgets the roster so that the next battle pass ready event loads it from the chosen save. The
// current pointer is cleared because the object it pointed to has just been destroyed.
void HeroesController::OnChooseOldSave() {
  loaded_ = false;
  heroesData_.clear();
  currentHeroData_ = nullptr;
}

// Builds the starting data of a hero from its config alone. The data keeps a pointer to the
// config, so the config must outlive it.
std::unique_ptr<player::HeroData> HeroesController::NewRecord(const HeroConfig& config) const {
  auto data = std::make_unique<HeroData>();
  data->config = &config;
  data->openSkins = config.GetOpenSkins();
  // Requires the config to open at least one skin.
  data->currentSkin = data->openSkins.front();
  UpdateDerivedStats(*data);
  return data;
}

void HeroesController::UpdateDerivedStats(HeroData& data) const {
  data.health = GetFullHealth(data);
  data.damage = GetFullDamage(data);
  data.defence = data.config->baseDefence;
  data.critChance = data.config->baseCritChance;
}

// Overwrites existing data in place, so pointers to it stay valid.
void HeroesController::Fill(HeroData& data, const HeroRecord& record) const {
  data.powerLevel = record.level;
  data.power = record.power;
  // Comes after level and power are set, so the stat calculations see the stored values instead of
  // the previous ones.
  UpdateDerivedStats(data);
  data.perk1Level = record.perk1Level;
  data.perk2Level = record.perk2Level;
  data.heroPoints = record.points;
  // Starts again from the config's free skins, then adds the recorded ones, so skins from an
  // earlier fill do not linger.
  data.openSkins = data.config->GetOpenSkins();
  for (const std::string& name : record.openSkins.value_or(std::vector<std::string>{})) data.AddNewSkin(name);
  data.currentSkin = data.openSkins.front();
  if (record.currentSkin) {
    // A recorded skin that the config does not know is ignored, and the first open skin stays
    // selected.
    if (const player::HeroSkinConfig* skin = data.config->GetSkinConfig(*record.currentSkin)) data.currentSkin = skin->skin;
  }
  data.playTime = record.playTime.value_or(0);
}

// Rebuilds the list from the store in catalogue order. All earlier HeroData pointers into the list
// become invalid, so callers must set currentHeroData_ again.
void HeroesController::LoadHeroesData() {
  heroesData_.clear();
  const std::vector<HeroConfig>& configs = heroConfigs_->configs;
  for (std::size_t i = 0; i < configs.size(); ++i) {
    const HeroConfig& config = configs[i];
    // The first hero in the catalogue is owned whatever the store says, which is why other methods
    // can take front() as a fallback after loading.
    const bool isDefault = i == 0;
    const std::string text = NetworkPrefs::GetString(config.heroName);
    std::optional<HeroRecord> record;
    if (!text.empty()) {
      std::string error;
      record = HeroRecord::Parse(text, *heroConfigs_, error);
      if (!record) engine::Log::Error("The stored record of " + config.heroName + " is not used (" + error + "): " + text);
    }
    // Records also exist for heroes that are not owned, to keep skins won early. They are saved
    // with 0 here and must not enter the roster.
    if (record && record->isOnPlayer != 1) {
      if (isDefault) engine::Log::Error("The stored record of the default hero " + config.heroName + " says it is not owned");
      record.reset();
    }
    // For example, with three configs and a usable owned record only for the third, the list holds
    // the first with starting values and the third with its stored ones.
    if (!record && !isDefault) continue;
    std::unique_ptr<HeroData> data = NewRecord(config);
    if (record) Fill(*data, *record);
    heroesData_.push_back(std::move(data));
  }
  loaded_ = true;
}

void HeroesController::ReloadHeroesData() {
  if (!loaded_) return;
  // The name is copied before loading, which destroys the object it is read from.
  const std::string current = currentHeroData_ ? currentHeroData_->heroName() : std::string();
  LoadHeroesData();
  currentHeroData_ = GetHeroDataByName(current);
  // The hero may no longer be owned after the reload; the default then takes over in memory,
  // without the stored choice being rewritten.
  if (!currentHeroData_) currentHeroData_ = heroesData_.front().get();
  PublishDataUpdate();
}

// Takes up a single hero's record after the store has changed, leaving the others and their
// pointers alone. An empty or unreadable record changes nothing.
void HeroesController::RefreshHeroData(const HeroConfig& heroConfig) {
  const std::string text = NetworkPrefs::GetString(heroConfig.heroName);
  HeroData* owned = GetHeroDataByConfig(heroConfig);
  engine::Log::Info("RefreshHeroData: " + heroConfig.heroName + " data: " + text +
                    " heroData: " + (owned ? "False" : "True"));
  if (text.empty()) return;
  std::string error;
  const std::optional<HeroRecord> record = HeroRecord::Parse(text, *heroConfigs_, error);
  if (!record) {
    engine::Log::Error("RefreshHeroData: the stored record of " + heroConfig.heroName + " is not used (" + error + ")");
    return;
  }
  if (owned) {
    Fill(*owned, *record);
    return;
  }
  std::unique_ptr<HeroData> data = NewRecord(heroConfig);
  Fill(*data, *record);
  // The hero moves to the roster, so its locked entry is destroyed; references obtained from
  // GetLockedHeroData for it end here.
  lockedHeroesData_.erase(heroConfig.heroName);
  heroesData_.push_back(std::move(data));
}

// Creates the entry on first use and returns the same object afterwards, so skins added to it
// accumulate. The reference holds while the entry stays in the map.
player::HeroData& HeroesController::GetLockedHeroData(const HeroConfig& heroConfig) {
  if (auto it = lockedHeroesData_.find(heroConfig.heroName); it != lockedHeroesData_.end()) return *it->second;
  std::unique_ptr<HeroData> data = NewRecord(heroConfig);
  data->currentSkin = heroConfig.GetDefaultSkin();
  const std::string text = NetworkPrefs::GetString(heroConfig.heroName);
  if (!text.empty()) {
    std::string error;
    if (const std::optional<HeroRecord> record = HeroRecord::Parse(text, *heroConfigs_, error)) {
      // Only the won skins are taken from the record; level, points and the rest keep their
      // starting values.
      for (const std::string& name : record->openSkins.value_or(std::vector<std::string>{})) data->AddNewSkin(name);
    } else {
      engine::Log::Error("The won skins of " + heroConfig.heroName + " are not read (" + error + "): " + text);
    }
  }
  // The reference is taken before the move. It stays good because the map receives the pointer,
  // not a copy of the data.
  HeroData& locked = *data;
  lockedHeroesData_.emplace(heroConfig.heroName, std::move(data));
  return locked;
}

// The flag decides whether LoadHeroesData will count the hero as owned: 1 for owned, 0 for a
// record that only keeps progress.
void HeroesController::Store(const HeroData& heroData, int isOnPlayer) {
  NetworkPrefs::SetString(heroData.heroName(), HeroRecord::Of(heroData, isOnPlayer).ToJson());
}

void HeroesController::SaveHeroData(const HeroData& heroData) { Store(heroData, 1); }
void HeroesController::SaveHeroDataButNotUnlock(const HeroData& heroData) { Store(heroData, 0); }

player::HeroData* HeroesController::GetHeroDataByName(std::string_view heroName) const {
  for (const auto& data : heroesData_) {
    if (data->heroName() == heroName) return data.get();
  }
  return nullptr;
}

std::vector<player::HeroData*> HeroesController::GetHeroesData() const {
  std::vector<HeroData*> list;
  for (const auto& data : heroesData_) list.push_back(data.get());
  return list;
}

void HeroesController::SetCurrentHero(const std::string& heroName) {
  // The fallback below needs a first hero, so an unloaded roster is refused.
  if (heroesData_.empty()) {
    engine::Log::Error("SetCurrentHero " + heroName + " before the roster is loaded");
    return;
  }
  HeroData* chosen = heroName.empty() ? nullptr : GetHeroDataByName(heroName);
  if (!heroName.empty() && !chosen) {
    // An empty name is a normal first start and is not reported; only an unknown one is.
    engine::Log::Error("SetCurrentHero: the player owns no hero named \"" + heroName + "\"; the first hero is taken");
  }
  if (!chosen) chosen = heroesData_.front().get();
  currentHeroData_ = chosen;
  // Writes only on a real change, which also replaces a stored name that could not be used.
  if (NetworkPrefs::GetString(kCurrentHeroKey) != chosen->heroName()) NetworkPrefs::SetString(kCurrentHeroKey, chosen->heroName());
}

player::HeroData* HeroesController::GetCurrentHeroData() const { return fakeHero_ ? fakeHero_.get() : currentHeroData_; }

bool HeroesController::IsCurrentHeroDefault() const {
  const HeroData* current = GetCurrentHeroData();
  return current && IsDefaultHero(*current);
}

bool HeroesController::IsDefaultHero(const HeroData& heroData) const {
  return heroData.heroName() == heroConfigs_->configs.front().heroName;
}

// Callers pass a skin name, while currentSkin holds the model that the config maps it to. An empty
// name means the hero's first skin.
void HeroesController::SetCurrentSkin(HeroData& heroData, const std::string& skinName) {
  const std::string name = skinName.empty() ? heroData.config->skins.front().skinName : skinName;
  // Choosing the skin already worn ends here, without a write to the store.
  if (heroData.config->GetSkinName(heroData.currentSkin) == name) return;
  const std::string model = heroData.config->GetSkin(name);
  if (model.empty()) {
    engine::Log::Error("SetCurrentSkin: " + heroData.heroName() + " has no skin named \"" + name + "\"");
    return;
  }
  heroData.currentSkin = model;
  // The skin can also be changed on a hero that is not owned; storing 1 for it would unlock it at
  // the next load.
  Store(heroData, IsHeroOpen(*heroData.config) ? 1 : 0);
}

void HeroesController::OnHeroChoose(OnHeroChooseEventArgs* const& args) {
  if (!args || !args->heroData) return;
  // A hero the player does not own leaves the first hero current, yet its skin is still set and
  // stored below.
  SetCurrentHero(args->heroData->heroName());
  SetCurrentSkin(*args->heroData, args->skinName);
}

void HeroesController::OnNewHeroSkinOpen(OnNewHeroSkinOpenEventArgs* const& args) {
  if (!args || !args->heroConfig) return;
  // An owned hero keeps the skin it wears and is saved as owned. For a locked one the skin is kept
  // in the locked entry and saved with 0, to be found again later.
  if (HeroData* owned = GetHeroDataByConfig(*args->heroConfig)) {
    owned->AddNewSkin(args->skinName);
    SaveHeroData(*owned);
  } else {
    HeroData& locked = GetLockedHeroData(*args->heroConfig);
    locked.AddNewSkin(args->skinName);
    // Winning a skin does not put it on: a locked hero shows its first open one.
    locked.currentSkin = locked.openSkins.front();
    SaveHeroDataButNotUnlock(locked);
  }
  PublishDataUpdate();
}

void HeroesController::SetAsNewHero(const HeroData& heroData) {
  // The mark is written only when it is 0, so repeated calls cost no further writes.
  if (NetworkPrefs::GetInt(NewMarkKey(heroData)) == 0) NetworkPrefs::SetInt(NewMarkKey(heroData), 1);
}

bool HeroesController::IsHeroNew(const HeroData& heroData) const { return NetworkPrefs::GetInt(NewMarkKey(heroData)) == 1; }

void HeroesController::RemoveHeroFromNew(const HeroData& heroData) {
  // Listeners are told only when a mark was really removed.
  if (!IsHeroNew(heroData)) return;
  NetworkPrefs::SetInt(NewMarkKey(heroData), 0);
  PublishDataUpdate();
}

// Counts owned heroes only; a mark on a locked hero is not included.
int HeroesController::GetNewHeroesCount() const {
  return static_cast<int>(std::count_if(heroesData_.begin(), heroesData_.end(), [this](const auto& data) { return IsHeroNew(*data); }));
}

// Builds a temporary hero that is not added to the roster or stored, so the player's own data for
// the same hero is unchanged.
void HeroesController::AddTrainingHero(const std::string& heroName, const std::string& skinName) {
  const HeroConfig* config = heroConfigs_->GetHeroConfig(heroName);
  if (!config) {
    engine::Log::Error("AddTrainingHero: no hero named \"" + heroName + "\"");
    return;
  }
  auto training = std::make_unique<HeroData>();
  training->config = config;
  training->currentSkin = config->GetSkin(skinName);
  // An unknown skin name falls back to the default skin.
  if (training->currentSkin.empty()) training->currentSkin = config->GetDefaultSkin();
  // The training hero gets a copy of the owned hero's skins; for a hero not owned the list stays
  // empty.
  if (const HeroData* owned = GetHeroDataByConfig(*config)) training->openSkins = owned->openSkins;
  training->powerLevel = kTrainingLevel;
  // The level sums already hold the base, so the base counts twice, as the training hero always has.
  training->health = config->baseHealth + GetHealthOnLevel(*training, kTrainingLevel);
  // Damage follows the same sum with 200 on top: a base of 100 and a level sum of 400 give 700.
  training->damage = config->baseDamage + GetDamageOnLevel(*training, kTrainingLevel) + kTrainingExtraDamage;
  training->defence = config->baseDefence;
  training->critChance = config->baseCritChance;
  training->perk1Level = kTrainingPerkLevel;
  training->perk2Level = kTrainingPerkLevel;
  // Replaces any earlier training hero. The device flag is set with it, and DeleteTrainingHeroData
  // undoes both, so the two should change together.
  fakeHero_ = std::move(training);
  engine::DeviceSettings::SetInt("IsTraining", 1);
}

void HeroesController::DeleteTrainingHeroData() {
  fakeHero_.reset();
  engine::DeviceSettings::SetInt("IsTraining", 0);
}

std::string HeroesController::GetHeroJonData(const HeroData& heroData) const { return HeroRecord::Of(heroData, 1).ToJson(); }

// Returns the hero's name and its record as owned, without storing it. For an owned hero the
// points are added to the live data, so a second call adds them again; for another hero a
// throwaway record is used and the roster does not grow.
std::pair<std::string, std::string> HeroesController::GetHeroJsonForSave(const HeroConfig& heroConfig, int pointsToAdd) {
  if (HeroData* owned = GetHeroDataByConfig(heroConfig)) {
    owned->heroPoints += pointsToAdd;
    return {heroConfig.heroName, GetHeroJonData(*owned)};
  }
  std::unique_ptr<HeroData> fresh = NewRecord(heroConfig);
  fresh->currentSkin = heroConfig.GetDefaultSkin();
  fresh->heroPoints = pointsToAdd;
  return {heroConfig.heroName, GetHeroJonData(*fresh)};
}

// Unlike GetHeroJsonForSave, this makes an unowned hero owned in memory straight away and tells
// listeners. The returned text still has to be stored by the caller.
std::pair<std::string, std::string> HeroesController::GetTransactionData(const HeroConfig& heroConfig, int pointsToAdd) {
  HeroData* data = GetHeroDataByConfig(heroConfig);
  if (data) {
    data->heroPoints += pointsToAdd;
  } else {
    // Called for its effect: it makes sure the entry exists, with skins won earlier, so that
    // extract finds it.
    GetLockedHeroData(heroConfig);
    auto node = lockedHeroesData_.extract(heroConfig.heroName);
    // The plain pointer stays valid after the move below, since only ownership passes to
    // heroesData_.
    data = node.mapped().get();
    // Assigned rather than added, so a hero that was locked starts with exactly these points.
    data->heroPoints = pointsToAdd;
    heroesData_.push_back(std::move(node.mapped()));
  }
  std::pair<std::string, std::string> text{heroConfig.heroName, GetHeroJonData(*data)};
  // Sent after the text is built, so listeners cannot alter what is returned.
  PublishDataUpdate();
  return text;
}

// Describes the hero as it was before a transaction, and needs the hero to be in the roster
// already. With oldPoints 30, a hero owned before gives flag 1 and 30 points; a new one gives flag
// 0 and 0 points, whatever oldPoints says.
std::string HeroesController::GetOldTransactionData(const std::string& heroName, int oldPoints, bool isNew) const {
  const HeroData* data = GetHeroDataByName(heroName);
  if (!data) {
    engine::Log::Error("GetOldTransactionData: the player owns no hero named \"" + heroName + "\"");
    return {};
  }
  // Works on a separate record, so the live data keeps its present points.
  HeroRecord record = HeroRecord::Of(*data, isNew ? 0 : 1, !isNew);
  record.points = isNew ? 0 : oldPoints;
  return record.ToJson();
}

}  // namespace heroes
