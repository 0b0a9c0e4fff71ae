/*
 * Keeps at most one timed upgrade offer in memory and mirrors it in the store under kKey. The
 * queue's ready event brings a stored offer back, a heroUpgrade turn makes a new one, and a roster
 * update withdraws it once its hero no longer fits. The stored record also carries the cycle's
 * list of offered heroes, so it matters even after its own offer has run out, and Generate reads
 * it before overwriting it. The offer's age is tested only on restoring.
 */
#include "src/offers/HeroUpgradeOfferController.h"

#include <algorithm>
#include <string>

#include "engine/Json.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/HeroUpgradeOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/offers/OffersButtons.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
using Level = HeroUpgradeOfferController::Level;

// The upper end is excluded, so bands that share a border don't overlap: with the default levels a
// hero at 3 fits {3, 6} and not {0, 3}, and a hero at 9 fits none.
bool FitsBand(const Level& level, const player::HeroData& hero) {
  return level.heroLevelMin <= hero.powerLevel && hero.powerLevel < level.heroLevelMax;
}

// Zero without a queue, and then Restore's strict comparison turns down a record of age zero or
// more.
engine::TimeSpan UpgradeDuration() {
  const PopUpOffersController* queue = PopUpOffersController::Get();
  return queue ? queue->GetDuration(PopUpOfferType::heroUpgrade) : engine::TimeSpan::Zero;
}
}  // namespace

HeroUpgradeOfferController* HeroUpgradeOfferController::Get() {
  return engine::Singleton<HeroUpgradeOfferController>::Get();
}

void HeroUpgradeOfferController::Awake() {
  // A duplicate leaves before subscribing; otherwise two copies would answer the same queue turn
  // and overwrite each other's record.
  if (!engine::Singleton<HeroUpgradeOfferController>::KeepFirst(*this)) return;
  subs_.Add<OnPopUpOffersControllerReadyEvent>(this, &HeroUpgradeOfferController::Restore);
  subs_.Add<OnShowNextPopUpOfferEvent>(this, &HeroUpgradeOfferController::OnQueueTurn);
  subs_.Add<heroes::OnHeroesDataUpdateEvent>(this, &HeroUpgradeOfferController::OnHeroesDataUpdate);
  subs_.Add<OnHeroUpgradeOfferBuyEvent>(this, &HeroUpgradeOfferController::OnBought);
}

// When bands overlap, the order of levels_ decides. The result points into levels_, so it must not
// be held across set_levels.
const Level* HeroUpgradeOfferController::FirstFitting(const player::HeroData& hero) const {
  const auto found = std::find_if(levels_.begin(), levels_.end(), [&](const Level& l) { return FitsBand(l, hero); });
  return found == levels_.end() ? nullptr : &*found;
}

void HeroUpgradeOfferController::Restore() {
  // An offer already held wins over the stored one. The test for empty levels_ also guards the
  // fallback to levels_.begin() further down.
  if (currentOffer_ || levels_.empty() || !NetworkPrefs::HasKey(kKey)) return;
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // With exceptions off, malformed text gives a discarded value, which the is_object test turns
  // away.
  const engine::Json record = engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false);
  if (!roster || !record.is_object()) return;
  const auto name = record.find("hero_name");
  const auto created = record.find("creation_date");
  const auto level = record.find("level");
  if (name == record.end() || !name->is_string() || created == record.end() || !created->is_number_integer() ||
      level == record.end() || !level->is_number_integer()) {
    return;
  }
  const player::HeroConfig* hero = roster->GetHeroConfig(name->get<std::string>());
  const player::HeroData* owned = hero ? roster->GetHeroDataByConfig(*hero) : nullptr;
  if (!owned) return;
  // A stored level no band sells is read against the first band.
  auto entry = std::find_if(levels_.begin(), levels_.end(),
                            [&](const Level& l) { return l.upgradeToLevel == level->get<int>(); });
  if (entry == levels_.end()) entry = levels_.begin();
  // The hero may have levelled up since the record was written: a stored level 4 belongs to band
  // {0, 3}, so the offer returns only while the hero is still below 3.
  if (!FitsBand(*entry, *owned)) return;
  const engine::DateTime creation = TimeManager::GetDateTimeFromUnixSeconds(created->get<std::int64_t>());
  const engine::TimeSpan duration = UpgradeDuration();
  // The stored creation time is kept, so a restart doesn't renew the countdown. An expired record
  // stays in the store for its history.
  if (TimeManager::GetUtcNow() - creation < duration) currentOffer_ = Offer{hero, *entry, creation, duration};
}

