/*
 * Runs the two ninja pack offers through one shared panel. The base class handles the queue's
 * turn, the bar button, the window's contents, and buying and closing; the two subclasses supply
 * the controller, the events, some texts and the transaction. When its turn comes, a panel either
 * shows its pack or publishes its check event at once, and a pack popped up publishes that event
 * on closing, so the queue gets its answer either way. A purchase runs from OnBuyClick through the
 * transaction to the subclass's OnTransactionSuccess, which calls Bought.
 */
#include "src/ui/offers/NinjaPackOfferPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/NinjaPackOfferController.h"
#include "src/offers/NinjaPackOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/Crystals.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/NinjaCopiesPackOfferTransaction.h"
#include "src/shop/NinjaPackOfferTransaction.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
namespace {
using core::TimeManager;

// For events without a payload; the type alone picks which one is published.
template <class Event>
void PublishNinjaEvent() {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish();
}

// Null without a roster, so callers test the result before using the hero.
const player::HeroConfig* NinjaHero() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  return roster ? roster->GetHeroConfig(offers::NinjaPackOffer::kHeroName) : nullptr;
}

// "Offer ends in 5H:07m": the minutes unit is the third field of "tkTimeFormat". A time past reads 0H:00.
std::string NinjaCountdown(int hours, int minutes) {
  hours = std::max(hours, 0);
  minutes = std::max(minutes, 0);
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  std::string unit;
  // Walks the fields between colons up to the third. For "D:H:m" they start at 0, 2 and 4, and the
  // last one gives "m". After the last colon, end is the format's length, so at moves past it and
  // the loop stops; a format with fewer than three fields leaves the unit empty.
  for (std::size_t field = 0, at = 0; at <= format.size() && field <= 2; ++field) {
    const std::size_t end = std::min(format.find(':', at), format.size());
    if (field == 2) unit = format.substr(at, end - at);
    at = end + 1;
  }
  // Pads to two digits, so 7 minutes read "07"; the hours are not padded.
  const std::string mm = (minutes < 10 ? "0" : "") + std::to_string(minutes);
  return engine::Localization::Translate("tkOfferEndsIn") + " <color=#FCFE19FF>" + std::to_string(hours) + "H:" + mm +
         unit;
}

std::string WithPrefix(const char* prefix, int count) { return prefix + std::to_string(count); }
}  // namespace

NinjaPackPanel::NinjaPackPanel(offers::PopUpOfferType offerType) : offerType_(offerType) {}
// Defined here, where the transaction's type is known, so that transaction_ can be deleted.
NinjaPackPanel::~NinjaPackPanel() = default;

void NinjaPackPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &NinjaPackPanel::window_);
  t.Widget("Window/Frame", &NinjaPackPanel::body_);
  t.Widget("Window/Frame/timerText", &NinjaPackPanel::timerText_);
  t.Widget("Window/Frame/perks", &NinjaPackPanel::perks_);
  t.Widget("Window/Frame/perks/perk1/icon", &NinjaPackPanel::perk1Icon_);
  t.Widget("Window/Frame/perks/perk1/name", &NinjaPackPanel::perk1NameText_);
  t.Widget("Window/Frame/perks/perk2/icon", &NinjaPackPanel::perk2Icon_);
  t.Widget("Window/Frame/perks/perk2/name", &NinjaPackPanel::perk2NameText_);
  t.Widget("Window/Frame/heroIcon", &NinjaPackPanel::heroIcon_);
  t.Widget("Window/Frame/heroIcon/points", &NinjaPackPanel::heroPointsText_);
  t.Widget("Window/Frame/gold/count", &NinjaPackPanel::goldText_);
  t.Widget("Window/Frame/crystals/count", &NinjaPackPanel::crystalsText_);
  t.Widget("Window/Frame/oldPrice", &NinjaPackPanel::oldPrice_);
  t.Widget("Window/Frame/buyButton/price", &NinjaPackPanel::newPrice_);
  t.Click("Window/Frame/buyButton", &NinjaPackPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &NinjaPackPanel::OnCloseClick);
}

void NinjaPackPanel::Start() {
  placement_.Init(window_.get(), body_.get(), offerType_, [this] { placement_.ShowInFrame(); });
  subs_.Add<offers::OnShowNextPopUpOfferEvent>(this, &NinjaPackPanel::OnQueueTurn);
  // A pack shown in an earlier menu comes back to the bar, without popping up, while its hours last.
  const offers::NinjaPackOffer* controller = Controller();
  // The conditional yields a copy of the offer, which the reference keeps alive; it does not
  // follow later changes in the controller.
  const auto& data = controller ? controller->GetOffer() : std::nullopt;
  if (data && !data->isBought && data->isShown) {
    UpdateUI();
    // The window is filled either way, but the button returns only while the time since the first
    // show is below the duration; at exactly the duration it stays away.
    if (TimeManager::GetUtcNow() - data->offerShowTime < data->duration) AddBarButton();
  }
}

