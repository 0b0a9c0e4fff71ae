/*
 * Schedules a series of one-day packs, picks the one on offer now and sells it. The window's
 * appearance drives the state: the first one loads or creates the schedule, and each one picks the
 * current pack again into offerNumber_. The first-show step and the purchase both work on that
 * index, so they depend on the window having appeared before. Changes to the shown and bought
 * flags are written back through Save.
 */
#include "src/offers/ProgressPackOfferController.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ProgressPackOfferEvents.h"
#include "src/shop/ProgressPackOfferTransaction.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;

items::Reward PackReward(core::RewardType type, int count) {
  items::Reward reward;
  reward.rewardType = type;
  reward.count = count;
  return reward;
}

std::vector<items::Reward> Pack(int gold, int crystals, int ingots) {
  return {PackReward(core::RewardType::gold, gold), PackReward(core::RewardType::crystals, crystals),
          PackReward(core::RewardType::ingots, ingots)};
}

// Only the integer 1 counts as set, the form Save writes; a missing key or a JSON true reads as
// false.
bool Flag(const engine::Json& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_number_integer() && found->get<int>() == 1;
}
}  // namespace

ProgressPackOfferController::ProgressPackOfferController() = default;
// Defined here, where the transaction's type is complete; the unique_ptr member cannot destroy it
// from the header's forward declaration.
ProgressPackOfferController::~ProgressPackOfferController() = default;

void ProgressPackOfferController::Awake() {
  if (!engine::Singleton<ProgressPackOfferController>::KeepFirst(*this)) return;
  // Replaces any series given earlier, so set_configs takes effect only between Awake and the
  // first window's appearance, when Load reads it.
  configs_ = {{0, Pack(5000, 100, 2000)}, {3, Pack(10000, 200, 4000)}, {7, Pack(20000, 400, 8000)}};
  subs_.Add<OnProgressPackOfferWindowAppearEvent>(this, &ProgressPackOfferController::OnWindowAppear);
  subs_.Add<OnPopUpOffersCheckEvent>(this, &ProgressPackOfferController::OnFirstShowStep);
  subs_.Add<OnProgressPackOfferBuyButtonClickEvent>(this, &ProgressPackOfferController::OnBuyClick);
}

void ProgressPackOfferController::OnWindowAppear() {
  if (!isSetted_) Load();
  PickCurrent();
  if (offerNumber_ < 0) return;
  core::GlobalEventManager::Get().GetEvent<OnProgressPackOfferReadyEvent>().Publish(
      ProgressPackAnnouncement{offersData_[static_cast<std::size_t>(offerNumber_)], buttonIcon_});
}

void ProgressPackOfferController::Load() {
  isSetted_ = true;
  offersData_.clear();
  // Without the key this is null and with malformed text a discarded value; neither is an array,
  // so both lead to a new schedule below.
  const engine::Json stored =
      NetworkPrefs::HasKey(kKey) ? engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false) : engine::Json();
  if (stored.is_array()) {
    // A stored pack past the configured series has nothing to grant and is left out.
    for (std::size_t i = 0; i < stored.size() && i < configs_.size(); ++i) {
      const engine::Json& record = stored[i];
      ProgressPackOfferData pack;
      // Rewards are not stored but matched by index. Reordering the series would therefore give
      // existing accounts other rewards for the same stored pack.
      pack.rewards = configs_[i].rewards;
      const auto start = record.is_object() ? record.find("startTime") : record.end();
      // A missing start becomes Unix time 0, whose one-day period is long past, so that pack is
      // not offered.
      pack.startTime = TimeManager::GetDateTimeFromUnixSeconds(
          start != record.end() && start->is_number_integer() ? start->get<std::int64_t>() : 0);
      pack.isShowed = record.is_object() && Flag(record, "isShowed");
      pack.isBought = record.is_object() && Flag(record, "isBought");
      offersData_.push_back(std::move(pack));
    }
    return;
  }
  if (NetworkPrefs::HasKey(kKey)) {
    engine::Log::Error("ProgressPackOffers: the stored schedule is unreadable; it is made anew");
  }
  // One moment serves the whole series, keeping the packs exactly 0, 3 and 7 days from the same
  // start.
  const engine::DateTime now = TimeManager::GetUtcNow();
  for (const Config& config : configs_) {
    offersData_.push_back({now + engine::TimeSpan::FromDays(config.daysDelay), config.rewards, false, false});
  }
  Save();
}

