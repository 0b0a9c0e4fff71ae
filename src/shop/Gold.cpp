/*
 * Keeps the stored gold and the number on screen in step while coins fly. A grant is in the store
 * before Fly adds it to inFlight_, and the counter shows the stored gold minus what is in flight;
 * a landing coin moves its value from inFlight_ to curGold_, so the counter ends at the stored
 * sum. ReduceGold lowers both sides at once. The static methods work on the store or through the
 * registered counter, which Awake sets and OnDestroy clears.
 */
#include "src/shop/Gold.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/GoldEvents.h"

namespace shop {

void Gold::BindWidgets(engine::WidgetTable& t) {
  t.Widget("goldText", &Gold::goldText_);
  t.Widget("GoldIcon", &Gold::coinPoint_);
  t.Click("", &Gold::OnPanelPressed);
}

std::int64_t Gold::GetCurrentGold() { return backend::NetworkPrefs::GetLong("Gold"); }

void Gold::SetCurrentGold(std::int64_t val) {
  if (val != GetCurrentGold()) backend::NetworkPrefs::SetLong("Gold", val);
}

int Gold::GetLevelGold() { return backend::NetworkPrefs::GetInt("LevelGold"); }

void Gold::SetLevelGold(int val) {
  if (val != GetLevelGold()) backend::NetworkPrefs::SetInt("LevelGold", val);
}

void Gold::Add(int amount) {
  if (amount == 0) return;
  SetCurrentGold(GetCurrentGold() + amount);
  core::GlobalEventManager::Get().GetEvent<GoldChangeEvent>().Publish();
}

Gold* Gold::Get() { return engine::Singleton<Gold>::Get(); }

void Gold::UpdateGold() {
  if (Gold* gold = Get()) gold->Reload();
}

void Gold::ReduceGoldLocaly(int amount) {
  if (Gold* gold = Get()) {
    // A later Reload recomputes the counter from the store, so this drop lasts only if the caller
    // has stored the spend by then.
    gold->curGold_ -= amount;
    gold->RefreshText();
  }
}

void Gold::ReduceGold(int amount) {
  // Subtracting a negative amount would add gold, so it is stopped before either value changes.
  if (amount < 0) {
    engine::Log::Error("Gold: a spend of " + std::to_string(amount) + " gold; nothing spent");
    return;
  }
  curGold_ -= amount;
  // Store and counter drop by the same amount, so curGold_ stays the stored gold minus inFlight_:
  // with 600 stored and 100 flying, a spend of 50 takes the store to 550 and the counter from 500
  // to 450.
  SetCurrentGold(GetCurrentGold() - amount);
  RefreshText();
}

void Gold::set_levelPoint(engine::Transform* point) { levelPoint_ = point; }

engine::Transform* Gold::coinPoint() const { return coinPoint_ ? coinPoint_.get() : &transform(); }

void Gold::Awake() {
  engine::Singleton<Gold>::Remembered() = this;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &Gold::OnNetPrefsReady);
  subs_.Add<OnGoldRewardEventGet>(this, &Gold::OnGoldReward);
  subs_.Add<OnGoldPurchasedEvent>(this, &Gold::OnGoldPurchased);
  subs_.Add<Coin2DGetEvent>(this, &Gold::OnCoinLanded);
  subs_.Add<GoldChangeEvent>(this, &Gold::OnGoldChange);
  subs_.Add<heroes::TalentBuyEvent>(this, &Gold::OnTalentBuy);
  subs_.Add<offers::OnDailyOfferBuyEvent>(this, &Gold::OnDailyOfferBuy);
  Reload();
}

void Gold::Start() {
  // The run scene comes after the store loaded; elsewhere the ready event brings the gold.
  if (engine::SceneManager::Get().GetActiveScene().name == "Generated") Reload();
}

void Gold::OnDestroy() {
  engine::Ref<Gold>& instance = engine::Singleton<Gold>::Remembered();
  // Another counter may have registered since, so only the one still remembered clears the entry.
  if (instance.get() == this) instance = {};
}

void Gold::OnNetPrefsReady() {
  Reload();
  const int pending = GetLevelGold();
  // Zeroed first: a second ready event must find nothing left to bank.
  SetLevelGold(0);
  SetCurrentGold(GetCurrentGold() + pending);
  if (pending < 1) return;
  Fly(pending, (levelPoint_ ? levelPoint_.get() : &transform())->position(), {});
}

void Gold::OnGoldReward(const GoldRewardArgs& args) {
  // A zero grant has no coins to fly, but its publisher still gets the callback it may be waiting
  // for.
  if (args.amount == 0) {
    if (args.onSpawnEnd) args.onSpawnEnd();
    return;
  }
  Grant(args.amount, args.from ? args.from->position() : transform().position(), args.alreadyStored, args.onSpawnEnd);
}

void Gold::OnGoldPurchased(const GoldRewardArgs& args) {
  Grant(args.amount, args.from ? args.from->position() : transform().position(), args.alreadyStored, {});
}

void Gold::Grant(int amount, engine::Vector3 from, bool alreadyStored, std::function<void()> onSpawnEnd) {
  if (!alreadyStored) SetCurrentGold(GetCurrentGold() + amount);
  Fly(amount, from, std::move(onSpawnEnd));
}

void Gold::Fly(std::int64_t amount, engine::Vector3 from, std::function<void()> onSpawnEnd) {
  offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
  if (animator == nullptr) {
    // Nothing to fly with: the counter takes the grant at once.
    Reload();
    if (onSpawnEnd) onSpawnEnd();
    return;
  }
  // Raised before Reload, because the grant is already in the store: with 500 held and 100
  // granted, Reload computes 600 - 100 and the counter stays at 500. In the other order it would
  // jump to 600 and then count the landing coins a second time.
  inFlight_ += amount;
  Reload();
  animator->PlayGoldAnimation(static_cast<int>(amount), from, coinPoint()->position(), std::move(onSpawnEnd));
}

void Gold::OnCoinLanded(const int& value) {
  // A coin of a grant this counter did not start (another scene's) lands on nothing.
  const std::int64_t landed = std::min<std::int64_t>(value, inFlight_);
  // With 20 in flight, a coin worth 30 adds only 20, so inFlight_ never drops below 0 here and the
  // counter stops at the stored sum.
  curGold_ += landed;
  inFlight_ -= landed;
  pulse_ = 0;
  RefreshText();
}

void Gold::Update() {
  if (pulse_ >= kPulseTime) return;
  // The clamp makes the last step land exactly on kPulseTime, where the scale is 1 again. Without
  // it a long frame would make the second half negative and leave the counter shrunk once the
  // early return takes over.
  pulse_ = std::min(pulse_ + engine::Time::deltaTime(), kPulseTime);
  // Up to 1.15 over the first half, back to 1 over the second.
  const float half = kPulseTime / 2;
  const float scale = 1.0f + 0.15f * (pulse_ < half ? pulse_ / half : (kPulseTime - pulse_) / half);
  transform().set_localScale({scale, scale, 1.0f});
}

void Gold::OnGoldChange() { Reload(); }

void Gold::OnDailyOfferBuy(const offers::DailyOfferPayment& payment) {
  if (payment.paidWithGold) ReduceGold(payment.cost);
}

void Gold::OnPanelPressed() { core::GlobalEventManager::Get().GetEvent<OnGoldPanelPressed>().Publish(); }

void Gold::Reload() {
  curGold_ = GetCurrentGold() - inFlight_;
  RefreshText();
}

void Gold::RefreshText() {
  if (engine::Text* text = goldText_.get()) text->set_text(engine::Format("{0:N0}", curGold_));
}

}  // namespace shop