void NinjaPackPanel::OnQueueTurn(const offers::PopUpOfferType& offerType) {
  // The event carries the type whose turn it is and reaches both panels, so the other type's turn
  // must be left unanswered here.
  if (offerType != offerType_) return;
  offers::NinjaPackOffer* controller = Controller();
  const auto& data = controller ? controller->GetOffer() : std::nullopt;
  // Nothing to show still needs an answer, or the queue would wait for this panel. A pack already
  // shown counts too, so it pops up once and is later reached through its button.
  if (!data || data->isBought || data->isShown || !NinjaHero()) {
    PublishCheck();
    return;
  }
  // Has to come before UpdateUI and AddBarButton. Both fetch the offer again and work from its
  // show time, while data above is a copy taken earlier.
  controller->SetOfferShowTime();
  UpdateUI();
  // Marks the window as the queue's, so that closing it publishes the check event.
  isOpenByButton_ = false;
  placement_.ShowAsPopUp();
  AddBarButton();
}

void NinjaPackPanel::AddBarButton() {
  // Expects the controller to hold an offer; both callers have checked that before they get here.
  const auto& data = Controller()->GetOffer();
  if (OffersButtons* bar = OffersButtons::Get()) {
    // The click calls this panel directly. The offer type passed last is also what Bought uses to
    // remove the button.
    bar->AddButton(kButtonIcon, data->offerShowTime, data->duration, [this] { OpenFromButton(); }, offerType_);
  }
}

void NinjaPackPanel::OpenFromButton() {
  PublishButtonClick();
  isOpenByButton_ = true;
  placement_.ShowInFrame();
}

void NinjaPackPanel::UpdateUI() {
  const auto& data = Controller()->GetOffer();
  const player::HeroConfig* hero = NinjaHero();
  // Without an offer or the hero, the widgets keep what they showed before.
  if (!data || !hero) return;
  timerText_->set_text(data->isShown ? TimerText(*data) : std::string());
  perk1Icon_->set_sprite(hero->heroPerk1 ? hero->heroPerk1->icon : std::string());
  perk1NameText_->set_text(hero->heroPerk1 ? hero->heroPerk1->GetPerkName() : std::string());
  perk2Icon_->set_sprite(hero->heroPerk2 ? hero->heroPerk2->icon : std::string());
  perk2NameText_->set_text(hero->heroPerk2 ? hero->heroPerk2->GetPerkName() : std::string());
  goldText_->set_text(WithPrefix("<size=35>x</size>", data->config.gold));
  crystalsText_->set_text(WithPrefix("<size=35>x</size>", data->config.crystals));
  heroIcon_->set_sprite(hero->icon);
  heroPointsText_->set_text(CopiesText(data->config.heroCopiesCount));
  newPrice_->set_text(shop::GetPrice(data->config.price) + "$");
  oldPrice_->set_text(shop::PriceText(data->config.heroOfferOldPrice));
}

void NinjaPackPanel::OnBuyClick() {
  const offers::NinjaPackOffer* controller = Controller();
  const player::HeroConfig* hero = NinjaHero();
  // Turns away a click during a running purchase, on an offer already bought, or with no offer or
  // hero. MakeTransaction relies on this, as it reads the offer's config without checking.
  if (buying_ || !controller || !controller->GetOffer() || controller->IsOfferBought() || !hero) return;
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = MakeTransaction(
      *hero, [this, hero] { OnTransactionSuccess(*hero); }, [this] { buying_ = false; });
  // The transaction is stored before it starts, so the panel already owns it if a callback runs at
  // once.
  transaction_->StartTransaction();
}

// The common end of both purchases, called by the subclasses once they have announced the new
// balances. At the pop-up position the window closes, which also answers the queue if the queue
// opened it; otherwise the end of the purchase's presentation is announced and the window is left
// as it is. The bar button goes in both cases.
void NinjaPackPanel::Bought() {
  buying_ = false;
  Controller()->BuyOffer();
  if (placement_.IsAtPopUpPosition()) {
    OnCloseClick();
  } else {
    PublishNinjaEvent<shop::OnInAppPurchaseAnimationEndEvent>();
  }
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offerType_);
}

void NinjaPackPanel::OnCloseClick() {
  if (!placement_.isShown()) return;
  // Taken before the reset and captured by value, so a later opening cannot alter the answer given
  // for this close.
  const bool fromQueue = !isOpenByButton_;
  isOpenByButton_ = false;
  placement_.Close([this, fromQueue] {
    if (fromQueue) PublishCheck();
  });
}

NinjaPackOfferPanel::NinjaPackOfferPanel() : NinjaPackPanel(offers::PopUpOfferType::ninjaPack) {}

offers::NinjaPackOffer* NinjaPackOfferPanel::Controller() const { return offers::NinjaPackOfferController::Get(); }
void NinjaPackOfferPanel::PublishCheck() const { PublishNinjaEvent<offers::OnNinjaPackOfferCheckEvent>(); }
void NinjaPackOfferPanel::PublishButtonClick() const { PublishNinjaEvent<offers::OnNinjaOfferButtonClickEvent>(); }

