/*
 * Runs one timed hero offer at a time, restoring it from NetworkPrefs when the pop-up queue is
 * ready or making it on the queue's heroUnlock turn. The record holds the current hero, its
 * creation time and the names offered so far in the cycle, and Generate uses those names to choose
 * the next hero. Unlocking the offered hero ends the offer, and the time of the first purchase is
 * kept under a key of its own.
 */
#include "src/offers/HeroUnlockOfferController.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/offers/HeroUnlockOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;

// The result is an object in every case: a missing key or unparsable text gives an empty one, so
// callers can search it without checking.
engine::Json StoredRecord() {
  if (!NetworkPrefs::HasKey(HeroUnlockOfferController::kKey)) return engine::Json::object();
  const engine::Json record =
      engine::Json::parse(NetworkPrefs::GetString(HeroUnlockOfferController::kKey), nullptr, false);
  return record.is_object() ? record : engine::Json::object();
}

// Without the queue the duration is zero, and Restore then brings nothing back, since no elapsed
// time from zero up is below it.
engine::TimeSpan ConfiguredDuration() {
  const PopUpOffersController* queue = PopUpOffersController::Get();
  return queue ? queue->GetDuration(PopUpOfferType::heroUnlock) : engine::TimeSpan::Zero;
}
}  // namespace

HeroUnlockOfferController* HeroUnlockOfferController::Get() {
  return engine::Singleton<HeroUnlockOfferController>::Get();
}

void HeroUnlockOfferController::Awake() {
  if (!engine::Singleton<HeroUnlockOfferController>::KeepFirst(*this)) return;
  subs_.Add<OnPopUpOffersControllerReadyEvent>(this, &HeroUnlockOfferController::Restore);
  subs_.Add<OnShowNextPopUpOfferEvent>(this, &HeroUnlockOfferController::OnQueueTurn);
  subs_.Add<heroes::OnHeroUnlockEvent>(this, &HeroUnlockOfferController::OnHeroUnlocked);
  subs_.Add<OnHeroUnlockOfferBuyEvent>(this, &HeroUnlockOfferController::OnBought);
}

void HeroUnlockOfferController::Restore() {
  if (currentOffer_) return;
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const engine::Json record = StoredRecord();
  const auto name = record.find("hero_name");
  const auto created = record.find("creation_date");
  if (!roster || name == record.end() || !name->is_string() || created == record.end() ||
      !created->is_number_integer()) {
    return;
  }
  const player::HeroConfig* hero = roster->GetHeroConfig(name->get<std::string>());
  // A hero missing from the configs, or one the player already owns, is not offered again.
  if (!hero || roster->GetHeroDataByConfig(*hero)) return;
  const engine::DateTime creation = TimeManager::GetDateTimeFromUnixSeconds(created->get<std::int64_t>());
  const engine::TimeSpan duration = ConfiguredDuration();
  // The original creation time is kept, so a restart does not lengthen the offer: with a duration
  // of 24 hours, one made 5 hours ago returns with 19 left, and one made 25 hours ago does not
  // return.
  if (TimeManager::GetUtcNow() - creation < duration) currentOffer_ = Offer{hero, creation, duration};
}

void HeroUnlockOfferController::OnQueueTurn(const PopUpOfferType& offerType) {
  // The event is sent for every offer type in the queue, so other turns are ignored.
  if (offerType != PopUpOfferType::heroUnlock) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // A running offer pops up once only; its button stays on the bar.
  if (currentOffer_) {
    bus.GetEvent<OnHeroUnlockOfferCheckEvent>().Publish();
    return;
  }
  Generate();
  if (currentOffer_) {
    bus.GetEvent<OnHeroUnlockOfferGenerateEvent>().Publish();
  } else {
    // Nothing could be made, so the queue's turn is still answered, with the check event.
    bus.GetEvent<OnHeroUnlockOfferCheckEvent>().Publish();
  }
}

void HeroUnlockOfferController::Generate() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) return;
  const engine::Json record = StoredRecord();
  std::vector<const player::HeroConfig*> history;
  if (const auto stored = record.find("generated_heroes"); stored != record.end() && stored->is_array()) {
    for (const engine::Json& name : *stored) {
      if (!name.is_string()) continue;
      // Names that no longer match a config drop out of the history and are not written back.
      if (const player::HeroConfig* hero = roster->GetHeroConfig(name.get<std::string>())) history.push_back(hero);
    }
  }
  std::vector<const player::HeroConfig*> eligible;
  // Walking heroesList_ in order makes that list decide the sequence of offers.
  for (const std::string& name : heroesList_) {
    const player::HeroConfig* hero = roster->GetHeroConfig(name);
    if (hero && !roster->GetHeroDataByConfig(*hero)) eligible.push_back(hero);
  }
  // With no locked hero left, the stored record stays untouched and currentOffer_ stays empty,
  // which the caller reads as no offer.
  if (eligible.empty()) return;
  std::vector<const player::HeroConfig*> fresh;
  for (const player::HeroConfig* hero : eligible) {
    if (std::find(history.begin(), history.end(), hero) == history.end()) fresh.push_back(hero);
  }
  // Every locked hero was offered in this cycle: a new one begins.
  if (fresh.empty()) {
    // Clearing the history lets heroes repeat. If only tkNinja and tkMonk are locked and both were
    // offered, the history restarts and tkNinja comes first again.
    history.clear();
    fresh = eligible;
  }
  const player::HeroConfig* hero = fresh.front();
  // The chosen hero joins the history before saving, so the next Generate passes over it while
  // other locked heroes remain unoffered.
  history.push_back(hero);
  const engine::DateTime now = TimeManager::GetUtcNow();
  currentOffer_ = Offer{hero, now, ConfiguredDuration()};
  engine::Json names = engine::Json::array();
  for (const player::HeroConfig* offered : history) names.push_back(offered->heroName);
  const engine::Json stored = {{"hero_name", hero->heroName},
                               {"creation_date", TimeManager::GetUnixTimeSeconds(now)},
                               {"generated_heroes", names}};
  NetworkPrefs::SetString(kKey, stored.dump());
}

void HeroUnlockOfferController::OnHeroUnlocked(player::HeroData* const& hero) {
  // Heroes are matched by name, because the event brings player data while the offer holds a
  // config.
  if (!currentOffer_ || !hero || !currentOffer_->hero || hero->heroName() != currentOffer_->hero->heroName) return;
  // The offer is reset before the event, so handlers that read currentOffer() find none.
  currentOffer_.reset();
  core::GlobalEventManager::Get().GetEvent<OnHeroUnlockOfferStopEvent>().Publish();
}

void HeroUnlockOfferController::OnBought() {
  // Only the first purchase time is kept; later purchases leave it as it is.
  if (NetworkPrefs::HasKey(kBuyTimeKey)) return;
  NetworkPrefs::SetLong(kBuyTimeKey, TimeManager::GetUnixTimeSeconds(TimeManager::GetUtcNow()));
}

}  // namespace offers
