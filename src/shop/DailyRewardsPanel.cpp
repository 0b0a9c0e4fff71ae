/*
 * Shows the week as a row of tiles with a countdown, and takes its turn in the menu's entry
 * sequence. The check of the progressive offer redraws the window, adds the bar button and either
 * opens the window or passes the turn on at once. A press on the current tile only publishes an
 * event; the tiles and timer change when the update event comes back. Day number, claim state and
 * time are read afresh from DailyRewardsController on each redraw, so the panel keeps just the
 * running countdown, the pending close callback and the window's home position.
 */
#include "src/shop/DailyRewardsPanel.h"

#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOfferType.h"
#include "src/shop/CountdownUnits.h"
#include "src/shop/DailyRewardSlot.h"
#include "src/shop/DailyRewardsController.h"
#include "src/shop/DailyRewardsData.h"
#include "src/shop/DailyRewardsEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PopupOfferTab.h"
#include "src/ui/offers/PopupOffersEvents.h"

namespace shop {
void DailyRewardsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("blackBG", &DailyRewardsPanel::blackBG_);
  t.Widget("content", &DailyRewardsPanel::content_);
  t.Widget("content/timerText", &DailyRewardsPanel::timerText_);
  t.Widget("content/slots", &DailyRewardsPanel::slotsParent_);
  t.Click("content/closeButton", &DailyRewardsPanel::Close);
}

void DailyRewardsPanel::Awake() {
  // The home position is taken before anything moves the window. Later shifts are computed from it
  // and not from the current position, so opening the window repeatedly never adds the offset
  // twice.
  windowPosition_ = content_->anchoredPosition();
  for (int i = 0; i < DailyRewardsData::kDays; ++i) {
    engine::GameObject* tile = engine::Layouts::Instantiate("DailyRewardSlot", slotsParent_.get());
    slots_.emplace_back(tile ? tile->GetComponent<DailyRewardSlot>() : nullptr);
    // A tile without its component is dropped again, so slots_ holds no null; UpdateSlots
    // dereferences its entries unchecked. The panel then runs with the tiles made so far.
    if (!slots_.back()) {
      engine::Log::Error("DailyRewardsPanel: the day's tile layout is missing");
      slots_.pop_back();
      break;
    }
  }
  SetShown(false);
  subs_.Add<offers::OnProgressiveOfferCheckedEvent>(this, &DailyRewardsPanel::OnProgressiveOfferChecked);
  subs_.Add<OnDailyRewardsUpdateEvent>(this, &DailyRewardsPanel::OnDailyRewardsUpdate);
  subs_.Add<OnDailyRewardSlotClick>(this, &DailyRewardsPanel::OnSlotClick);
  subs_.Add<ui::OnPopupOfferTabClickEvent>(this, &DailyRewardsPanel::OnTabClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &DailyRewardsPanel::Redraw);
  Redraw();
}

void DailyRewardsPanel::OnDestroy() {
  subs_.Clear();
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

bool DailyRewardsPanel::isShown() const { return content_->gameObject().activeSelf(); }

void DailyRewardsPanel::SetShown(bool shown) {
  content_->gameObject().SetActive(shown);
  blackBG_->SetActive(shown);
}

// Runs the panel's step of the entry sequence. Each path must lead to one
// OnDailyRewardsCheckEvent, published here or left for Close, or the sequence stops at this
// window.
void DailyRewardsPanel::OnProgressiveOfferChecked() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  Redraw();
  const bool canGet = DailyRewardsController::CanGetReward();
  if (DailyRewardsController::CanShow()) {
    if (ui::OffersButtons* bar = ui::OffersButtons::Get()) {
      const engine::DateTime next = DailyRewardsController::GetNextRewardTime();
      // The button gets a start and a length. If the next reward is due on the 5th at 10:00, it
      // starts on the 4th at 10:00 and lasts one day; once the reward can be claimed the length is
      // zero.
      bar->AddButton("DailyRewardsButtonIcon", next.AddDays(-1), canGet ? engine::TimeSpan::Zero : engine::TimeSpan::FromDays(1),
                     [this] { OnButtonClick(); }, offers::PopUpOfferType::dailyChests);
    }
  }
  // With another screen open or nothing to claim the window stays hidden, so no close would ever
  // come to pass the turn on.
  if (ui::MainMenuUIStateLoader::IsActiveScreenExists() || !canGet) {
    bus.GetEvent<OnDailyRewardsCheckEvent>().Publish();
    return;
  }
  SetShown(true);
  eventOnClose_ = [] { core::GlobalEventManager::Get().GetEvent<OnDailyRewardsCheckEvent>().Publish(); };
}

void DailyRewardsPanel::OnButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnDailyRewardButtonClickEvent>().Publish();
  // The window sits kFrameOffset below home inside the offer frame: a home y of 100 becomes 36.
  content_->set_anchoredPosition(windowPosition_ - engine::Vector2(0.0f, kFrameOffset));
  SetShown(true);
}

// Answers a press on any tab of the offer frame. Another tab, or a null one, hides the window and
// puts it back home, but leaves eventOnClose_ pending, since only Close runs it.
void DailyRewardsPanel::OnTabClick(ui::PopupOfferTab* const& tab) {
  if (tab && tab->GetOfferType() == offers::PopUpOfferType::dailyChests) {
    content_->set_anchoredPosition(windowPosition_ - engine::Vector2(0.0f, kFrameOffset));
    SetShown(true);
    return;
  }
  content_->set_anchoredPosition(windowPosition_);
  SetShown(false);
}

