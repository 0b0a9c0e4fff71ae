/*
 * Runs a time-limited row of packs that are taken one after another. The window's appearance loads
 * the state once and, while the offer runs, publishes a pointer to it. The first-show step either
 * pops the window up or passes the chain on. A take click starts a transaction that carries the
 * updated record with it, and its success marks the pack in memory. Once the window has shown the
 * rewards, the end is announced if no pack is left.
 */
#include "src/offers/ProgressiveOfferController.h"

#include <string>

#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ProgressiveOfferEvents.h"
#include "src/shop/OfferPacksTransaction.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
}  // namespace

// An empty row counts as all bought, so an offer configured without packs never runs.
bool ProgressiveOfferState::IsAllPacksBought() const {
  for (const bool taken : bought) {
    if (!taken) return false;
  }
  return true;
}

// Each pack waits for the one before it: pack 2 is locked until pack 1 is bought, and pack 0 is
// never locked. An index outside the row gives false too, so callers check the range themselves.
bool ProgressiveOfferState::IsLocked(int pack) const {
  return pack > 0 && pack < static_cast<int>(bought.size()) && !bought[static_cast<std::size_t>(pack - 1)];
}

engine::DateTime ProgressiveOfferState::EndTime() const {
  return startTime + engine::TimeSpan::FromDays(config.durationDays);
}

ProgressiveOfferController::ProgressiveOfferController() = default;
ProgressiveOfferController::~ProgressiveOfferController() = default;

ProgressiveOfferController* ProgressiveOfferController::Get() {
  return engine::Singleton<ProgressiveOfferController>::Get();
}

void ProgressiveOfferController::Awake() {
  if (!engine::Singleton<ProgressiveOfferController>::KeepFirst(*this)) return;
  // Read before the window can ask for the offer, since Load copies this configuration into the
  // state.
  config_ = LoadOfferPacks(kConfigPath);
  isActive_ = &backend::ABTestManager::IsProgressiveOfferActive;
  subs_.Add<OnProgressiveOfferWindowAppearEvent>(this, &ProgressiveOfferController::OnWindowAppear);
  subs_.Add<OnProgressiveOfferWindowDestroyEvent>(this, &ProgressiveOfferController::OnWindowDestroy);
  subs_.Add<OnGoldOfferFirstShowCheckedEvent>(this, &ProgressiveOfferController::OnFirstShowStep);
  subs_.Add<OnProgressiveOfferTakeClickEvent>(this, &ProgressiveOfferController::OnTakeClick);
  subs_.Add<OnProgressiveOfferRewardsShownEvent>(this, &ProgressiveOfferController::OnRewardsShown);
}

bool ProgressiveOfferController::IsRunning() const {
  // Testing state_ first lets callers use the state freely once this holds. The end moment itself
  // still counts as running.
  return state_ && !state_->IsAllPacksBought() && TimeManager::GetUtcNow() <= state_->EndTime();
}

void ProgressiveOfferController::OnWindowAppear() {
  // Recorded even when the offer is inactive, because the first-show step needs to know whether a
  // window exists.
  hasWindow_ = true;
  if (!isActive_ || !isActive_()) return;
  // Loaded only once, so the pointer published below keeps pointing at the same state when the
  // window comes back.
  if (!state_) Load();
  if (IsRunning()) core::GlobalEventManager::Get().GetEvent<OnProgressiveOfferReadyEvent>().Publish(&*state_);
}

void ProgressiveOfferController::OnWindowDestroy() { hasWindow_ = false; }

void ProgressiveOfferController::Load() {
  state_.emplace();
  state_->config = config_;
  // One flag per configured pack, sized before the stored flags are laid over it; the indexes of
  // bought and config.offers must stay matched.
  state_->bought.assign(config_.offers.size(), false);
  if (const std::optional<StoredPackOffer> stored = LoadStoredPackOffer(kKey, "ProgressiveOffer")) {
    state_->startTime = stored->startTime;
    state_->isShowed = stored->isShowed;
    // Stored packs past the configured row are ignored; configured packs past the stored ones are open.
    const engine::Json& record = stored->record;
    if (const auto packs = record.find("packsData"); packs != record.end() && packs->is_array()) {
      for (std::size_t i = 0; i < packs->size() && i < state_->bought.size(); ++i) {
        state_->bought[i] = StoredFlag((*packs)[i], "isBought");
      }
    }
    return;
  }
  state_->startTime = TimeManager::GetUtcNow();
  // Saved at once, so the period runs from this first appearance and does not start again at the
  // next launch.
  Save();
}

