/*
 * Drives the screen of one game event: its reward line, progress bar, countdown, win streak and
 * pass offer. A select event on the bus opens it: OnSelectButtonClick stores the event, rebuilds
 * the slots if the event changed, then fills in the rest before showing the panel. UpdateProgress
 * turns points and claimed tiers into slot states, and runs again when new points land or the pass
 * data changes. Tier numbers come from GameEventsManager, and entry i of rewardsSlots_ stands for
 * tier i. Apart from the exit, the buttons just publish bus events.
 */
#include "src/events/GameEventPanel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/WinStreakUI.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventRewardsSlot.h"
#include "src/events/GameEventType.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/run/GameModeController.h"
#include "src/run/SceneChanger.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/widgets/ScrollClip.h"

namespace events {
namespace {

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// The free view: the first of a chest, gold, ingots, crystals, then a random item; none else.
void MakeFreeView(GameEventRewardsSlot& slot, const progression::BPReward& free) {
  if (const core::Chest* chest = free.GetChest()) {
    slot.SetFreeRewardChest(*chest);
  } else if (free.gold >= 1) {
    slot.SetFreeRewardGold(free.gold);
  } else if (free.ingots >= 1) {
    slot.SetFreeRewardIngots(free.ingots);
  } else if (free.crystals >= 1) {
    slot.SetFreeRewardCrystals(free.crystals);
  } else if (!free.items.item && free.items.itemsCount > 0) {
    slot.SetFreeRewardRandomItem(free.items);
  }
}

// The paid view by the reward's one kind; gold items and random items have theirs too, so every
// tier the manager can grant can be claimed.
void MakePaidView(GameEventRewardsSlot& slot, const progression::BPReward& paid, bool active) {
  if (const core::Chest* chest = paid.GetChest()) {
    slot.SetAdditionalRewardChest(*chest, active);
  } else if (paid.gold >= 1) {
    slot.SetAdditionalRewardGold(paid.gold, active);
  } else if (paid.ingots >= 1) {
    slot.SetAdditionalRewardIngots(paid.ingots, active);
  } else if (paid.crystals >= 1) {
    slot.SetAdditionalRewardCrystals(paid.crystals, active);
  } else if (paid.items.item) {
    // A fixed item is tested before the gold and random ones, so a reward that sets several of
    // these fields shows the fixed item.
    slot.SetAdditionalRewardItem(*paid.items.item, active);
  } else if (paid.isGoldItem) {
    slot.SetAdditionalRewardGoldItem(active);
  } else if (paid.items.itemsCount > 0) {
    slot.SetAdditionalRewardRandomItem(paid.items, active);
  } else if (paid.heroConfig && paid.skinName.empty()) {
    // With no skin name the reward is the hero itself; a named skin falls to the next branch,
    // which has to look up its config.
    slot.SetAdditionalRewardHero(*paid.heroConfig, active);
  } else if (paid.heroConfig) {
    if (const player::HeroSkinConfig* skin = paid.heroConfig->GetSkinConfig(paid.skinName)) {
      slot.SetAdditionalRewardHeroSkin(*paid.heroConfig, *skin, active);
    } else {
      engine::Log::Error("GameEventPanel: the hero " + paid.heroConfig->heroName + " has no skin " + paid.skinName +
                         "; tier " + std::to_string(slot.rewardNumber) + " has no paid view");
    }
  }
}

}  // namespace

void GameEventPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("Frame", &P::frame_);
  t.Widget("Frame/pass", &P::passBlock_);
  t.Widget("Frame/HeroicPassShop", &P::shopBlock_);
  t.Widget("Frame/header", &P::header_);
  t.Widget("Frame/header/eventName", &P::eventName_);
  t.Widget("Frame/header/eventImage", &P::eventImage_);
  t.Widget("Frame/header/endsIn", &P::endsInText_);
  t.Widget("Frame/progress/coinsImage", &P::coinsImage_);
  t.Widget("Frame/progress/bar/fill", &P::progressBar_);
  t.Widget("Frame/progress/bar/progressText", &P::progressText_);
  t.Widget("Frame/progress/progressPointsText", &P::progressPointsText_);
  t.Widget("Frame/rewardsLine", &P::rewardsLine_);
  t.Widget("Frame/rewardsLine/content", &P::content_);
  t.Widget("Frame/rewardsLine/content/glowLine", &P::glowLine_);
  t.Widget("Frame/pass/eventPassImage", &P::eventPassImage_);
  t.Widget("Frame/pass/activateText", &P::activateHeroicPassText_);
  // Bound here as the place the tokens fly from, and again below for its click.
  t.Widget("Frame/buttons/playButton", &P::playButton_);
  t.Widget("Frame/party", &P::party_);
  t.Click("Frame/exitButton", &P::OnExitClick);
  t.Click("Frame/pass/heroicPassButton", &P::OnHeroicPassClick);
  t.Click("Frame/buttons/playButton", &P::OnPlayClick);
  t.Click("Frame/buttons/shopButton", &P::OnShopClick);
  t.Click("Frame/buttons/leaderboardButton", &P::OnLeaderboardClick);
  t.Click("Frame/buttons/rulesButton", &P::OnRulesClick);
}

