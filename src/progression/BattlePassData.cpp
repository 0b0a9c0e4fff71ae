/*
 * Loads the authored pass data, then the server's seasons, and answers which season is current.
 * Awake reads the explorer track, chest names, icons and crystal price; when the A/B tests are
 * ready, OnABTestsReady picks a document, turns it into seasons and publishes
 * OnBattlePassDataReadyEvent. That order matters because the season reader is given the chest
 * names, icons and price from the authored file. Later lookups go through curConfigNumber_, which
 * is -1 or a valid index into seasons_.
 */
#include "src/progression/BattlePassData.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/core/data/BattlePassGoldItems.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/battlepass/BattlePassRewardReader.h"

namespace progression {
namespace {

constexpr const char* kAuthoredFile = "battlepass/BattlePassData.json";

const player::HeroesConfigs* HeroCatalogue() {
  try {
    return &player::HeroesConfigs::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass: the hero catalogue is not read; hero rewards find no hero: ") + error.what());
    return nullptr;
  }
}

const std::vector<BPRewardContent>& NoTiers() {
  static const std::vector<BPRewardContent> none;
  return none;
}

}  // namespace

BattlePassData* BattlePassData::Get() { return engine::Singleton<BattlePassData>::Get(); }

void BattlePassData::Awake() {
  if (!engine::Singleton<BattlePassData>::KeepFirst(*this)) return;
  // Gold items and pass data are read in separate try blocks, so a failure in one does not keep
  // the other from loading.
  try {
    goldItems_ = core::BattlePassGoldItems::Get().goldItems;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass gold items not read: ") + error.what());
  }
  try {
    ReadPassesData(engine::DataAssets::LoadJson(kAuthoredFile), kAuthoredFile);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass data not read; no explorer track: ") + error.what());
  }
  subs_.Add<backend::OnABTestsReadyEvent>(this, &BattlePassData::OnABTestsReady);
}

void BattlePassData::ReadPassesData(const engine::Json& json, const std::string& file) {
  explorerPassRewards_.clear();
  try {
    const engine::DataReader reader(json, file);
    rewardCrystalsCost_ = reader.Optional("rewardCrystalsCost", 30);
    chestsNames_ = reader.List<std::string>("chestsNames");
    tutorChest_ = reader.Optional("tutorChest", std::string());
    secondTutorChest_ = reader.Optional("secondTutorChest", std::string());
    icons_ = reader.Required<RandomItemIcons>("randomItemIcons");
    BattlePassRewardReader tiers(chestsNames_, icons_, core::ItemsMap::Get(), HeroCatalogue());
    infinityReward_ = tiers.ReadTier(reader.Child("infinityReward"));
    const engine::DataReader explorer = reader.Child("explorerPassRewards");
    for (std::size_t i = 0; i < explorer.size(); ++i) explorerPassRewards_.push_back(tiers.ReadTier(explorer.At(i)));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass data not read; no explorer track: ") + error.what());
    // One bad tier empties the whole track, which would otherwise be left cut short and end the
    // explorer pass early. Values read before the failure, such as the crystal price, stay set.
    explorerPassRewards_.clear();
  }
}

int BattlePassData::GetBattlePassSeasonNumber() {
  const BattlePassData* data = Get();
  const BPSeason* season = data ? data->currentSeason() : nullptr;
  return season ? season->seasonNumber : 0;
}

bool BattlePassData::IsSkinInBattlePass(std::string_view skinName) {
  const BattlePassData* data = Get();
  return data && std::find(data->battlePassSkins_.begin(), data->battlePassSkins_.end(), skinName) != data->battlePassSkins_.end();
}

// The pointer leads into seasons_, so it must not be kept across a SetSeasonConfig call, which
// clears that vector.
const BPSeason* BattlePassData::currentSeason() const {
  return curConfigNumber_ < 0 ? nullptr : &seasons_[static_cast<std::size_t>(curConfigNumber_)];
}

const std::vector<BPRewardContent>& BattlePassData::GetRewards(bool isExplorerPass) const {
  if (isExplorerPass) return explorerPassRewards_;
  const BPSeason* season = currentSeason();
  return season ? season->rewards : NoTiers();
}

std::optional<engine::DateTime> BattlePassData::GetStartTime() const {
  const BPSeason* season = currentSeason();
  if (!season) return std::nullopt;
  return season->startDate.Midnight();
}

std::optional<engine::DateTime> BattlePassData::GetEndTime() const {
  const BPSeason* season = currentSeason();
  if (!season) return std::nullopt;
  return season->endDate.Midnight();
}

std::optional<engine::TimeSpan> BattlePassData::GetTimePassed() const {
  const std::optional<engine::DateTime> start = GetStartTime();
  if (!start) return std::nullopt;
  // The cheat panel's days are added to now here and in BattlePass::GetTimeRemain alike, so time
  // passed and time left still add up to the season's length.
  return core::TimeManager::UtcNow().AddDays(devtools::CheatPanel::GetDays()) - *start;
}

void BattlePassData::SetSeasonConfig(const std::string& document, engine::DateTime now) {
  // Cleared together and first, so each early return below leaves no seasons and an index of -1,
  // not an index into an old list.
  seasons_.clear();
  battlePassSkins_.clear();
  curConfigNumber_ = -1;
  if (document.empty()) return;
  // Malformed text does not throw with these arguments; it yields a value that is not an array,
  // which the check below catches.
  const engine::Json json = engine::Json::parse(document, nullptr, false);
  if (!json.is_array()) {
    engine::Log::Error("Battle pass document not read: it is not a list of seasons");
    return;
  }
  const core::ItemsMap* catalogue = nullptr;
  try {
    catalogue = &core::ItemsMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass document not read: the item catalogue is not read: ") + error.what());
    return;
  }
  BattlePassRewardReader reader(chestsNames_, icons_, *catalogue, HeroCatalogue());
  const engine::DataReader list(json, "battle pass document");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each season has its own try, so a bad one does not stop the rest. Indexes then follow
    // seasons_, not the document: if the second of three is left out, the third gets index 1.
    try {
      seasons_.push_back(reader.ReadSeason(list.At(i), rewardCrystalsCost_));
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Battle pass season left out: ") + error.what());
    }
  }
  battlePassSkins_ = reader.skins();
  for (std::size_t i = 0; i < seasons_.size(); ++i) {
    // The start is inclusive and the end exclusive. With a start date of 1 March and an end date
    // of 1 April, 31 March 23:59 is inside and 1 April 00:00 is not; where seasons overlap, the
    // first in the list wins.
    if (seasons_[i].startDate.Midnight() <= now && now < seasons_[i].endDate.Midnight()) {
      curConfigNumber_ = static_cast<int>(i);
      break;
    }
  }
  if (const BPSeason* season = currentSeason()) {
    engine::Log::Info("Battle pass season " + std::to_string(season->seasonNumber) + " is current");
  } else {
    engine::Log::Info("Battle pass: no season is current");
  }
}

