/*
 * Chooses the day's special offers, keeps the choice in NetworkPrefs and drops an offer once it is
 * bought. When the heroes are ready, the stored generation time decides whether a new choice is
 * made and saved or the saved one is read back; both paths end in currentOffers_. The stored form
 * holds offer names and the items and heroes picked for them, so loading joins it with the
 * authored configs by name. Picks are matched by their position among rewards of the same kind, so
 * SaveOffers and LoadOffers must walk the rewards in the same order.
 */
#include "src/offers/SpecialOffersController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/IListExtensions.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemsController.h"
#include "src/offers/SpecialOffersData.h"
#include "src/offers/SpecialOffersEvents.h"
#include "src/progression/WorldsData.h"
#include "src/player/roster/HeroData.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
using nlohmann::ordered_json;

bool IsAlreadyInPackList(const core::Item& item, const std::vector<const core::Item*>& list) {
  return std::any_of(list.begin(), list.end(), [&](const core::Item* other) { return other->ID == item.ID; });
}
}  // namespace

const SpecialOffersData& SpecialOffersData::Get() { return Load("rewards/SpecialOffersData.json"); }

const SpecialOffersData& SpecialOffersData::Load(std::string_view relativePath) {
  return engine::DataAssets::Load<SpecialOffersData>(relativePath);
}

const SpecialOfferConfig* SpecialOffersData::GetConfigByID(std::string_view offerName) const {
  for (const SpecialOfferConfig& config : configs) {
    if (config.offerName == offerName) return &config;
  }
  return nullptr;
}

SpecialOffersController* SpecialOffersController::Get() { return engine::Singleton<SpecialOffersController>::Get(); }

void SpecialOffersController::Awake() {
  if (!engine::Singleton<SpecialOffersController>::KeepFirst(*this)) return;
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &SpecialOffersController::OnHeroesControllerReady);
  subs_.Add<OnSpecialOfferTransactionSuccessEvent>(this, &SpecialOffersController::OnTransactionSuccess);
}

const SpecialOffersData& SpecialOffersController::offersData() const {
  // A list set through SetOffersData takes the place of the authored file; it is not owned and
  // must outlive its use here.
  return offersData_ ? *offersData_ : SpecialOffersData::Get();
}

engine::DateTime SpecialOffersController::GetOffersEndTime() { return TimeManager::Get1AM(); }

void SpecialOffersController::OnHeroesControllerReady() {
  if (GetTimeForNextGeneration() < TimeManager::GetLocalTime()) {
    GenerateOffers();
    SaveOffers();
    // Stored after the offers, so a run that ends between the two steps chooses again instead of
    // keeping an older list until the next time.
    SetTimeForNextGeneration();
  } else {
    LoadOffers();
  }
  // Set before the event goes out, so a listener that asks isReady() gets true.
  isReady_ = true;
  core::GlobalEventManager::Get().GetEvent<OnSpecialOffersReadyEvent>().Publish();
}

engine::DateTime SpecialOffersController::GetTimeForNextGeneration() {
  const std::int64_t seconds = NetworkPrefs::GetLong(kTimeKey);
  // 0 stands for no stored time and becomes the earliest date, which makes a generation due at
  // once.
  return seconds == 0 ? engine::DateTime::MinValue : TimeManager::GetDateTimeFromUnixSeconds(seconds);
}

void SpecialOffersController::SetTimeForNextGeneration() {
  const auto seconds = static_cast<std::int32_t>(TimeManager::GetUnixTimeSeconds(TimeManager::Get1AM()));
  NetworkPrefs::SetLong(kTimeKey, seconds);
}

// Rewards are filled before the shuffle and the cut, so an offer that cannot be filled does not
// use up a place. Each offer is filled on its own copy because LoadOffers starts from the authored
// configs again.
void SpecialOffersController::GenerateOffers() {
  std::vector<SpecialOfferConfig> eligible;
  for (const SpecialOfferConfig& authored : offersData().configs) {
    if (!authored.CanAdd()) continue;
    SpecialOfferConfig config = authored;
    if (FillRewards(config)) eligible.push_back(std::move(config));
  }
  core::IListExtensions::Shuffle(eligible);
  // A negative maxOffersCount counts as 0; converted straight to size_t it would become huge and
  // let every offer through. With 8 eligible offers and a limit of 5, 5 remain.
  const auto count = std::min<std::size_t>(eligible.size(), static_cast<std::size_t>(std::max(0, offersData().maxOffersCount)));
  eligible.resize(count);
  currentOffers_ = std::move(eligible);
}