void GameEventPanel::Awake() {
  // The scroll view and its clipping are added in code, so the layout has to supply only the line
  // and its content.
  scrollRect_ = &rewardsLine_->gameObject().AddComponent<engine::ScrollRect>();
  scrollRect_->set_content(content_.get());
  scrollRect_->set_vertical(false);
  rewardsLine_->gameObject().AddComponent<ui::ScrollClip>();
  // Measured on the template, so the scroll targets match the slots laid out.
  if (engine::GameObject* probe = engine::Layouts::Instantiate(rewardsSlot_, content_.get())) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&probe->transform())) slotWidth_ = rect->width();
    engine::Destroy(*probe);
  }
  // FillRewards tests the same width, so without a measured template it makes no slots.
  if (slotWidth_ <= 0) engine::Log::Error("GameEventPanel: no " + rewardsSlot_ + " layout; the line stays empty");
  if (engine::GameObject* streak = engine::Layouts::Instantiate("WinStreakUI", &header_->transform())) {
    winStreakUI_ = streak->GetComponent<eventmodes::WinStreakUI>();
  }
  if (eventmodes::WinStreakUI* view = winStreakUI_.get()) {
    view->Hide();
  } else {
    engine::Log::Error("GameEventPanel: no WinStreakUI layout; win streaks show no bonus");
  }
  glowLine_->gameObject().SetActive(false);
  canvasGroup_->SetShown(false);
  // The first event opens the panel, the next two close it and the last three follow the pass.
  subs_.Add<OnGameEventSelectButtonClickEvent>(this, &GameEventPanel::OnSelectButtonClick);
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &GameEventPanel::Hide);
  subs_.Add<OnGameEventGroupLeaveAcceptEvent>(this, &GameEventPanel::Hide);
  subs_.Add<OnHeroicPassAdditionalRewardClickEvent>(this, &GameEventPanel::OnAdditionalRewardClick);
  subs_.Add<OnHeroicPassActivateEvent>(this, &GameEventPanel::OnHeroicPassActivate);
  subs_.Add<OnHeroicPassDataUpdateEvent>(this, &GameEventPanel::OnHeroicPassDataUpdate);
}

void GameEventPanel::Start() {
  // Frames at least kOneRowWidth wide keep the layout as made. The shifts below add to the current
  // positions, so applying them twice would move the blocks twice as far.
  if (frame_->width() >= kOneRowWidth) return;
  for (engine::RectTransform* block : {passBlock_.get(), shopBlock_.get()}) {
    block->set_anchoredPosition(block->anchoredPosition() + engine::Vector2(0, kSecondRowRaise));
  }
  // Beside the title there is no room: the streak's block stands under the points bar.
  if (eventmodes::WinStreakUI* streak = winStreakUI_.get()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&streak->transform())) {
      rect->set_anchoredPosition(rect->anchoredPosition() - engine::Vector2(0, kStreakDrop));
    }
  }
  // The party strip leaves the header to the event's name, under the progress bar.
  if (auto* party = dynamic_cast<engine::RectTransform*>(&party_->transform())) {
    party->set_anchoredPosition(party->anchoredPosition() - engine::Vector2(0, kPartyDrop));
  }
}

