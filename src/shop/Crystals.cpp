/*
 * Keeps two stored crystal balances and a shown total that may lag behind them while crystals fly.
 * Static methods read and write the balances; UpdateCrystals reloads the total and tells the
 * counters. A reward raises the in-flight amount, and each landing moves its share to the shown
 * total. Between reloads the shown total plus the in-flight amount equals the stored total last
 * read, so code that changes a balance must trigger a reload for the player to see it.
 */
#include "src/shop/Crystals.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/CrystalsCountChangedEvent.h"
#include "src/shop/CrystalsEvents.h"

namespace shop {
namespace {
// Shared by the client rather than held by one counter, so the static methods work without an
// instance.
struct CrystalsCounter {
  std::int64_t curCount = 0;
  // Stored, not yet landed on a counter.
  std::int64_t inFlight = 0;
};
CrystalsCounter& Counter() { return engine::ClientStatic<CrystalsCounter>(); }
}  // namespace

void Crystals::BindWidgets(engine::WidgetTable& t) {
  t.Widget("crystalsText", &Crystals::crystalsText_);
  t.Widget("CrystalIcon", &Crystals::crystalsPoint_);
  t.Click("", &Crystals::OnPanelPressed);
}

Crystals* Crystals::Get() { return engine::Singleton<Crystals>::Get(); }

int Crystals::GetBuyedCrystals() { return backend::NetworkPrefs::GetInt("Crystals"); }

void Crystals::SetBuyedCrystals(int val) {
  if (val != GetBuyedCrystals()) backend::NetworkPrefs::SetInt("Crystals", val);
}

void Crystals::AddBuyed(int amount) {
  if (amount != 0) SetBuyedCrystals(GetBuyedCrystals() + amount);
}

int Crystals::GetEarnedCrystals() { return backend::NetworkPrefs::GetInt("CrystalsEarned"); }

void Crystals::SetEarnedCrystals(int val, const std::string& source) {
  // Read before the write, because the reported gain is the difference: a rise from 40 to 55
  // reports 15, and a fall reports nothing.
  const int stored = GetEarnedCrystals();
  if (val == stored) return;
  backend::NetworkPrefs::SetInt("CrystalsEarned", val);
  if (val > stored) backend::GameAnalytics::SendEarnedResourceToDevToDev("crystals", val - stored, source);
}

void Crystals::AddEarned(int amount, const std::string& source) {
  if (amount != 0) SetEarnedCrystals(GetEarnedCrystals() + amount, source);
}

std::int64_t Crystals::GetAllCrystals() {
  // Widened before the addition, so two large int balances cannot overflow the sum.
  return static_cast<std::int64_t>(GetBuyedCrystals()) + GetEarnedCrystals();
}

bool Crystals::CanBuy(int price) { return GetAllCrystals() >= price; }

Crystals::Spent Crystals::ReduceCrystals(int price) {
  if (price < 0) {
    engine::Log::Error("Crystals: a price of " + std::to_string(price) + " crystals; nothing spent");
    return {};
  }
  const int bought = GetBuyedCrystals();
  const int earned = GetEarnedCrystals();
  Spent spent;
  // With 30 bought, 50 earned and a price of 40, this takes 30, the rest is 10, and the balances
  // end at 0 and 40.
  spent.buyed = std::min(bought, price);
  const int rest = price - spent.buyed;
  spent.earned = std::min(earned, rest);
  SetBuyedCrystals(bought - spent.buyed);
  // With a balance of zero or more this write never raises the earned count, so the empty source
  // is not reported.
  SetEarnedCrystals(earned - spent.earned, "");
  return spent;
}

void Crystals::UpdateCrystals() {
  Counter().curCount = GetAllCrystals() - Counter().inFlight;
  core::GlobalEventManager::Get().GetEvent<CrystalsCountChangedEvent>().Publish();
}

std::int64_t Crystals::curCount() { return Counter().curCount; }

engine::Transform* Crystals::GetCrystalsAnimationEndPoint() const {
  // Without an icon, crystals fly to the counter's own position, so callers get a usable pointer
  // either way.
  return crystalsPoint_ ? crystalsPoint_.get() : &transform();
}

void Crystals::Awake() {
  engine::Singleton<Crystals>::Remembered() = this;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &Crystals::OnNetPrefsReady);
  subs_.Add<OnCrystalsRewardEventGet>(this, &Crystals::OnCrystalsReward);
  subs_.Add<OnCrystalsBuyTransactionSuccessEvent>(this, &Crystals::OnCrystalsReward);
  subs_.Add<Crystal2DGetEvent>(this, &Crystals::OnCrystalLanded);
  subs_.Add<CrystalsCountChangedEvent>(this, &Crystals::RefreshText);
  subs_.Add<offers::OnDailyOfferBuyEvent>(this, &Crystals::OnDailyOfferBuy);
  subs_.Add<offers::OnHeroSkinOfferBuyEvent>(this, &Crystals::OnHeroSkinOfferBuy);
  // Crystals still in the air are left out here too, or their landing would count them twice.
  Counter().curCount = GetAllCrystals() - Counter().inFlight;
  RefreshText();
}

