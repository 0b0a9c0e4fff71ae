// Unlocks, hero points, perk upgrades, power, play time and the roster's queries.
#include "src/heroes/HeroesController.h"

#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/HeroesMap.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/QuestController.h"

namespace heroes {

namespace {
// Both keys carry the hero's name, so each hero has its own pair of times on the device.
std::string StartTimeKey(const player::HeroData& heroData) { return heroData.heroName() + "_start_time"; }
std::string EndTimeKey(const player::HeroData& heroData) { return heroData.heroName() + "_end_time"; }
int ClockSeconds() { return static_cast<int>(engine::Time::time()); }
}  // namespace

// Moves the hero's record from the locked map into the roster. Only the owning pointer moves, so
// the record keeps its address and whatever was gathered in it while locked, except the points,
// which are overwritten.
bool HeroesController::TryOpenHero(const HeroConfig& heroConfig, HeroData*& newHeroData, int heroPoints) {
  if (IsHeroOpen(heroConfig)) {
    newHeroData = nullptr;
    return false;
  }
  // Called for its effect, not its result: the record has to be in the map under heroName, because
  // extract would otherwise return an empty node and mapped() could not be used.
  GetLockedHeroData(heroConfig);
  auto node = lockedHeroesData_.extract(heroConfig.heroName);
  // Taken before the move below, which leaves the node's pointer null.
  newHeroData = node.mapped().get();
  newHeroData->heroPoints = heroPoints;
  heroesData_.push_back(std::move(node.mapped()));
  SaveHeroData(*newHeroData);
  return true;
}

void HeroesController::OnNewHeroOpen(OnNewHeroOpenEventArgs* const& args) {
  if (!args || !args->heroConfig) return;
  HeroData* opened = nullptr;
  // A hero already owned ends here: no points are added, no mark is set and no event goes out.
  if (!TryOpenHero(*args->heroConfig, opened, args->heroPoints)) return;
  // The mark is set before publishing, so handlers of the unlock event already find the hero
  // marked as new.
  SetAsNewHero(*opened);
  core::GlobalEventManager::Get().GetEvent<OnHeroUnlockEvent>().Publish(opened);
  PublishDataUpdate();
}

// Unlike OnNewHeroOpen, this neither marks the hero as new nor publishes an unlock itself.
void HeroesController::OpenIfNotOwned(const std::string& heroName) {
  const HeroConfig* config = GetHeroConfig(heroName);
  if (!config) {
    engine::Log::Error("No hero named \"" + heroName + "\" to open");
    return;
  }
  HeroData* opened = nullptr;
  TryOpenHero(*config, opened, 0);
}

void HeroesController::CheckHeroControllerAndOpenHero(const std::string& heroName) {
  if (loaded_) {
    OpenIfNotOwned(heroName);
  } else {
    StartCoroutine(WaitAndOpenHero(heroName));
  }
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could be dangling by the time it resumes. Ownership is tested after the wait, when the loaded
// roster may turn out to hold the hero.
engine::Routine HeroesController::WaitAndOpenHero(std::string heroName) {
  co_await engine::WaitUntil{[this] { return loaded_; }};
  OpenIfNotOwned(heroName);
}

void HeroesController::OpenAllHeroes() {
  // Heroes already owned keep their records and points. The update is published once, after the
  // whole catalogue is done.
  for (const HeroConfig& config : heroConfigs_->configs) {
    HeroData* opened = nullptr;
    TryOpenHero(config, opened, 0);
  }
  PublishDataUpdate();
}

void HeroesController::RemoveHeroFromList(const HeroConfig& heroConfig) {
  const auto it = std::find_if(heroesData_.begin(), heroesData_.end(), [&](const auto& data) { return data->config == &heroConfig; });
  if (it != heroesData_.end()) {
    // Erasing destroys the record, so the current-hero pointer has to be cleared first or it would
    // dangle. Other pointers to this record end with it too.
    if (currentHeroData_ == it->get()) currentHeroData_ = nullptr;
    heroesData_.erase(it);
  }
  PublishDataUpdate();
}

// An owned hero gains the points, while one not owned is unlocked with them: 20 points take an
// owned hero from 30 to 50, or open a new one at 20. CanGiveHeroPoints is not consulted.
void HeroesController::AddHeroPoints(const HeroConfig& heroConfig, int val) {
  const auto it = std::find_if(heroesData_.begin(), heroesData_.end(), [&](const auto& data) { return data->config == &heroConfig; });
  if (it != heroesData_.end()) {
    (*it)->heroPoints += val;
    SaveHeroData(**it);
  } else {
    HeroData* opened = nullptr;
    TryOpenHero(heroConfig, opened, val);
  }
  PublishDataUpdate();
}

void HeroesController::UpgradePerk(HeroData& heroData, int perkNumber, int pointsCost) {
  // A reference, so the changes below land in the record. The cost is the caller's figure and is
  // not compared with the table, nor is the perk's unlock level checked.
  int& level = perkNumber == 1 ? heroData.perk1Level : heroData.perk2Level;
  if (level < GetMaxPerkLevel()) {
    if (heroData.heroPoints < pointsCost) {
      engine::Log::Error("UpgradePerk: " + heroData.heroName() + " has " + std::to_string(heroData.heroPoints) +
                         " hero points, the perk costs " + std::to_string(pointsCost));
      // Leaves before the publish at the end, since nothing has changed.
      return;
    }
    ++level;
    heroData.heroPoints -= pointsCost;
    SaveHeroData(heroData);
  } else {
    level = GetMaxPerkLevel();
  }
  PublishDataUpdate();
}

void HeroesController::UpdateHeroProgress(HeroData& heroData, int power) {
  const int top = GetMaxPowerLevel();
  const int start = heroData.powerLevel;
  // At the top the power has nowhere to go; the run's play time still counts.
  if (start < top) {
    int cost = GetPowerToNextLevel(heroData.powerLevel);
    int left = heroData.power + power;
    // The cost is read again after each level. With 80 power, a gain of 150 and costs of 100 and
    // 120, 230 falls to 130 and then 10: two levels up, with 10 kept towards the next.
    while (left >= cost) {
      left -= cost;
      // At the top the level stays put while the loop goes on taking that level's cost, so the
      // power kept ends below it.
      heroData.powerLevel = std::min(heroData.powerLevel + 1, top);
      UpdateDerivedStats(heroData);
      cost = GetPowerToNextLevel(heroData.powerLevel);
    }
    heroData.power = left;
  }
  // Start 100 and end 460 add 360 seconds. A run with no end recorded reads 0 - 100, and the
  // negative result is ignored. The times are written under the current hero's name, so heroData
  // should be the hero that played.
  const int played = engine::DeviceSettings::GetInt(EndTimeKey(heroData)) - engine::DeviceSettings::GetInt(StartTimeKey(heroData));
  if (played > 0) heroData.playTime += played;
  // Clearing both times keeps the same run from being counted again: the next difference is 0.
  // This follows the reading above, and the save comes after the play time is added.
  ResetStartPlayTime(heroData);
  ResetEndPlayTime(heroData);
  SaveHeroData(heroData);
  // The quest receives the number of levels gained, but the event is published once however many
  // there were.
  if (const int levels = heroData.powerLevel - start; levels > 0) {
    progression::QuestController::AddSeasonQuestProgress(progression::SeasonQuestType::HeroPowerUp, levels);
    core::GlobalEventManager::Get().GetEvent<OnHeroLevelIncreaseEvent>().Publish(heroData.config);
  }
}

void HeroesController::SetStartPlayTime() {
  // Without a current hero nothing is written.
  if (currentHeroData_) engine::DeviceSettings::SetInt(StartTimeKey(*currentHeroData_), ClockSeconds());
}

void HeroesController::SetEndPlayTime() {
  if (currentHeroData_) engine::DeviceSettings::SetInt(EndTimeKey(*currentHeroData_), ClockSeconds());
}

void HeroesController::ResetStartPlayTime(const HeroData& heroData) { engine::DeviceSettings::SetInt(StartTimeKey(heroData), 0); }
void HeroesController::ResetEndPlayTime(const HeroData& heroData) { engine::DeviceSettings::SetInt(EndTimeKey(heroData), 0); }

std::vector<const player::HeroConfig*> HeroesController::GetOwnedHeroesConfigs() const {
  std::vector<const HeroConfig*> list;
  for (const auto& data : heroesData_) list.push_back(data->config);
  return list;
}

std::vector<std::string> HeroesController::GetOwnedHeroesNames() const {
  std::vector<std::string> list;
  for (const auto& data : heroesData_) list.push_back(data->heroName());
  return list;
}

// A hero is shown one season before it can be won.
std::vector<const player::HeroConfig*> HeroesController::GetAvailableHeroesConfigs() const {
  const int season = progression::BattlePassData::GetBattlePassSeasonNumber();
  std::vector<const HeroConfig*> list;
  for (const HeroConfig& config : heroConfigs_->configs) {
    // In season 3 a hero of season 4 is listed and one of season 5 is not; zero or less means not
    // tied to a season.
    if (config.unlocksInSeason <= 0 || config.unlocksInSeason <= season + 1) list.push_back(&config);
  }
  return list;
}

std::vector<const player::HeroConfig*> HeroesController::GetFreeHeroes(player::HeroQuality heroQuality) const {
  const int season = progression::BattlePassData::GetBattlePassSeasonNumber();
  std::vector<const HeroConfig*> list;
  for (const HeroConfig& config : heroConfigs_->configs) {
    if (config.isEventHero || config.quality != heroQuality || IsHeroOpen(config)) continue;
    // Stricter than GetAvailableHeroesConfigs: in season 3 a hero of season 4 is not yet offered.
    // A hero without a season is offered unless its unlock condition is the progress pass.
    const bool offered = config.unlocksInSeason < 1 ? config.unlockCondition != "tkUnlockHeroInProgressPass"
                                                    : season >= config.unlocksInSeason;
    if (offered) list.push_back(&config);
  }
  return list;
}

std::vector<const player::HeroConfig*> HeroesController::GetAllRareAndEpicHeroes(std::string_view heroNameException) const {
  std::vector<const HeroConfig*> list;
  for (const HeroConfig& config : heroConfigs_->configs) {
    // Only legendary heroes are filtered out, so any other quality passes. The exception is
    // matched against the name term, not the asset name.
    if (config.quality != player::HeroQuality::legendary && config.heroName != heroNameException) list.push_back(&config);
  }
  return list;
}

std::vector<const player::HeroConfig*> HeroesController::GetPlayersHeroesConfigsForPointsReward() const {
  std::vector<const HeroConfig*> list;
  // Built on the data list so that both share one filter and one order.
  for (const HeroData* data : GetPlayersHeroesDataForPointsReward()) list.push_back(data->config);
  return list;
}

std::vector<player::HeroData*> HeroesController::GetPlayersHeroesDataForPointsReward() const {
  std::vector<HeroData*> list;
  for (const auto& data : heroesData_) {
    if (CanGiveHeroPoints(*data)) list.push_back(data.get());
  }
  return list;
}

player::HeroData* HeroesController::GetRandomHeroData() const {
  // An empty roster has no index to draw, so it is answered before the random call.
  if (heroesData_.empty()) return nullptr;
  return heroesData_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(heroesData_.size())))].get();
}