std::string NinjaPackOfferPanel::TimerText(const offers::NinjaPackOfferData& data) const {
  const engine::TimeSpan left = data.duration - (TimeManager::GetUtcNow() - data.offerShowTime);
  // Hours() is only the part below a day, so 30 hours would read as 6. A day or more is shown as
  // 23H:59 instead; 5 hours 7 minutes go through as 5 and 7, and a time past is raised to zero by
  // NinjaCountdown.
  if (left >= engine::TimeSpan::FromDays(1)) return NinjaCountdown(23, 59);
  return NinjaCountdown(left.Hours(), left.Minutes());
}

std::string NinjaPackOfferPanel::CopiesText(int copies) const { return WithPrefix("<size=25>x</size>", copies); }

std::unique_ptr<shop::HeroPackOfferTransaction> NinjaPackOfferPanel::MakeTransaction(const player::HeroConfig& hero,
                                                                                     Callback success,
                                                                                     Callback failure) {
  return std::make_unique<shop::NinjaPackOfferTransaction>(Controller()->GetOffer()->config, hero, std::move(success),
                                                           std::move(failure));
}

// Balances are announced first, then the hero, then the purchase. The buy event goes out before
// Bought calls BuyOffer, the reverse of the copies pack, so its listeners should not count on the
// controller knowing of the purchase yet.
void NinjaPackOfferPanel::OnTransactionSuccess(const player::HeroConfig& hero) {
  shop::Crystals::UpdateCrystals();
  PublishNinjaEvent<shop::GoldChangeEvent>();
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  // Sends null when there is no roster, so listeners have to allow for it.
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroUnlockEvent>().Publish(
      roster ? roster->GetHeroDataByConfig(hero) : nullptr);
  PublishNinjaEvent<heroes::OnHeroesDataUpdateEvent>();
  PublishNinjaEvent<offers::OnNinjaPackOfferBuyEvent>();
  Bought();
}

NinjaCopiesPackOfferPanel::NinjaCopiesPackOfferPanel() : NinjaPackPanel(offers::PopUpOfferType::ninjaCopiesPack) {}

void NinjaCopiesPackOfferPanel::Start() {
  NinjaPackPanel::Start();
  // This pack shows no perks. Hiding their parent is enough: UpdateUI still fills the icons and
  // names beneath it.
  if (perks()) perks()->SetActive(false);
}

offers::NinjaPackOffer* NinjaCopiesPackOfferPanel::Controller() const {
  return offers::NinjaCopiesPackOfferController::Get();
}
void NinjaCopiesPackOfferPanel::PublishCheck() const { PublishNinjaEvent<offers::OnNinjaCopiesPackOfferCheckEvent>(); }
void NinjaCopiesPackOfferPanel::PublishButtonClick() const {
  PublishNinjaEvent<offers::OnNinjaCopiesOfferButtonClickEvent>();
}

// One day from the first show, whatever the configured hours of the bar's button.
std::string NinjaCopiesPackOfferPanel::TimerText(const offers::NinjaPackOfferData& data) const {
  // Shown 20 hours ago, the pack reads 4H:00 here even if its configured duration, which the
  // button uses, is 48 hours.
  const engine::TimeSpan left = data.offerShowTime + engine::TimeSpan::FromDays(1) - TimeManager::GetUtcNow();
  // The whole day itself would read as its hours component, 0.
  if (left >= engine::TimeSpan::FromDays(1)) return NinjaCountdown(23, 59);
  return NinjaCountdown(left.Hours(), left.Minutes());
}

std::string NinjaCopiesPackOfferPanel::CopiesText(int copies) const { return WithPrefix("<size=45>x</size>", copies); }

std::unique_ptr<shop::HeroPackOfferTransaction> NinjaCopiesPackOfferPanel::MakeTransaction(
    const player::HeroConfig& hero, Callback success, Callback failure) {
  // The config comes from this panel's own controller, and OnBuyClick has already made sure that
  // an offer is held.
  return std::make_unique<shop::NinjaCopiesPackOfferTransaction>(Controller()->GetOffer()->config, hero,
                                                                 std::move(success), std::move(failure));
}

// No hero-parts presentation runs here; the purchase ends at once.
void NinjaCopiesPackOfferPanel::OnTransactionSuccess(const player::HeroConfig&) {
  shop::Crystals::UpdateCrystals();
  PublishNinjaEvent<shop::GoldChangeEvent>();
  PublishNinjaEvent<heroes::OnHeroesDataUpdateEvent>();
  // Here the controller is told of the purchase before the buy event goes out, so listeners to
  // that event come after BuyOffer.
  Bought();
  PublishNinjaEvent<offers::OnNinjaCopiesPackOfferBuyEvent>();
}

}  // namespace ui