void Crystals::Start() {
  if (engine::SceneManager::Get().GetActiveScene().name == "Generated") OnNetPrefsReady();
}

void Crystals::Update() {
  // pulse_ starts at kPulseTime, so the counter rests until a landing sets it to 0.
  if (pulse_ >= kPulseTime) return;
  pulse_ = std::min(pulse_ + engine::Time::deltaTime(), kPulseTime);
  const float half = kPulseTime / 2;
  // Rises to 1.15 at half time and falls back: at 0.05 s of 0.2 s the scale is 1.075, and at the
  // end exactly 1.
  const float scale = 1.0f + 0.15f * (pulse_ < half ? pulse_ / half : (kPulseTime - pulse_) / half);
  transform().set_localScale({scale, scale, 1.0f});
}

void Crystals::OnDestroy() {
  engine::Ref<Crystals>& instance = engine::Singleton<Crystals>::Remembered();
  // Cleared only if it still names this counter, so a newer one that has registered itself stays
  // remembered.
  if (instance.get() == this) instance = {};
  // Crystals in the air land on no counter now.
  Counter().inFlight = 0;
}

void Crystals::OnDailyOfferBuy(const offers::DailyOfferPayment& payment) {
  // The price is taken here, so a publisher that had already charged it would make the player pay
  // twice.
  if (payment.paidWithCrystals) ReduceCrystals(payment.cost);
  // Paid with gold, the counter still reloads.
  OnNetPrefsReady();
}

// The skin offer window took the price before it granted the skin; the counter reloads.
void Crystals::OnHeroSkinOfferBuy(const offers::HeroSkinOfferData&) { OnNetPrefsReady(); }

void Crystals::OnNetPrefsReady() {
  Counter().curCount = GetAllCrystals() - Counter().inFlight;
  RefreshText();
}

void Crystals::OnCrystalsReward(const CrystalsRewardArgs& args) {
  offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
  // With no animator or nothing to fly, no landing would ever settle the in-flight amount, so the
  // total is reloaded at once.
  if (animator == nullptr || args.count <= 0) {
    UpdateCrystals();
    return;
  }
  // Stored before the publication: the counter shows all but what is in the air.
  Counter().inFlight += args.count;
  // If 20 crystals bring the stored total to 120, the counter stays at 100 and climbs to 120 as
  // they land.
  Counter().curCount = GetAllCrystals() - Counter().inFlight;
  RefreshText();
  animator->PlayCrystalsAnimation(args.count, args.from ? args.from->position() : transform().position(),
                                  GetCrystalsAnimationEndPoint()->position());
}

void Crystals::OnCrystalLanded(const int& value) {
  // A crystal flown before this counter came lands on nothing.
  const std::int64_t landed = std::min<std::int64_t>(value, Counter().inFlight);
  // Both fields move by the same amount, which keeps their sum. With 10 in flight, a crystal worth
  // 25 adds only 10.
  Counter().curCount += landed;
  Counter().inFlight -= landed;
  pulse_ = 0;
  RefreshText();
}

void Crystals::OnPanelPressed() { core::GlobalEventManager::Get().GetEvent<OnCrystalPanelPressed>().Publish(); }

void Crystals::RefreshText() {
  if (engine::Text* text = crystalsText_.get()) text->set_text(engine::Format("{0:N0}", curCount()));
}

}  // namespace shop