void HeroUpgradeOfferController::OnQueueTurn(const PopUpOfferType& offerType) {
  if (offerType != PopUpOfferType::heroUpgrade) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Only an offer made on this very turn publishes the generate event. An offer already held, or a
  // turn on which none could be made, ends in the check event instead.
  if (!currentOffer_) {
    Generate();
    if (currentOffer_) {
      bus.GetEvent<OnHeroUpgradeOfferGenerateEvent>().Publish();
      return;
    }
  }
  bus.GetEvent<OnHeroUpgradeOfferCheckEvent>().Publish();
}

void HeroUpgradeOfferController::Generate() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster || levels_.empty()) return;
  std::vector<const player::HeroData*> history;
  const engine::Json record =
      NetworkPrefs::HasKey(kKey) ? engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false) : engine::Json();
  if (record.is_object() && record.contains("generated_heroes") && record["generated_heroes"].is_array()) {
    for (const engine::Json& name : record["generated_heroes"]) {
      // Names that are no longer owned drop out. The stored order is kept because the last entry
      // is taken as the hero offered last.
      const player::HeroData* owned = name.is_string() ? roster->GetHeroDataByName(name.get<std::string>()) : nullptr;
      if (owned && std::find(history.begin(), history.end(), owned) == history.end()) history.push_back(owned);
    }
  }
  // A hero fitting several bands is a candidate once per band.
  std::vector<const player::HeroData*> candidates;
  for (const player::HeroConfig* config : roster->GetOwnedHeroesConfigs()) {
    const player::HeroData* owned = roster->GetHeroDataByConfig(*config);
    if (!owned) continue;
    for (const Level& level : levels_) {
      if (FitsBand(level, *owned)) candidates.push_back(owned);
    }
  }
  std::vector<const player::HeroData*> ranking;
  for (const player::HeroData* hero : candidates) {
    if (std::find(history.begin(), history.end(), hero) == history.end()) ranking.push_back(hero);
  }
  // Empty here means that every fitting hero was already offered. With A and B fitting and a
  // history of A, B, the history is cleared and only A is ranked. With B alone nothing is offered,
  // and the stored record stays as it was.
  if (ranking.empty()) {
    if (candidates.empty()) return;
    // A new cycle, which never starts with the hero offered last.
    const player::HeroData* last = history.empty() ? nullptr : history.back();
    history.clear();
    for (const player::HeroData* hero : candidates) {
      if (hero != last) ranking.push_back(hero);
    }
    if (ranking.empty()) return;
  }
  // Most played first; the stable sort leaves heroes with equal playTime in roster order.
  std::stable_sort(ranking.begin(), ranking.end(),
                   [](const player::HeroData* a, const player::HeroData* b) { return a->playTime > b->playTime; });
  const player::HeroData* hero = ranking.front();
  history.push_back(hero);
  // Never null: a hero became a candidate only by fitting one of these bands.
  const Level& level = *FirstFitting(*hero);
  const engine::DateTime now = TimeManager::GetUtcNow();
  currentOffer_ = Offer{hero->config, level, now, UpgradeDuration()};
  engine::Json names = engine::Json::array();
  for (const player::HeroData* offered : history) names.push_back(offered->heroName());
  // Replaces the whole record, so the history has to be written along with the offer. Restore
  // finds the band again by the level it sells.
  const engine::Json stored = {{"hero_name", hero->heroName()},
                               {"creation_date", TimeManager::GetUnixTimeSeconds(now)},
                               {"generated_heroes", names},
                               {"level", level.upgradeToLevel}};
  NetworkPrefs::SetString(kKey, stored.dump());
}

void HeroUpgradeOfferController::OnHeroesDataUpdate() {
  if (!currentOffer_) return;
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // A missing roster or a hero no longer owned withdraws the offer too. So does a completed
  // upgrade: level 4 lies outside the band {0, 3} that sold it.
  const player::HeroData* owned = roster ? roster->GetHeroDataByConfig(*currentOffer_->hero) : nullptr;
  if (owned && FitsBand(currentOffer_->level, *owned)) return;
  currentOffer_.reset();
  if (ui::OffersButtons* bar = ui::OffersButtons::Get()) bar->RemoveButton(PopUpOfferType::heroUpgrade);
}

void HeroUpgradeOfferController::OnBought() {
  // Keeps the time of the first purchase; later ones leave it unchanged.
  if (NetworkPrefs::HasKey(kBuyTimeKey)) return;
  NetworkPrefs::SetLong(kBuyTimeKey, TimeManager::GetUnixTimeSeconds(TimeManager::GetUtcNow()));
}

}  // namespace offers
