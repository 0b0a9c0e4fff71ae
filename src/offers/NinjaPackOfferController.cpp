/*
 * Two pack offers share one base that remembers when each was shown and bought, in memory and as a
 * JSON record under its own key. Loading waits for the pop-up queue's ready event. The offer's own
 * record is preferred; without one, the earlier shared record is translated by the subclass's
 * Migrate and saved in the new form. Marking an offer as shown or bought has no effect until that
 * load has run.
 */
#include "src/offers/NinjaPackOfferController.h"

#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;

// A time member read as Unix seconds; none when missing or mistyped.
std::optional<engine::DateTime> NinjaRecordTime(const engine::Json& record, const char* key) {
  const auto found = record.find(key);
  if (found == record.end() || !found->is_number_integer()) return std::nullopt;
  return TimeManager::GetDateTimeFromUnixSeconds(found->get<std::int64_t>());
}

// Only the integer 1 counts as set; true, a text "1" and a missing member all read as false.
bool NinjaRecordFlag(const engine::Json& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_number_integer() && found->get<std::int64_t>() == 1;
}
}  // namespace

NinjaPackOffer::NinjaPackOffer(PopUpOfferType offerType, const char* key, NinjaPackOfferConfig config)
    : offerType_(offerType), key_(key), config_(config) {}

// Called from Awake by the instance that was kept, so a duplicate never loads or writes the
// record.
void NinjaPackOffer::Listen() { subs_.Add<OnPopUpOffersControllerReadyEvent>(this, &NinjaPackOffer::Load); }

void NinjaPackOffer::Load() {
  // A repeated ready event must not replace data that may have changed since the first load.
  if (offerData_) return;
  NinjaPackOfferData data;
  data.config = config_;
  const PopUpOffersController* queue = PopUpOffersController::Get();
  // The duration isn't part of the record: it is asked from the queue on loading and is zero
  // without one.
  data.duration = queue ? queue->GetDuration(offerType_) : engine::TimeSpan::Zero;
  const std::string stored = NetworkPrefs::GetString(key_);
  if (!stored.empty()) {
    const engine::Json record = engine::Json::parse(stored, nullptr, false);
    if (!record.is_object()) engine::Log::Error(std::string(key_) + ": the stored record is unreadable; not shown");
    if (record.is_object()) {
      // A time being present is itself the flag, which is why the record holds no separate
      // booleans.
      if (const auto shown = NinjaRecordTime(record, "showTime")) {
        data.isShown = true;
        data.offerShowTime = *shown;
      }
      if (const auto bought = NinjaRecordTime(record, "buyTime")) {
        data.isBought = true;
        data.offerBuyTime = *bought;
      }
    }
    // An unreadable record ends here as well: the offer counts as neither shown nor bought, and
    // the earlier record is not consulted.
    offerData_ = data;
    return;
  }
  const std::string old = NetworkPrefs::GetString(kOldRecordKey);
  const engine::Json record = old.empty() ? engine::Json() : engine::Json::parse(old, nullptr, false);
  // Set before the migration because Migrate fills it in place and Save reads it. It also stays
  // set when there is no earlier record, so the offer can still be marked.
  offerData_ = data;
  if (!record.is_object()) return;
  Migrate(record, *offerData_);
  // Once saved, the offer's own record is used from the next launch on. If nothing was found, its
  // key stays unwritten and the earlier record is looked at again.
  if (offerData_->isShown || offerData_->isBought) Save();
}

// Each call sets the show time to now, replacing an earlier one.
void NinjaPackOffer::SetOfferShowTime() {
  if (!offerData_) return;
  offerData_->isShown = true;
  offerData_->offerShowTime = TimeManager::GetUtcNow();
  Save();
}

void NinjaPackOffer::BuyOffer() {
  if (!offerData_) return;
  offerData_->isBought = true;
  offerData_->offerBuyTime = TimeManager::GetUtcNow();
  Save();
}

// Needs offerData_ to be set. A time is written only if its flag is on, since Load would take its
// mere presence as the flag; an offer shown but not bought gives a record with showTime alone.
void NinjaPackOffer::Save() const {
  engine::Json record = engine::Json::object();
  if (offerData_->isBought) record["buyTime"] = TimeManager::GetUnixTimeSeconds(offerData_->offerBuyTime);
  if (offerData_->isShown) record["showTime"] = TimeManager::GetUnixTimeSeconds(offerData_->offerShowTime);
  NetworkPrefs::SetString(key_, record.dump());
}

NinjaPackOfferController* NinjaPackOfferController::Get() {
  return engine::Singleton<NinjaPackOfferController>::Get();
}

// The braces follow the field order of NinjaPackOfferConfig: 2000 gold, 100 crystals, 10 copies,
// the price tier and the old price. Reordering those fields would silently swap the amounts.
NinjaPackOfferController::NinjaPackOfferController()
    : NinjaPackOffer(PopUpOfferType::ninjaPack, kKey,
                     {2000, 100, 10, shop::SpecialOfferType::special_offer_3, 9.99f}) {}

void NinjaPackOfferController::Awake() {
  if (engine::Singleton<NinjaPackOfferController>::KeepFirst(*this)) Listen();
}

void NinjaPackOfferController::Migrate(const engine::Json& old, NinjaPackOfferData& data) const {
  data.isBought = NinjaRecordFlag(old, "isHeroBought");
  // A purchase the earlier record holds no time for counts from the migration.
  if (data.isBought) data.offerBuyTime = NinjaRecordTime(old, "offerHeroBuyTime").value_or(TimeManager::GetUtcNow());
  // A bought pack carries over no show time, so its new record holds buyTime alone.
  if (!data.isBought) {
    if (const auto shown = NinjaRecordTime(old, "offerHeroShowTime")) {
      data.isShown = true;
      data.offerShowTime = *shown;
    }
  }
}

NinjaCopiesPackOfferController* NinjaCopiesPackOfferController::Get() {
  return engine::Singleton<NinjaCopiesPackOfferController>::Get();
}

NinjaCopiesPackOfferController::NinjaCopiesPackOfferController()
    : NinjaPackOffer(PopUpOfferType::ninjaCopiesPack, kKey,
                     {3000, 150, 30, shop::SpecialOfferType::special_offer_3, 9.99f}) {}

void NinjaCopiesPackOfferController::Awake() {
  if (engine::Singleton<NinjaCopiesPackOfferController>::KeepFirst(*this)) Listen();
}

void NinjaCopiesPackOfferController::Migrate(const engine::Json& old, NinjaPackOfferData& data) const {
  // The earlier record keeps one time for both packs: the ninja pack's show time.
  const std::optional<engine::DateTime> shownAt = NinjaRecordTime(old, "offerHeroShowTime");
  // The shared show time stands in for the purchase time: with isCopiesBought at 1 and
  // offerHeroShowTime at 1700000000, the purchase is dated 1700000000; without that time it is
  // dated now.
  if (old.contains("isCopiesBought")) {
    data.isBought = NinjaRecordFlag(old, "isCopiesBought");
    if (data.isBought) data.offerBuyTime = shownAt.value_or(TimeManager::GetUtcNow());
  }
  // The time may be filled in while the flag reads 0; Save then leaves it out of the record.
  if (old.contains("isCopiesOfferShown")) {
    data.isShown = NinjaRecordFlag(old, "isCopiesOfferShown");
    if (shownAt) data.offerShowTime = *shownAt;
  }
}

}  // namespace offers