void ProgressiveOfferController::OnFirstShowStep() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Only a window that can show the running offer pops up; anything else would hold the chain.
  if (isActive_ && isActive_() && state_ && !state_->isShowed && hasWindow_ && IsRunning() &&
      backend::TutorialManager::IsPassed()) {
    // Marked and saved before the event, so the pop-up does not repeat even if the application
    // closes while it is open.
    state_->isShowed = true;
    Save();
    bus.GetEvent<OnProgressiveOfferFirstShowEvent>().Publish();
    return;
  }
  // Reached whenever nothing pops up, so the chain's next link gets its turn.
  bus.GetEvent<OnProgressiveOfferCheckedEvent>().Publish();
}

void ProgressiveOfferController::OnTakeClick(const int& pack) {
  // The order matters: IsRunning guarantees a state, and the range check comes before the index is
  // used.
  if (buying_ || !IsRunning() || pack < 0 || pack >= static_cast<int>(state_->bought.size()) ||
      state_->bought[static_cast<std::size_t>(pack)] || state_->IsLocked(pack)) {
    return;
  }
  const OfferPack& offer = state_->config.offers[static_cast<std::size_t>(pack)];
  buying_ = true;
  // The single pack goes in as a list of one, hence packs.front() in the callback. A free pack
  // passes no price tier. Index 0 is named progressive_offer_1.
  transaction_ = std::make_unique<shop::OfferPacksTransaction>(
      shop::OfferPacksTransaction::Kind{"progressive_offer", "BuyProgressiveOffer", "buy_progressive_offer"},
      "progressive_offer_" + std::to_string(pack + 1), std::vector<std::vector<items::Reward>>{offer.rewards},
      offer.isFree ? std::nullopt : std::optional<shop::SpecialOfferType>(offer.price), [this] { buying_ = false; },
      [this, pack](const std::vector<std::vector<shop::RewardData>>& packs) { OnTaken(pack, packs.front()); });
  // The pack's flag is written in the grant's batch.
  engine::Json document = Document();
  // Only this copy is changed. The flag in state_ waits for OnTaken, so a failed purchase leaves
  // the pack available.
  document["packsData"][static_cast<std::size_t>(pack)]["isBought"] = 1;
  // Added before the start, so that the record is part of what the transaction stores.
  transaction_->AddPurchaseData(kKey, document.dump());
  transaction_->StartTransaction();
}

void ProgressiveOfferController::OnTaken(int pack, const std::vector<shop::RewardData>& rewards) {
  buying_ = false;
  // No Save follows: the record with this flag already went along with the transaction.
  state_->bought[static_cast<std::size_t>(pack)] = true;
  core::GlobalEventManager::Get().GetEvent<OnProgressiveOfferPackTakenEvent>().Publish(
      ProgressiveOfferTaken{pack, rewards});
}

void ProgressiveOfferController::OnRewardsShown() {
  // Asked after every shown reward, but only the last pack of the row ends the offer. Waiting for
  // this event lets the rewards play out first.
  if (state_ && state_->IsAllPacksBought()) {
    core::GlobalEventManager::Get().GetEvent<OnProgressiveOfferEndEvent>().Publish();
  }
}

// Requires a loaded state. It writes one record per configured pack, so stored packs beyond a
// shortened row disappear with the next write.
engine::Json ProgressiveOfferController::Document() const {
  engine::Json packs = engine::Json::array();
  for (const bool taken : state_->bought) packs.push_back({{"isBought", taken ? 1 : 0}});
  return {{"startTime", TimeManager::GetUnixTimeSeconds(state_->startTime)},
          {"isShowed", state_->isShowed ? 1 : 0},
          {"packsData", packs}};
}

void ProgressiveOfferController::Save() const { NetworkPrefs::SetString(kKey, Document().dump()); }

}  // namespace offers
