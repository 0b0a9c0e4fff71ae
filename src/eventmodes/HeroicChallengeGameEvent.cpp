#include "src/eventmodes/HeroicChallengeGameEvent.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/events/EventEntryValues.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/battlepass/BPRewardContent.h"
#include "src/progression/battlepass/RandomItemIcons.h"
#include "src/run/GameModeEvents.h"

namespace eventmodes {
namespace {

using engine::DataReader;
using events::IntOr;
using events::RequiredInt;

// The roster's catalogue once the roster stands, else the shipped one.
const player::HeroConfig* FindHero(std::string_view name) {
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) return roster->GetHeroConfig(name);
  try {
    return player::HeroesConfigs::Get().GetHeroConfig(name);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Heroic challenge: the hero catalogue is not read; no hero rewards: ") + error.what());
    return nullptr;
  }
}

const progression::RandomItemIcons& ItemIcons() {
  static const progression::RandomItemIcons icons{
      "random epic staff", "random epic chest", "random epic necklace", "random epic ring", "random epic earring",
      "random rare staff", "random rare chest", "random rare necklace", "random rare ring", "random rare earring"};
  return icons;
}

progression::BPItemReward ReadItems(const DataReader& items) {
  progression::BPItemReward out;
  out.itemType = core::ReadItemType(items.Child("type"));
  out.itemQuality = core::ReadItemQuality(items.Child("quality"));
  out.itemsCount = RequiredInt(items, "count");
  out.icon = HeroicChallengeGameEvent::GetItemsIcon(out);
  return out;
}

// "chest", "gold" and "items", which both tracks test first; false when the object holds none.
bool ReadCommonKind(const DataReader& reward, progression::BPReward& out) {
  if (!reward.json().is_object()) reward.Fail("expected a reward object");
  if (reward.Has("chest")) {
    out.chest = core::Chest::Get(reward.Required<std::string>("chest"));
  } else if (reward.Has("gold")) {
    out.gold = RequiredInt(reward, "gold");
  } else if (reward.Has("items")) {
    out.items = ReadItems(reward.Child("items"));
  } else {
    return false;
  }
  return true;
}

// "ingots" and "crystals", which both tracks test last.
void ReadCurrencyKind(const DataReader& reward, progression::BPReward& out) {
  if (reward.Has("ingots")) {
    out.ingots = RequiredInt(reward, "ingots");
  } else if (reward.Has("crystals")) {
    out.crystals = RequiredInt(reward, "crystals");
  }
}

events::GameEventRewardPack ReadPack(const DataReader& pack) {
  events::GameEventRewardPack out;
  out.minRank = RequiredInt(pack, "minRank");
  out.maxRank = RequiredInt(pack, "maxRank");
  out.gold = IntOr(pack, "gold", 0);
  out.crystals = IntOr(pack, "crystals", 0);
  if (pack.Has("item")) out.itemQuality = core::ReadItemQuality(pack.Child("item"));
  out.heroCopies = IntOr(pack, "heroCopies", 0);
  out.ingots = IntOr(pack, "ingots", 0);
  return out;
}

void ReadKillSteps(const DataReader& entry, HeroicChallengeGameEventData& data) {
  data.timeFromMobs = RequiredInt(entry, "timeFromMobs");
  data.timeFromMobsChance = static_cast<float>(RequiredInt(entry, "timeFromMobsChance")) / 100.0f;
  data.canSpawnElites = RequiredInt(entry, "spawnElites") == 1;
  data.startLevelTime = RequiredInt(entry, "startLevelTime");
  const DataReader steps = entry.Child("tokensForMobs");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DataReader step = steps.At(i);
    if (step.size() != 2) step.Fail("expected [kills, points]");
    const auto value = [&](std::size_t at) {
      const DataReader number = step.At(at);
      if (!number.json().is_number_integer()) number.Fail("expected a JSON integer (no decimal point)");
      return number.As<int>();
    };
    data.mobsAndTokens.push_back({value(0), value(1)});
  }
}

void ReadHeroConfig(const DataReader& config, HeroicChallengeGameEventData& data) {
  const core::ItemsMap& items = core::ItemsMap::Get();
  data.weaponItem = items.GetByName(config.Required<std::string>("weaponItem"));
  data.weaponItemLevel = RequiredInt(config, "weaponItemLevel");
  data.heroLevel = RequiredInt(config, "heroLevel");
  data.chestItem = items.GetByName(config.Required<std::string>("chestItem"));
  data.chestItemLevel = RequiredInt(config, "chestItemLevel");
}

