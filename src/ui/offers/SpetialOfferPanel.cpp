/*
 * Takes the chapter pack's turn in the pop-up chain. OnShowNext picks the pack of the current
 * world, SetSlots decides whether and in which layout to show it, and WaitAndShow opens the window
 * once no scene change is running. A turn that shows nothing publishes
 * OnChapterPackOfferCheckEvent straight away; one that shows the window publishes it from Done,
 * after the hide animation. The next show time lives in device settings, while the last celebrated
 * world and the buy time live in NetworkPrefs.
 */
#include "src/ui/offers/SpetialOfferPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/StarterPacks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ShopStarterPack.h"
#include "src/offers/StarterPackPurchase.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/SceneChanger.h"
#include "src/shop/OfferShopSlot.h"
#include "src/shop/StarterPackTransaction.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
using engine::Localization;

// Holds Unix seconds, but the key's presence alone already counts as bought in IsOfferBought.
constexpr const char* kChapterPackBuyTimeKey = "ChapterPackBuyTime";
// How the device keeps the next show time.
constexpr const char* kNextShowFormat = "M/d/yyyy h:mm:ss tt";

// Missing or empty: a day before now; unreadable text: long past.
engine::DateTime ChapterPackNextShow() {
  const std::string text = engine::DeviceSettings::GetString(SpetialOfferPanel::kNextShowKey);
  // Both fallbacks lie in the past, so a missing or broken entry makes the pack due instead of
  // blocking it.
  if (text.empty()) return TimeManager::GetLocalTime().AddDays(-1);
  engine::DateTime next;
  if (!engine::DateTime::TryParseExact(text, kNextShowFormat, next)) return engine::DateTime::MinValue;
  return next;
}

void SetChapterPackNextShow() {
  // Must be written in the format ChapterPackNextShow parses; any other text would read as long
  // past and leave the pack due at every check.
  engine::DeviceSettings::SetString(SpetialOfferPanel::kNextShowKey, TimeManager::Get6AM().ToString(kNextShowFormat));
}

std::string ChapterPackTitle(const char* term) {
  const auto& worlds = core::WorldsData::Get().worlds;
  const int world = core::WorldsData::GetWorldNumber();
  std::string title = Localization::Translate(term);
  // A world number outside the list gives an empty map name instead of an out-of-range read.
  const std::string map = world >= 0 && world < static_cast<int>(worlds.size())
                              ? Localization::Translate(worlds[static_cast<std::size_t>(world)].worldName)
                              : std::string();
  // 10 is the length of "[MAP_NAME]". "[MAP_NAME] Pack" with the map "Forest" becomes "Forest
  // Pack"; a title without the placeholder stays as it is, and only its first occurrence is
  // replaced.
  if (const auto at = title.find("[MAP_NAME]"); at != std::string::npos) title.replace(at, 10, map);
  return title;
}

template <class Event, class... Args>
void PublishEvent(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}
}  // namespace

SpetialOfferPanel::SpetialOfferPanel() = default;
SpetialOfferPanel::~SpetialOfferPanel() = default;

void SpetialOfferPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &SpetialOfferPanel::window_);
  t.Widget("Window/Frame/bg", &SpetialOfferPanel::bg_);
  t.Widget("Window/Frame/title1", &SpetialOfferPanel::title1_);
  t.Widget("Window/Frame/title2", &SpetialOfferPanel::title2_);
  t.Widget("Window/Frame/titleFirstOffer", &SpetialOfferPanel::titleFirstOffer_);
  t.Widget("Window/Frame/goldSlot", &SpetialOfferPanel::goldSlotBg_);
  t.Widget("Window/Frame/goldSlot/count", &SpetialOfferPanel::gold_);
  t.Widget("Window/Frame/crystalsSlot", &SpetialOfferPanel::crystalsSlotBg_);
  t.Widget("Window/Frame/crystalsSlot/count", &SpetialOfferPanel::crystals_);
  t.Widget("Window/Frame/chest/contains", &SpetialOfferPanel::chestContains_);
  t.Widget("Window/Frame/chest/description", &SpetialOfferPanel::chestDescription_);
  t.Widget("Window/Frame/chest/items/count", &SpetialOfferPanel::itemsCount_);
  t.Widget("Window/Frame/chest/heroCopies/count", &SpetialOfferPanel::heroesCopiesCount_);
  t.Widget("Window/Frame/chest/goldCoins/count", &SpetialOfferPanel::goldCoins_);
  t.Widget("Window/Frame/oldPrice", &SpetialOfferPanel::oldPrice_);
  t.Widget("Window/Frame/buyButton/price", &SpetialOfferPanel::newPrice_);
  t.Click("Window/Frame/buyButton", &SpetialOfferPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &SpetialOfferPanel::OnCloseClick);
}