// The subscriptions name this object as their receiver, so they end with it.
void GameEventPanel::OnDestroy() { subs_.Clear(); }

bool GameEventPanel::isShown() const { return canvasGroup_->shown(); }

void GameEventPanel::Show() {
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void GameEventPanel::Hide() {
  // Bus events call this whether or not the panel is open; while it is hidden there is nothing to
  // take off the active screens.
  if (!isShown()) return;
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

// The manager heard this event first and made it current, so its tier numbers are this event's.
void GameEventPanel::OnSelectButtonClick(const std::shared_ptr<GameEventChallengeData>& data) {
  // A missing event, or one whose end has passed, leaves the panel as it was; an event ending at
  // this very instant still opens.
  if (!data || data->endDate < core::TimeManager::GetUtcNow()) return;
  // Reopening the same event keeps its slots. For another one eventData_ has to change first,
  // because FillRewards reads the tiers and the pass state from it.
  if (data != eventData_) {
    eventData_ = data;
    DestroySlots();
    FillRewards();
  }
  eventName_->set_text(engine::Localization::Translate(data->eventName));
  activateHeroicPassText_->set_text(engine::Localization::Translate(
      data->eventType == GameEventType::heroic_challenge ? "tkActivateHeroicPass" : "tkActivateSurvivalPass"));
  eventImage_->set_sprite(data->GetEventImageSprite());
  party_->SetActive(data->eventType == GameEventType::last_stand ||
                    data->eventType == GameEventType::last_stand_win_streak);
  eventPassImage_->set_sprite(data->coinSpritePass);
  coinsImage_->set_sprite(data->coinSprite);
  StartTimer(data->endDate);
  UpdateProgress();
  // Comes after FillRewards, since the scroll limit depends on the number of slots.
  MoveToReward(GameEventsManager::Get().GetNextRewardNumber());
  Show();
  // Offers the pass unasked while the event's data is not marked as having shown it, then marks it
  // so that the next opening does not repeat the offer.
  if (!data->IsHeroicPassShowed()) {
    Bus().GetEvent<OnHeroicPassBuyButtonClickEvent>().Publish();
    data->SetHeroicPassShowed();
  }
  // UpdateProgress has left newPoints out of the bar so far; they are added as the tokens land.
  if (data->newPoints > 0) StartCoroutine(PlayTokensAnimation());
}

void GameEventPanel::DestroySlots() {
  for (const engine::Ref<GameEventRewardsSlot>& slot : rewardsSlots_) {
    if (GameEventRewardsSlot* live = slot.get()) live->DestroyRewardSlot();
  }
  rewardsSlots_.clear();
}

void GameEventPanel::FillRewards() {
  if (slotWidth_ <= 0) return;
  const auto& tiers = eventData_->rewards;
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(rewardsSlot_, content_.get());
    GameEventRewardsSlot* slot = made ? made->GetComponent<GameEventRewardsSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error("GameEventPanel: the layout " + rewardsSlot_ + " gives no slot");
      if (made) engine::Destroy(*made);
      // Stops instead of skipping the tier, as a gap would break the match between a slot's index
      // and its tier number.
      return;
    }
    // Laid out by hand: slot i starts at the margin plus i slot widths.
    auto& rect = static_cast<engine::RectTransform&>(made->transform());
    // With a margin of 20 and a width of 200, slot 3 sits at 620; the vertical position stays the
    // template's.
    rect.set_anchoredPosition({leftBorderSlotOffset_ + static_cast<float>(i) * slotWidth_, rect.anchoredPosition().y});
    slot->SetRewardData(tiers[i]);
    slot->SetRewardNumber(static_cast<int>(i));
    MakeFreeView(*slot, tiers[i].freeReward);
    // This is the pass state at build time; a later activation reaches the slots through
    // UpdateProgress.
    MakePaidView(*slot, tiers[i].battlepassReward, eventData_->isHeroicPassActive);
    rewardsSlots_.emplace_back(*slot);
  }
  // A margin stands at both ends: 10 tiers of 200 with a margin of 20 make 40 + 2000 = 2040.
  content_->SetSizeWithCurrentAnchors(0, 2 * leftBorderSlotOffset_ + static_cast<float>(tiers.size()) * slotWidth_);
  // The marker goes over the slots.
  glowLine_->SetAsLastSibling();
}