void DailyRewardsPanel::Close() {
  content_->set_anchoredPosition(windowPosition_);
  SetShown(false);
  if (eventOnClose_) {
    // The callback is moved out and the member emptied before the call, so a listener that closes
    // the window again cannot publish the check event a second time.
    const std::function<void()> onClose = std::move(eventOnClose_);
    eventOnClose_ = {};
    onClose();
  }
  core::GlobalEventManager::Get().GetEvent<ui::OnPopupOfferCloseClickEvent>().Publish();
}

void DailyRewardsPanel::OnSlotClick(DailyRewardSlot* const& slot) {
  const int cur = DailyRewardsController::GetCurrentRewardNumber();
  // The current number is an index from 0, so day 1 is slots_[0]. The range test comes first
  // because the number may lie outside the tiles made; presses on other tiles are ignored.
  if (cur < 0 || cur >= static_cast<int>(slots_.size()) || slots_[static_cast<std::size_t>(cur)].get() != slot) return;
  // Asked again at the press, as the tile's button was enabled at the last redraw and the state
  // may have changed since.
  if (!DailyRewardsController::CanGetReward()) return;
  core::GlobalEventManager::Get().GetEvent<OnGetDailyRewardEvent>().Publish();
}

void DailyRewardsPanel::OnDailyRewardsUpdate() { Redraw(); }

void DailyRewardsPanel::Redraw() {
  UpdateSlots();
  UpdateTimer();
}

void DailyRewardsPanel::UpdateSlots() {
  const DailyRewardsController* controller = DailyRewardsController::Get();
  const int cur = DailyRewardsController::GetCurrentRewardNumber();
  const bool canGet = DailyRewardsController::CanGetReward();
  const int last = static_cast<int>(slots_.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    DailyRewardSlot& slot = *slots_[static_cast<std::size_t>(i)];
    // Each button starts disabled, which takes the press away from the tile that was current
    // before; only a claimable current day gets it back.
    slot.button()->set_interactable(false);
    if (i == cur) {
      if (canGet) {
        slot.SetCurrentBg();
        slot.button()->set_interactable(true);
      } else {
        slot.SetNextBg();
      }
    } else if (i == last) {
      // Tested before the done case, so the last tile keeps its final look unless it is the
      // current one. With seven tiles and cur 2, tiles 0 and 1 are done, 2 is current, 3 to 5 are
      // next and 6 is final.
      slot.SetFinalBg();
    } else if (i < cur) {
      slot.SetDoneBg();
    } else {
      slot.SetNextBg();
    }
    slot.day()->set_text(engine::Localization::Translate("tkDay") + " " + std::to_string(i + 1));
    // Without an authored reward the tile still has its background and day label; its name and
    // picture stay as they were.
    if (!controller || i >= static_cast<int>(controller->GetRewards().size())) continue;
    const items::Reward& reward = controller->GetRewards()[static_cast<std::size_t>(i)];
    auto& picture = static_cast<engine::RectTransform&>(slot.chestImage()->transform());
    if (reward.rewardType == core::RewardType::hero) {
      slot.rewardName()->set_text(engine::Localization::Translate("tkHero"));
      slot.chestImage()->set_sprite(std::string(kHeroIconPath) + reward.heroName);
      // The hero pictures are drawn 242 by 206; they keep that shape within the tile's width.
      const float width = picture.sizeDelta().x;
      // Only the height is derived, so repeated redraws give the same size: a width of 121 gives a
      // height of 103.
      picture.set_sizeDelta({width, width * 206.0f / 242.0f});
      picture.set_anchoredPosition({0, 25});
    } else if (const core::Chest* chest = core::Chest::Get(reward.chest)) {
      slot.rewardName()->set_text(engine::Localization::Translate(chest->chestNameLocalization));
      slot.chestImage()->set_sprite(chest->icon);
    }
  }
}

void DailyRewardsPanel::UpdateTimer() {
  // The old countdown must stop first, or two coroutines would both take seconds off timeRemain_.
  // The restart also makes a language change reach the timer's text.
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  timeRemain_ = DailyRewardsController::GetNextRewardTime() - DailyRewardsController::Now();
  timer_ = StartCoroutine(Timer());
}

engine::Routine DailyRewardsPanel::Timer() {
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  const std::string h = TimeFormatUnit(format, 1);
  const std::string m = TimeFormatUnit(format, 2);
  while (timeRemain_ > engine::TimeSpan::Zero) {
    std::string text = engine::Localization::Translate("tkNextRewardIn");
    // Whole days are folded into the hours, as the text has no day part: 1 day and 2 hours show as
    // 26 hours.
    const int hours = timeRemain_.Days() * 24 + timeRemain_.Hours();
    engine::Localization::ReplaceAll(text, "[TIME]",
                                     engine::Format("<color=#FEEE3AFF>{0}{1} {2}{3}", hours, h, timeRemain_.Minutes(), m));
    timerText_->set_text(text);
    co_await engine::WaitForSeconds{1.0f};
    // The countdown steps by itself without asking the clock; the next UpdateTimer sets it by the
    // clock again.
    timeRemain_ = timeRemain_ - engine::TimeSpan::FromSeconds(1);
  }
  timerText_->set_text("");
  timer_ = {};
}

}  // namespace shop