std::string BattlePassData::SeasonsDocument() {
  const std::string document = backend::GameConfigManager::GetBattlePassJson().value_or("");
  // The test's seasons are used only while the test is active with config number 1. If its entry
  // is absent or not a list, the server's document is returned after all.
  if (!backend::ABTestManager::IsBattlePassTestActive() || backend::ABTestManager::GetBattlePassConfigNumber() != 1) {
    return document;
  }
  engine::Log::Info("Load test battle pass config");
  const engine::Json tests = engine::Json::parse(backend::GameConfigManager::GetABTestsJson().value_or(""), nullptr, false);
  if (!tests.is_object() || !tests.contains("battlePassTest")) return document;
  if (!tests["battlePassTest"].is_array()) {
    engine::Log::Error("Battle pass: the A/B entry \"battlePassTest\" is not a list of seasons; the server's seasons are read");
    return document;
  }
  engine::Log::Info("Get test battle pass config json");
  return tests["battlePassTest"].dump();
}

void BattlePassData::OnABTestsReady() {
  engine::Log::Info("OnABTestReady");
  // Later readiness events keep the seasons and the current index as they are, but the event below
  // still goes out each time and makes BattlePass repeat its season check.
  if (isConfigRead_) {
    engine::Log::Info("battle pass config already loaded");
  } else {
    engine::Log::Info("SetSeasonConfig");
    SetSeasonConfig(SeasonsDocument(), core::TimeManager::GetUtcNow());
    isConfigRead_ = true;
  }
  core::GlobalEventManager::Get().GetEvent<OnBattlePassDataReadyEvent>().Publish();
}

}  // namespace progression