// Results follow the order of skinNames, then the catalogue. A name listed twice appears twice,
// and a skin name found under several heroes gives one entry for each.
std::vector<const player::HeroSkinConfig*> HeroesController::GetHeroSkinConfigs(const std::vector<std::string>& skinNames,
                                                                                bool useFilter, bool ownStatus) {
  std::vector<const player::HeroSkinConfig*> list;
  for (const std::string& name : skinNames) {
    for (const HeroConfig& config : heroConfigs_->configs) {
      const player::HeroSkinConfig* skin = config.GetSkinConfig(name);
      if (!skin) continue;
      if (useFilter) {
        const HeroData* owned = GetHeroDataByConfig(config);
        // A hero not owned is judged by its locked record, so skins won before the hero count as
        // owned. The reference binds to the record itself; nothing is copied.
        const HeroData& record = owned ? *owned : GetLockedHeroData(config);
        if (record.HasOpenSkinWithName(name) != ownStatus) continue;
      }
      list.push_back(skin);
    }
  }
  return list;
}

const player::HeroConfig* HeroesController::GetHeroConfig(std::string_view heroName) const {
  if (!heroConfigs_) return nullptr;
  if (const HeroConfig* config = heroConfigs_->GetHeroConfig(heroName)) return config;
  // The second try goes through the asset name: "Demon" finds its definition, whose name term is
  // then looked up in the roster's catalogue.
  const core::HeroDefinition* definition = core::HeroesMap::Get().Find(heroName);
  return definition ? heroConfigs_->GetHeroConfig(definition->nameLocalizationKey) : nullptr;
}

const player::HeroConfig* HeroesController::GetHeroConfigForSkin(std::string_view skinName) const {
  return GetHeroAndSkinConfigByName(skinName).first;
}

const player::HeroSkinConfig* HeroesController::GetHeroSkinConfigByName(std::string_view skinName) const {
  return GetHeroAndSkinConfigByName(skinName).second;
}

std::pair<const player::HeroConfig*, const player::HeroSkinConfig*> HeroesController::GetHeroAndSkinConfigByName(
    std::string_view skinName) const {
  // An empty name means the default skin elsewhere in the roster, so it cannot point to one hero.
  // Otherwise the first match in catalogue order wins.
  if (skinName.empty()) return {nullptr, nullptr};
  for (const HeroConfig& config : heroConfigs_->configs) {
    if (const player::HeroSkinConfig* skin = config.GetSkinConfig(skinName)) return {&config, skin};
  }
  return {nullptr, nullptr};
}

}  // namespace heroes