// Rewards are filled in place one after another, so on false the config may be half filled and has
// to be thrown away. Each item or hero reward makes its own draw, so two in one offer may get the
// same one. A chest is only checked to exist; the other kinds pass through as authored.
bool SpecialOffersController::FillRewards(SpecialOfferConfig& config) {
  for (SpecialOfferReward& reward : config.rewards) {
    if (reward.rewardType == SpecialOfferRewardType::chest && !core::Chest::Get(reward.chest)) {
      engine::Log::Error("SpecialOffersController: no chest \"" + reward.chest + "\" for " + config.offerName +
                         "; the offer is left out");
      return false;
    }
    if (reward.rewardType == SpecialOfferRewardType::item) {
      const std::optional<ItemsPackVariant> variant = GenerateItem();
      if (!variant) {
        engine::Log::Error("SpecialOffersController: no item for an item reward of " + config.offerName +
                           "; the offer is left out");
        return false;
      }
      reward.item = variant->item->name;
      reward.count = variant->count;
    } else if (reward.rewardType == SpecialOfferRewardType::hero) {
      const heroes::HeroesController* roster = heroes::HeroesController::Get();
      const player::HeroData* hero = roster ? roster->GetRandomHeroData() : nullptr;
      if (!hero) {
        engine::Log::Error("SpecialOffersController: no owned hero for " + config.offerName + "; the offer is left out");
        return false;
      }
      reward.heroName = hero->heroName();
    }
  }
  return true;
}

// Takes the first progress level whose itemsCount is at least 1: values of 0, 0, 4 and 10 give 4.
// On false, count is left untouched.
bool SpecialOffersController::TryGetItemsCount(const core::Item& item, int& count) {
  if (!item.progress) return false;
  for (const core::ItemProgressData& level : item.progress->data) {
    if (level.itemsCount >= 1) {
      count = level.itemsCount;
      return true;
    }
  }
  return false;
}

// Builds one pool from the player's items and up to four others, then draws a single item from it.
// Whatever enters the pool has passed TryGetItemsCount, so the count calculation at the end can
// rely on progress being set and its data not being empty. Without an items controller the pool
// holds only the others.
std::optional<SpecialOffersController::ItemsPackVariant> SpecialOffersController::GenerateItem() {
  std::vector<const core::Item*> candidates;
  int unused = 0;
  if (items::ItemsController* owned = items::ItemsController::Get()) {
    for (const auto& record : owned->GetAllPlayersItems()) {
      const core::Item* item = std::get<0>(record);
      if (item && TryGetItemsCount(*item, unused)) candidates.push_back(item);
    }
  }
  const int world = core::WorldsData::GetWorldNumber();
  std::vector<const core::Item*> rares;
  std::vector<const core::Item*> epics;
  for (const core::Item* item : core::ItemsMap::Get().GetAllUnlockedItems()) {
    // Only levels of the current world and the one before it qualify: in world 3, levels 2 and 3.
    if (item->level != world - 1 && item->level != world) continue;
    // candidates holds just the player's own items at this point, so this keeps them from entering
    // the pool twice.
    if (IsAlreadyInPackList(*item, candidates)) continue;
    if (item->itemQuality == core::ItemQuality::rare) rares.push_back(item);
    else if (item->itemQuality == core::ItemQuality::epic) epics.push_back(item);
  }
  // Two draws from the rares, then two from the epics. An item that joins the pool leaves its
  // group, so the second draw cannot repeat it; an item without a usable count uses up the draw.
  for (std::vector<const core::Item*>* group : {&rares, &rares, &epics, &epics}) {
    if (group->empty()) continue;
    const int pick = engine::Random::Range(0, static_cast<int>(group->size()));
    const core::Item* item = (*group)[static_cast<std::size_t>(pick)];
    if (!TryGetItemsCount(*item, unused)) continue;
    candidates.push_back(item);
    group->erase(group->begin() + pick);
  }
  if (candidates.empty()) return std::nullopt;
  const core::Item* item = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  const int p = item->progress->data.front().itemsCount;
  // The count is drawn between the base and one and a half times it, rounded up: p = 5 gives
  // ceil(7.5) = 8 and so Range(5, 8). With p = 0 top is 0 too, and no draw is made.
  const int top = static_cast<int>(std::ceil(1.5 * p));
  int count = top > p ? engine::Random::Range(p, top) : p;
  // The minimum applies after the draw, so 2 of a rare item become 5. Any quality other than rare
  // takes the epic minimum.
  count = std::max(count, item->itemQuality == core::ItemQuality::rare ? minRareItemsCount : minEpicItemsCount);
  return ItemsPackVariant{item, std::min(count, kMaxItemsCount)};
}