// Uses the same formula as FillRewards, so the marker lines up with its slot, and turns the marker
// back on if it was hidden.
void GameEventPanel::PlaceGlowLine(int slot) {
  glowLine_->gameObject().SetActive(true);
  glowLine_->set_anchoredPosition(
      {leftBorderSlotOffset_ + static_cast<float>(slot) * slotWidth_, glowLine_->anchoredPosition().y});
}

// Walks the line once and takes the price of each claimed tier off the shown points; the rest
// counts toward tier n. Free and paid rewards advance separately, with n as the next free tier and
// m as the next paid one. With 250 points, 50 of them still to fly in, tiers of 80 and n = 2, the
// rest is 200 - 160 = 40, shown as 40/80 with the bar half full.
void GameEventPanel::UpdateProgress() {
  if (!eventData_) return;
  ShowWinStreak();
  const GameEventsManager& manager = GameEventsManager::Get();
  const int n = manager.GetNextRewardNumber();
  const int m = manager.GetNextHeroicPassRewardNumber();
  // Points not yet flown in are held back, so the bar grows as OnTokenFlyEnd lowers newPoints.
  int remaining = eventData_->points - eventData_->newPoints;
  const bool pass = eventData_->isHeroicPassActive;
  const int count = static_cast<int>(rewardsSlots_.size());
  for (int i = 0; i < count; ++i) {
    GameEventRewardsSlot* slot = rewardsSlots_[static_cast<std::size_t>(i)].get();
    if (!slot) continue;
    if (i < n) {
      slot->ShowGoldBgAndProgressBar();
      slot->HideArrow();
      remaining -= manager.GetRewardPrice(i);
      // Paid tiers below m are already claimed and m alone is offered; a reached tier above m
      // waits until m has moved up to it.
      if (pass && i < m) slot->ShowAdditionalRewardCheckerAndGreenBg();
      if (pass && i == m) slot->AllowGetAdditionalReward();
      slot->ShowFreeRewardCheckerAndGreenBg();
    } else if (i == n) {
      // With too few points the arrow and the marker show the tier being earned. Exactly the price
      // is enough to claim.
      if (remaining < manager.GetRewardPrice(i)) {
        slot->ShowArrow();
        PlaceGlowLine(i);
      } else {
        slot->AllowGetFreeReward();
        if (pass && i < m) slot->ShowAdditionalRewardCheckerAndGreenBg();
        if (pass && i == m) slot->AllowGetAdditionalReward();
        slot->HideArrow();
        // Tier n is earned but not yet claimed, so the marker already moves on to the tier after
        // it; past the last tier there is none to mark.
        if (i + 1 < count) {
          slot->ShowProgressBar();
          if (GameEventRewardsSlot* next = rewardsSlots_[static_cast<std::size_t>(i + 1)].get()) next->ShowArrow();
          PlaceGlowLine(i + 1);
        } else {
          glowLine_->gameObject().SetActive(false);
        }
      }
    }
    // Stands outside the branches so that an active pass also unlocks the tiers not reached yet.
    if (pass) slot->HideLocker();
  }
  // With every free tier claimed there is no next price to show, so this ends before asking for
  // one.
  if (n >= static_cast<int>(eventData_->rewards.size())) {
    progressPointsText_->set_text("max");
    progressText_->set_text("max");
    progressBar_->set_fillAmount(1);
    glowLine_->gameObject().SetActive(false);
    return;
  }
  const int price = manager.GetRewardPrice(n);
  progressPointsText_->set_text(std::to_string(price));
  // The count is not capped: 120 points toward a price of 80 read 120/80 until the tier is
  // claimed.
  progressText_->set_text(std::to_string(remaining) + "/" + std::to_string(price));
  progressBar_->set_fillAmount(price > 0 ? static_cast<float>(remaining) / static_cast<float>(price) : 1.0f);
}

