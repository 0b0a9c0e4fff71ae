/*
 * Runs the three-in-one offer from its first start to its purchase, with the window reached only
 * through events. Set creates state_ from the authored config and the stored record, and most
 * other steps do nothing useful until it has run. A buy click starts a transaction whose success
 * marks the offer bought and publishes the rewards; once the window has played them out, the end
 * event follows. hasWindow_ follows the window's appear and destroy events, and buying_ covers the
 * time a transaction is under way.
 */
#include "src/offers/ThreeOffersInOne.h"

#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ThreeInOneOfferEvents.h"
#include "src/shop/OfferPacksTransaction.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
}  // namespace

engine::DateTime ThreeInOneOfferState::EndTime() const {
  return startTime + engine::TimeSpan::FromDays(config.durationDays);
}

ThreeOffersInOne::ThreeOffersInOne() = default;
// Defined where OfferPacksTransaction is a complete type, which destroying transaction_ needs.
ThreeOffersInOne::~ThreeOffersInOne() = default;

ThreeOffersInOne* ThreeOffersInOne::Get() { return engine::Singleton<ThreeOffersInOne>::Get(); }

void ThreeOffersInOne::Awake() {
  if (!engine::Singleton<ThreeOffersInOne>::KeepFirst(*this)) return;
  config_ = LoadOfferPacks(kConfigPath);
  subs_.Add<OnThreeInOneOfferWindowAppearEvent>(this, &ThreeOffersInOne::OnWindowAppear);
  subs_.Add<OnThreeInOneOfferWindowDestroyEvent>(this, &ThreeOffersInOne::OnWindowDestroy);
  subs_.Add<OnProgressiveOfferCheckedEvent>(this, &ThreeOffersInOne::OnFirstShowStep);
  subs_.Add<OnThreeInOneOfferBuyClickEvent>(this, &ThreeOffersInOne::OnBuyClick);
  subs_.Add<OnThreeInOneOfferRewardsShownEvent>(this, &ThreeOffersInOne::OnRewardsShown);
}

bool ThreeOffersInOne::IsRunning() const {
  // False until Set has filled state_. The end moment itself still counts: with durationDays of 2,
  // the offer runs up to and including 48 hours after startTime.
  return state_ && !state_->isBought && TimeManager::GetUtcNow() <= state_->EndTime();
}

void ThreeOffersInOne::Set() {
  canSet_ = true;
  // Loaded once; later calls only publish the state again. The window's appearance just sets a
  // flag, so a window that comes after this call gets the offer from the next one. The published
  // pointer leads into state_, which stays owned here.
  if (!state_) Load();
  if (hasWindow_ && IsRunning()) {
    core::GlobalEventManager::Get().GetEvent<OnThreeInOneOfferReadyEvent>().Publish(&*state_);
  }
}

void ThreeOffersInOne::OnWindowAppear() { hasWindow_ = true; }
void ThreeOffersInOne::OnWindowDestroy() { hasWindow_ = false; }

// The config is taken from the authored file each time, and only the start time and the two flags
// come from the store. Without a stored record the offer starts now and is saved at once, so a
// later launch does not start its time over.
void ThreeOffersInOne::Load() {
  state_.emplace();
  state_->config = config_;
  if (const std::optional<StoredPackOffer> stored = LoadStoredPackOffer(kKey, "ThreeOffersInOne")) {
    state_->startTime = stored->startTime;
    state_->isShowed = stored->isShowed;
    state_->isBought = StoredFlag(stored->record, "isBought");
    return;
  }
  state_->startTime = TimeManager::GetUtcNow();
  Save();
}

void ThreeOffersInOne::OnFirstShowStep() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Only a window that can show the running offer pops up; anything else would hold the chain.
  if (canSet_ && state_ && !state_->isShowed && hasWindow_ && IsRunning() && backend::TutorialManager::IsPassed()) {
    // Stored before the window pops up, so the first show is not repeated if the game closes while
    // it is open.
    state_->isShowed = true;
    Save();
    bus.GetEvent<OnThreeInOneOfferFirstShowEvent>().Publish();
    return;
  }
  bus.GetEvent<OnThreeInOneOfferFirstShowCheckedEvent>().Publish();
}

// With 3 packs, number 1 buys the second pack alone, while 3 or more buys packs 0, 1 and 2
// together.
void ThreeOffersInOne::OnBuyClick(const int& number) {
  // buying_ refuses a second click, which would otherwise replace transaction_ while it is still
  // at work.
  if (buying_ || !IsRunning() || number < 0) return;
  const std::vector<OfferPack>& offers = state_->config.offers;
  const bool single = number < static_cast<int>(offers.size());
  std::vector<int> numbers;
  if (single) {
    numbers.push_back(number);
  } else {
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) numbers.push_back(i);
  }
  std::optional<shop::SpecialOfferType> tier;
  if (single) {
    // A free pack leaves tier empty, and the transaction is then made without a price tier.
    if (!offers[static_cast<std::size_t>(number)].isFree) tier = offers[static_cast<std::size_t>(number)].price;
  } else if (!state_->config.allPacksPrice || offers.empty()) {
    engine::Log::Error("ThreeOffersInOne: the packs have no price together; nothing is bought");
    return;
  } else {
    tier = state_->config.allPacksPrice;
  }
  std::vector<std::vector<items::Reward>> packs;
  for (const int i : numbers) packs.push_back(offers[static_cast<std::size_t>(i)].rewards);
  buying_ = true;
  transaction_ = std::make_unique<shop::OfferPacksTransaction>(
      shop::OfferPacksTransaction::Kind{"three_in_one_offer", "BuyThreeInOneOffer", "buy_three_in_one_offer"},
      single ? "three_in_one_offer_" + std::to_string(number + 1) : "three_in_one_offer_all", std::move(packs), tier,
      [this] { buying_ = false; },
      [this, numbers](const std::vector<std::vector<shop::RewardData>>& granted) {
        buying_ = false;
        // Only the copy in memory changes here, as the stored flag goes with the purchase data.
        state_->isBought = true;
        std::map<int, std::vector<shop::RewardData>> bought;
        // granted follows the order of numbers, not the pack numbers: when pack 2 is bought alone,
        // granted[0] goes to bought[2].
        for (std::size_t i = 0; i < numbers.size() && i < granted.size(); ++i) bought[numbers[i]] = granted[i];
        core::GlobalEventManager::Get().GetEvent<OnThreeInOneOfferBoughtEvent>().Publish(bought);
      });
  // The bought flag is written in the grant's batch.
  transaction_->AddPurchaseData(kKey, Document(true).dump());
  transaction_->StartTransaction();
}

void ThreeOffersInOne::OnRewardsShown() {
  if (state_ && state_->isBought) core::GlobalEventManager::Get().GetEvent<OnThreeInOneOfferEndEvent>().Publish();
}

// Needs a filled state_. The bought flag is a parameter because a purchase prepares its record
// with 1 while state_ still says the offer is not bought.
engine::Json ThreeOffersInOne::Document(bool isBought) const {
  return {{"isBought", isBought ? 1 : 0},
          {"startTime", TimeManager::GetUnixTimeSeconds(state_->startTime)},
          {"isShowed", state_->isShowed ? 1 : 0}};
}

void ThreeOffersInOne::Save() const { NetworkPrefs::SetString(kKey, Document(state_->isBought).dump()); }

}  // namespace offers