// An offer with item, gold, item and hero rewards gets two entries each in itemsIDs and
// itemsCounts and one in heroesNames. The gold reward is not stored; loading takes it from the
// authored config.
void SpecialOffersController::SaveOffers() const {
  ordered_json offers = ordered_json::array();
  for (const SpecialOfferConfig& config : currentOffers_) {
    ordered_json entry;
    entry["name"] = config.offerName;
    ordered_json ids = ordered_json::array();
    ordered_json counts = ordered_json::array();
    ordered_json heroes = ordered_json::array();
    for (const SpecialOfferReward& reward : config.rewards) {
      if (reward.rewardType == SpecialOfferRewardType::item) {
        const core::Item* item = core::ItemsMap::Get().GetByName(reward.item);
        // An item that is not found still gets an entry, so IDs and counts stay paired and later
        // items keep their places.
        ids.push_back(item ? item->ID : -1);
        counts.push_back(reward.count);
      } else if (reward.rewardType == SpecialOfferRewardType::hero) {
        heroes.push_back(reward.heroName);
      }
    }
    if (!ids.empty()) {
      entry["itemsIDs"] = ids;
      entry["itemsCounts"] = counts;
    }
    if (!heroes.empty()) entry["heroesNames"] = heroes;
    offers.push_back(entry);
  }
  NetworkPrefs::SetString(kDataKey, offers.dump());
}

void SpecialOffersController::LoadOffers() {
  currentOffers_.clear();
  const std::string text = NetworkPrefs::GetString(kDataKey);
  if (text.empty()) return;
  // With exceptions turned off, broken JSON gives a discarded value, which is no array and ends in
  // the error branch below.
  const ordered_json stored = ordered_json::parse(text, nullptr, false);
  if (!stored.is_array()) {
    engine::Log::Error("SpecialOffersController: \"" + std::string(kDataKey) + "\" is no list; no offers until the next choice");
    return;
  }
  for (const ordered_json& entry : stored) {
    const std::string name = entry.is_object() ? entry.value("name", std::string()) : std::string();
    const SpecialOfferConfig* authored = offersData().GetConfigByID(name);
    if (!authored) {
      engine::Log::Error("SpecialOffersController: a stored offer \"" + name + "\" is not authored; dropped");
      continue;
    }
    SpecialOfferConfig config = *authored;
    const ordered_json& ids = entry.contains("itemsIDs") ? entry["itemsIDs"] : ordered_json::array();
    const ordered_json& counts = entry.contains("itemsCounts") ? entry["itemsCounts"] : ordered_json::array();
    const ordered_json& heroes = entry.contains("heroesNames") ? entry["heroesNames"] : ordered_json::array();
    // These two count only rewards of their own kind, the order in which SaveOffers filled the
    // lists. A reward past the end of its list keeps its authored fields.
    std::size_t item = 0;
    std::size_t hero = 0;
    bool readable = ids.is_array() && counts.is_array() && heroes.is_array();
    for (SpecialOfferReward& reward : config.rewards) {
      if (!readable) break;
      if (reward.rewardType == SpecialOfferRewardType::item && item < ids.size()) {
        const core::Item* found = ids[item].is_number_integer() ? core::ItemsMap::Get().GetByID(ids[item].get<int>()) : nullptr;
        readable = found && item < counts.size() && counts[item].is_number_integer();
        if (readable) {
          reward.item = found->name;
          reward.count = counts[item].get<int>();
        }
        ++item;
      } else if (reward.rewardType == SpecialOfferRewardType::hero && hero < heroes.size()) {
        readable = heroes[hero].is_string();
        if (readable) reward.heroName = heroes[hero].get<std::string>();
        ++hero;
      }
    }
    if (!readable) {
      engine::Log::Error("SpecialOffersController: the stored items or heroes of \"" + name + "\" are unreadable; dropped");
      continue;
    }
    // The limit is applied again because maxOffersCount may be lower than when the list was saved;
    // the earliest stored offers stay.
    if (static_cast<int>(currentOffers_.size()) < offersData().maxOffersCount) currentOffers_.push_back(std::move(config));
  }
}

void SpecialOffersController::OnTransactionSuccess(const std::string& offerName) {
  const auto at = std::find_if(currentOffers_.begin(), currentOffers_.end(),
                               [&](const SpecialOfferConfig& config) { return config.offerName == offerName; });
  if (at != currentOffers_.end()) currentOffers_.erase(at);
  // Saved at once, so the bought offer stays away when the list is loaded again before the next
  // generation.
  SaveOffers();
}

}  // namespace offers