void ProgressPackOfferController::PickCurrent() {
  offerNumber_ = -1;
  const engine::DateTime now = TimeManager::GetUtcNow();
  // True while the nearest earlier pack is bought or there is none. Three and a half days in, with
  // pack 0 bought, pack 1 is inside its day and is picked. With pack 0 unbought, its day is over,
  // open turns false, pack 1 is skipped and the result stays -1.
  bool open = true;
  for (std::size_t i = 0; i < offersData_.size(); ++i) {
    const ProgressPackOfferData& pack = offersData_[i];
    if (pack.isBought) {
      open = true;
      continue;
    }
    if (!open) continue;
    // The end is exclusive: at exactly 24 hours after the start the pack is gone.
    if (pack.startTime <= now && now < pack.startTime + engine::TimeSpan::FromDays(1)) {
      offerNumber_ = static_cast<int>(i);
      return;
    }
    open = false;
  }
}

void ProgressPackOfferController::OnFirstShowStep() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Without a loaded schedule the step only logs and still reports itself checked below, so the
  // chain goes on.
  if (!isSetted_) {
    engine::Log::Error("progress pack offer is not setted");
  } else if (offerNumber_ >= 0 && !offersData_[static_cast<std::size_t>(offerNumber_)].isShowed) {
    bus.GetEvent<OnProgressPassOfferFirstShowEvent>().Publish();
    offersData_[static_cast<std::size_t>(offerNumber_)].isShowed = true;
    Save();
    // The checked event is not sent on this path; the chain waits while the pack is being shown.
    return;
  }
  bus.GetEvent<OnProgressPassOfferFirstShowCheckedEvent>().Publish();
}

void ProgressPackOfferController::OnBuyClick() {
  // buying_ keeps a second click from replacing transaction_ while it runs; both the failure and
  // the success callback release it.
  if (buying_ || offerNumber_ < 0) return;
  buying_ = true;
  const int number = offerNumber_;
  // Packs count from 1 in the product name: index 0 gives progress_pack_1. The member keeps the
  // transaction alive after this method returns.
  transaction_ = std::make_unique<shop::ProgressPackOfferTransaction>(
      "progress_pack_" + std::to_string(number + 1), offersData_[static_cast<std::size_t>(number)].rewards, kTier,
      [this] {
        buying_ = false;
        core::GlobalEventManager::Get().GetEvent<OnProgressPackOfferBuyFailEvent>().Publish();
      },
      [this](const std::vector<shop::RewardData>& granted) { OnBought(granted); });
  transaction_->StartTransaction();
}

void ProgressPackOfferController::OnBought(const std::vector<shop::RewardData>& granted) {
  buying_ = false;
  if (offerNumber_ >= 0) offersData_[static_cast<std::size_t>(offerNumber_)].isBought = true;
  // Saved before the success event, so its listeners find the purchase already recorded.
  Save();
  core::GlobalEventManager::Get().GetEvent<OnProgressPackOfferBuySuccessEvent>().Publish(granted);
}

void ProgressPackOfferController::Save() const {
  engine::Json schedule = engine::Json::array();
  // Array position is the pack's identity, so all packs are written in series order, and Load
  // relies on that.
  for (const ProgressPackOfferData& pack : offersData_) {
    schedule.push_back({{"isBought", pack.isBought ? 1 : 0},
                        {"startTime", TimeManager::GetUnixTimeSeconds(pack.startTime)},
                        {"isShowed", pack.isShowed ? 1 : 0}});
  }
  NetworkPrefs::SetString(kKey, schedule.dump());
}

}  // namespace offers