std::shared_ptr<HeroicChallengeGameEventData> Build(const DataReader& entry) {
  if (!entry.json().is_object()) entry.Fail("expected an entry object");
  auto data = std::make_shared<HeroicChallengeGameEventData>();
  data->eventNumber = RequiredInt(entry, "eventNumber");
  data->startDate = events::RequiredDate(entry, "statDate");
  data->endDate = events::RequiredDate(entry, "endDate");
  data->announcementDate = events::RequiredDate(entry, "announcementDate");
  data->eventType = events::GameEventType::heroic_challenge;
  data->maxEnergy = RequiredInt(entry, "maxEnergy");
  data->maxPointsOnMap = RequiredInt(entry, "maxPointsOnMap");
  if (const HeroicChallengeGameEvent* mode = HeroicChallengeGameEvent::Get()) {
    data->coinSprite = mode->coinSprite();
    data->coinSpritePass = mode->coinSpritePass();
  }
  data->eventName = "tkHeroicChallenge";
  data->difficult = static_cast<float>(RequiredInt(entry, "difficult")) / 100.0f;
  // The kill steps and their timer settings come as one group or not at all.
  if (entry.Has("timeFromMobs")) ReadKillSteps(entry, *data);
  const events::HeroicPassData pass = events::GameEventsManager::GetHeroicPassData(data->eventNumber);
  data->isSpecialTicketsOfferBought = pass.isSpecialTicketsOfferBought;
  data->isHeroicPassActive = pass.isHeroicPassActive;
  data->points = pass.points;
  data->freeRewardNumber = pass.freeRewardNumber;
  data->heroicPassRewardNumber = pass.heroicPassRewardNumber;
  data->isNewEvent = pass.isNewEvent;
  const DataReader packs = entry.Child("rewardsPacks");
  for (std::size_t i = 0; i < packs.size(); ++i) data->rewardsPacks.push_back(ReadPack(packs.At(i)));
  data->lastHeroName.clear();
  ReadHeroConfig(entry.Child("heroConfig"), *data);
  data->mobsWavesNames = entry.List<std::string>("mobsWavesNames");
  data->elitesNames = entry.List<std::string>("elitesNames");
  const DataReader tiers = entry.Child("rewards");
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const DataReader tier = tiers.At(i);
    progression::BPRewardContent& content = data->rewards.emplace_back();
    content.tokensCost = RequiredInt(tier, "tokensCost");
    HeroicChallengeGameEvent::AddFreeReward(tier, content);
    HeroicChallengeGameEvent::AddBattlePassReward(tier, content);
  }
  return data;
}

}  // namespace

HeroicChallengeGameEvent* HeroicChallengeGameEvent::Get() { return engine::Singleton<HeroicChallengeGameEvent>::Get(); }

void HeroicChallengeGameEvent::Awake() {
  if (!engine::Singleton<HeroicChallengeGameEvent>::KeepFirst(*this)) return;
  subs_.Add<run::OnGameModeUnlockEvent>(this, &HeroicChallengeGameEvent::OnGameModeUnlock);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &HeroicChallengeGameEvent::OnLoginNetPrefsReady);
}

const std::string& HeroicChallengeGameEvent::eventIcon() const { return core::GameModeLooks::Get().heroicChallenge.icon; }

std::string HeroicChallengeGameEvent::GetEventName() const { return engine::Localization::Translate(core::GameModeLooks::Get().heroicChallenge.name); }

void HeroicChallengeGameEvent::UnlockMode() {
  isUnlocked_ = true;
  backend::NetworkPrefs::SetInt(kUnlockedKey, 1);
}

void HeroicChallengeGameEvent::OnGameModeUnlock(const run::GameModeType& mode) {
  if (mode == run::GameModeType::time) UnlockMode();
}

void HeroicChallengeGameEvent::OnLoginNetPrefsReady() { isUnlocked_ = backend::NetworkPrefs::GetInt(kUnlockedKey) == 1; }

std::string HeroicChallengeGameEvent::GetOpenModeCondition() const {
  const progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
  const auto [world, bosses] = rewards ? rewards->GetMapAnsBossNumberForGameMod(run::GameModeType::time) : std::pair{0, 0};
  std::string text = engine::Localization::Translate("tkTooltipUnlockMode");
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(bosses));
  engine::Localization::ReplaceAll(text, "[M]", std::to_string(world));
  return text;
}

std::shared_ptr<HeroicChallengeGameEventData> HeroicChallengeGameEvent::AddEvent(const engine::Json& entry) {
  try {
    return Build(DataReader(entry, "events configuration", "heroic_challenge"));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Heroic challenge entry skipped: ") + error.what());
    return nullptr;
  }
}

void HeroicChallengeGameEvent::AddFreeReward(const DataReader& rewardData, progression::BPRewardContent& reward) {
  const DataReader free = rewardData.Child("freeReward");
  reward.freeReward = {};
  if (!ReadCommonKind(free, reward.freeReward)) ReadCurrencyKind(free, reward.freeReward);
}

void HeroicChallengeGameEvent::AddBattlePassReward(const DataReader& rewardData, progression::BPRewardContent& reward) {
  const DataReader paid = rewardData.Child("battlepassReward");
  progression::BPReward& out = reward.battlepassReward;
  out = {};
  if (ReadCommonKind(paid, out)) return;
  if (paid.Has("item")) {
    const int id = RequiredInt(paid.Child("item"), "itemId");
    if (const core::Item* item = core::ItemsMap::Get().GetByID(id)) {
      out.items.item = item;
      out.items.icon = item->battlePassIcon;
      out.buttonIcon = item->battlePassButtonIcon;
    }
  } else if (paid.json().contains("goldItem")) {
    // The gold item is drawn when the tier is claimed.
    out.isUnique = true;
    out.isGoldItem = true;
  } else if (paid.Has("hero")) {
    out.isUnique = true;
    if (const player::HeroConfig* hero = FindHero(paid.Child("hero").Required<std::string>("name"))) {
      out.heroConfig = hero;
      out.uniqueSlotIcon = hero->battlePassSlotIcon;
      out.buttonIcon = hero->battlePassButtonIcon;
    }
  } else if (paid.Has("skin")) {
    const DataReader skin = paid.Child("skin");
    const std::string skinName = skin.Required<std::string>("skinName");
    if (const player::HeroConfig* hero = FindHero(skin.Required<std::string>("name"))) {
      out.heroConfig = hero;
      out.skinName = skinName;
      if (const player::HeroSkinConfig* config = hero->GetSkinConfig(skinName)) {
        out.uniqueSlotIcon = config->battlePassSlotIcon;
        out.buttonIcon = config->battlePassButtonIcon;
      }
    }
  } else {
    ReadCurrencyKind(paid, out);
  }
}

std::string HeroicChallengeGameEvent::GetItemsIcon(const progression::BPItemReward& items) {
  return ItemIcons().Icon(items.itemQuality, items.itemType);
}

}  // namespace eventmodes