void GameEventPanel::ShowWinStreak() {
  eventmodes::WinStreakUI* view = winStreakUI_.get();
  if (!view) return;
  if (!eventData_->isWinStreak) {
    view->Hide();
    return;
  }
  char bonus[32];
  // A coefficient of 0.25 becomes 25 and is shown as 25%. to_chars writes no terminator, so the
  // string is built up to the returned end.
  const auto [end, error] = std::to_chars(bonus, bonus + sizeof bonus, eventData_->GetWinStreakBonusCoef() * 100.0f);
  view->Set(eventData_->coinSprite, std::string(bonus, error == std::errc() ? end : bonus) + "%",
            std::to_string(eventData_->winStreakCount));
}

void GameEventPanel::MoveToReward(int tier) {
  // The disabled scroll view doubles as the sign that a move is under way: a call made meanwhile
  // is dropped.
  if (!scrollRect_->enabled()) return;
  scrollRect_->set_enabled(false);
  // The first two tiers are shown from the line's start. Scrolling is given back at once here, not
  // when the tween ends.
  if (tier < 2) {
    engine::UiTweens::AnchorPosX(*content_, 0, kMoveTime);
    scrollRect_->set_enabled(true);
    return;
  }
  const float w = slotWidth_;
  const float c = static_cast<float>(rewardsSlots_.size());
  const float screen = static_cast<float>(engine::Screen::width());
  // Brings the middle of the tier's slot to the middle of the screen. For tier 4, slots of 200, a
  // margin of 50 and a screen of 1000 this gives -800 - 100 - 50 + 500 = -450. With 10 slots the
  // limits below are 0 and -1000, so -450 stands.
  float target = -static_cast<float>(tier) * w - 0.5f * w - leftBorderSlotOffset_ + 0.5f * screen;
  target = std::max(std::min(target, 0.0f), -(w * c - screen));
  // The callback keeps a Ref and tests it, since the scroll view may be gone when the tween
  // completes.
  engine::Ref<engine::ScrollRect> scroll = scrollRect_;
  engine::UiTweens::AnchorPosX(*content_, target, kMoveTime)->OnComplete([scroll] {
    if (scroll) scroll->set_enabled(true);
  });
}

void GameEventPanel::StartTimer(engine::DateTime endDate) {
  // Without this, opening another event would leave two countdowns writing to the same text.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(EndsInTimer(endDate));
}

engine::Routine GameEventPanel::EndsInTimer(engine::DateTime endDate) {
  while (true) {
    const engine::TimeSpan left = endDate - core::TimeManager::GetUtcNow();
    // Once the event has ended the text is emptied and the countdown finishes; the panel itself
    // stays open.
    if (left.TotalSeconds() <= 0) {
      endsInText_->set_text("");
      co_return;
    }
    endsInText_->set_text(core::TimeManager::GetEndsInLocalizedTimeText(left, endsInText_->color(), engine::Color::white,
                                                                        core::TimeStringFormat::DHM));
    co_await engine::WaitForSeconds{kTimerStep};
  }
}

engine::Routine GameEventPanel::PlayTokensAnimation() {
  while (run::SceneChanger::IsFading()) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{1};
  offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
  if (!animator || !eventData_) {
    // Nothing to fly them: the points land at once.
    OnTokenFlyEnd(0, true);
    co_return;
  }
  // The tokens go from the play button to the progress bar, and the callback moves their points
  // into the bar step by step.
  animator->PlayHeroicPassPointsAnimation(*eventData_, playButton_->transform().position(),
                                          progressBar_->transform().position(), {},
                                          [this](int cost, bool isLast) { OnTokenFlyEnd(cost, isLast); });
}