bool SpetialOfferPanel::IsOfferBought() { return NetworkPrefs::HasKey(kChapterPackBuyTimeKey); }

engine::DateTime SpetialOfferPanel::GetOfferBuyTime() {
  return TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(kChapterPackBuyTimeKey));
}

void SpetialOfferPanel::Start() {
  // The window stays hidden from here until WaitAndShow plays its show animation.
  window_->HideInstantly();
  if (backend::ABTestManager::state().starterPackUIVariant == 1) {
    bg_->set_sprite("StarterPackABTest/value pack bg");
    goldSlotBg_->set_sprite("StarterPackABTest/level pack slot bg");
    crystalsSlotBg_->set_sprite("StarterPackABTest/level pack slot bg");
  }
  subs_.Add<offers::OnShowNextPopUpOfferEvent>(this, &SpetialOfferPanel::OnShowNext);
}

void SpetialOfferPanel::OnShowNext(offers::PopUpOfferType type) {
  if (type != offers::PopUpOfferType::chapterPack) return;
  // Read afresh on each turn, because SetSlots may have swapped the number for an earlier pack.
  curPackNum_ = core::WorldsData::GetWorldNumber();
  SetSlots();
}

void SpetialOfferPanel::SetSlots() {
  // Taken before anything below calls SetChapterPackNextShow, which would move the time it
  // compares with.
  const bool due = TimeManager::GetLocalTime() >= ChapterPackNextShow();
  const bool levelStarted = run::GameManager::levelRuns() > 0;
  if (!offers::ShopStarterPack::HasOffers()) {
    // With no pack left to sell, the battle pass panel is asked for instead. It uses the same
    // stored show time, so it too waits for the next one, and the chain event follows whether or
    // not it was asked for.
    if (!progression::BattlePass::IsBattlePassActive() && due && levelStarted) {
      SetChapterPackNextShow();
      PublishEvent<progression::OnOpenBattlePassBuyPanelClickEvent>();
    }
    PublishEvent<offers::OnChapterPackOfferCheckEvent>();
    return;
  }
  // Worlds past the authored packs offer the last unbought one.
  const int authored = static_cast<int>(core::StarterPacks::Get().rewards.size());
  // The range test comes first, so IsPackGetted is asked only about authored numbers. With five
  // packs, world 5 goes straight to GetPrevOfferNumber.
  if (curPackNum_ >= authored || offers::ShopStarterPack::IsPackGetted(curPackNum_)) {
    curPackNum_ = offers::ShopStarterPack::GetPrevOfferNumber();
  }
  Fill(curPackNum_);

  const int world = core::WorldsData::GetWorldNumber();
  // False only for pack 0 when no world has been stored yet and at least one run was played: that
  // first offer, in the else branch, ignores the show time.
  if (curPackNum_ != 0 || NetworkPrefs::HasKey(kShowedKey) || NetworkPrefs::GetInt("GameRunsCount") < 1) {
    // A world above the stored one is celebrated once, whatever the show time. With 1 stored and
    // world 2, this stores 2 and celebrates; on the next turn 2 < 2 fails, and the pack shows only
    // when due and after a level was started.
    if (NetworkPrefs::GetInt(kShowedKey) < world) {
      NetworkPrefs::SetInt(kShowedKey, world);
      SetCelebrationLayout();
    } else {
      SetFirstOfferLayout();
      if (!due || !levelStarted) {
        PublishEvent<offers::OnChapterPackOfferCheckEvent>();
        return;
      }
    }
  } else {
    SetFirstOfferLayout();
    NetworkPrefs::SetInt(kShowedKey, world);
  }
  StartCoroutine(WaitAndShow());
}