void GameEventPanel::OnTokenFlyEnd(int cost, bool isLast) {
  if (!eventData_) return;
  // With 30 points pending, a cost of 10 leaves 20. The last token clears whatever is left, so
  // costs that do not add up to newPoints hold nothing back.
  eventData_->newPoints = isLast ? 0 : std::max(eventData_->newPoints - cost, 0);
  UpdateProgress();
  MoveToReward(GameEventsManager::Get().GetNextRewardNumber());
}

void GameEventPanel::OnAdditionalRewardClick() {
  const int k = GameEventsManager::Get().GetNextHeroicPassRewardNumber();
  // The next paid tier can lie outside the line, for instance when no slots were built; then
  // nothing moves.
  if (k < 0 || k >= static_cast<int>(rewardsSlots_.size())) return;
  MoveToReward(k);
  StartCoroutine(ApplyAdditionalAfterMove(k));
}

engine::Routine GameEventPanel::ApplyAdditionalAfterMove(int tier) {
  // Waits as long as the scroll tween takes, so the reward is claimed after the line has moved.
  co_await engine::WaitForSeconds{kMoveTime};
  // The slots may have been rebuilt during the wait, so the index is checked again, and the slot
  // must still offer its paid reward.
  if (tier >= static_cast<int>(rewardsSlots_.size())) co_return;
  GameEventRewardsSlot* slot = rewardsSlots_[static_cast<std::size_t>(tier)].get();
  if (slot && slot->CangetAdditionalReward()) slot->ApplyAdditioanlReward();
}

void GameEventPanel::OnHeroicPassActivate() {
  // Pass events can arrive before any event was opened; then there are no slots to redraw.
  if (!eventData_ || rewardsSlots_.empty()) return;
  UpdateProgress();
  MoveToReward(GameEventsManager::Get().GetNextRewardNumber());
}

void GameEventPanel::OnHeroicPassDataUpdate(const bool& paid) {
  if (!eventData_ || rewardsSlots_.empty()) return;
  UpdateProgress();
  // The line scrolls only for a free claim, as it follows the next free tier; after a paid one it
  // stays where it is.
  if (!paid) StartCoroutine(MoveAfterFreeClaim());
}

engine::Routine GameEventPanel::MoveAfterFreeClaim() {
  co_await engine::WaitForSeconds{kScrollAfterFreeClaim};
  // Reads the tier after the wait, so a claim made meanwhile is counted.
  MoveToReward(GameEventsManager::Get().GetNextRewardNumber());
}

void GameEventPanel::OnExitClick() {
  // In a group the panel stays open and only announces the wish to leave;
  // OnGameEventGroupLeaveAcceptEvent later calls Hide.
  if (social::GroupController::isInGroup()) {
    Bus().GetEvent<OnTryCloseGameEventWindowInGroupEvent>().Publish();
    return;
  }
  Hide();
  // The mode is set before the event goes out, so its listeners already find adventure mode.
  run::GameModeController::SetAdventureMode();
  Bus().GetEvent<ui::OnAdventureButtonClickEvent>().Publish();
}

void GameEventPanel::OnHeroicPassClick() { Bus().GetEvent<OnHeroicPassBuyButtonClickEvent>().Publish(); }
// The play and rules events carry eventData_, so their listeners are told which event is meant.
void GameEventPanel::OnPlayClick() { Bus().GetEvent<OnHeroicPassPlayClickEvent>().Publish(eventData_); }
void GameEventPanel::OnShopClick() { Bus().GetEvent<OnHeroicChallengeShopButtonClickEvent>().Publish(); }
void GameEventPanel::OnLeaderboardClick() { Bus().GetEvent<OnHeroicChallengeLeaderboardButtonClickEvent>().Publish(); }
void GameEventPanel::OnRulesClick() { Bus().GetEvent<OnHeroicChallengeRulesButtonClickEvent>().Publish(eventData_); }

}  // namespace events