// The number must be a valid index into the authored rewards; it is not checked here.
void SpetialOfferPanel::Fill(int packNumber) {
  const core::StarterPacks::StarterPackReward& pack =
      core::StarterPacks::Get().rewards[static_cast<std::size_t>(packNumber)];
  oldPrice_->set_text(offers::ShopStarterPack::PriceText(pack.oldPrice));
  newPrice_->set_text(offers::ShopStarterPack::PriceText(pack.price));
  gold_->set_text("<size=35>x</size>" + std::to_string(pack.gold));
  crystals_->set_text("<size=35>x</size>" + std::to_string(pack.crystals));
  shop::OfferShopSlot::WriteChestTexts(*chestContains_, *chestDescription_, pack.chestsCount);
  // One to two items per chest: 3 chests read "3-6".
  itemsCount_->set_text(std::to_string(pack.chestsCount) + "-" + std::to_string(2 * pack.chestsCount));
  const core::Chest* chest = core::Chest::Get(pack.chest);
  if (!chest) engine::Log::Error("SpetialOfferPanel: pack " + std::to_string(packNumber) + " names no chest");
  // Totals over all the pack's chests: 3 chests with 2 guaranteed parts each give 6. An unknown
  // chest is logged and shown as 0, here and in the gold below.
  heroesCopiesCount_->set_text(std::to_string(chest ? chest->guarantedHeroPartsCount * pack.chestsCount : 0));
  goldCoins_->set_text("<size=45>x</size>" + std::to_string(chest ? chest->maxGold * pack.chestsCount : 0));
  const std::string mapTitle = ChapterPackTitle("tkMapValuePack");
  title2_->set_text(mapTitle);
  // Both titles get the text because the layout is chosen only after Fill; the layout functions
  // then switch one of them off.
  titleFirstOffer_->set_text(mapTitle);
}

void SpetialOfferPanel::SetFirstOfferLayout() {
  titleFirstOffer_->gameObject().SetActive(true);
  title2_->gameObject().SetActive(false);
  title1_->gameObject().SetActive(false);
}

void SpetialOfferPanel::SetCelebrationLayout() {
  titleFirstOffer_->gameObject().SetActive(false);
  title1_->gameObject().SetActive(true);
  title2_->gameObject().SetActive(true);
  title1_->set_text(ChapterPackTitle("tkCelebratingYourProgress"));
}

engine::Routine SpetialOfferPanel::WaitAndShow() {
  // Stored as soon as showing is decided, not when the window closes, so quitting while it waits
  // or is open still uses up this show.
  SetChapterPackNextShow();
  co_await engine::WaitUntil{[] {
    const run::SceneChanger* changer = engine::Singleton<run::SceneChanger>::Get();
    // A missing SceneChanger counts as no scene change, so the wait cannot hang on it.
    return !changer || !changer->isRun();
  }};
  // Set only now, so buy and close clicks during the wait are ignored.
  isShown_ = true;
  window_->PlayShowAnimation();
}

void SpetialOfferPanel::OnBuyClick() {
  if (!isShown_ || buying_) return;
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks. The chests were
  // granted with the pack; no opening sequence waits on them here.
  const auto done = [this] {
    buying_ = false;
    Hide();
  };
  transaction_ = offers::StarterPackPurchase::Start(curPackNum_, done, done);
  // When no transaction comes back, the flag is released here; left set, it would block both
  // buying and closing.
  if (!transaction_) buying_ = false;
}

void SpetialOfferPanel::OnCloseClick() {
  // Closing is refused during a purchase, so the window is still up when the transaction's
  // callback hides it.
  if (isShown_ && !buying_) Hide();
}

void SpetialOfferPanel::Hide() {
  // Cleared before the animation starts, so a second click while it plays cannot hide the window,
  // and end the turn, twice.
  isShown_ = false;
  window_->PlayHideAnimation([this] { Done(); });
}

void SpetialOfferPanel::Done() { PublishEvent<offers::OnChapterPackOfferCheckEvent>(); }

}  // namespace ui
