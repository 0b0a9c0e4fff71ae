/*
 * Rolls chests or takes chests already rolled, grants the ones it rolled itself, and walks the
 * player through each reward one press at a time. Events enter through the handlers subscribed in
 * Awake; the queue in chests_ feeds OpenNextChest, and Prepare resets the per-chest counters.
 * OnNextButtonClick is then the step machine: each call runs the first step those counters leave
 * open, and the end callbacks of hero and skin presentations call it again. After the summary the
 * panel waits for OnChestRewardsGot, which opens the next queued chest or hides the panel.
 */
#include "src/shop/chests/OpenChestPanel.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/Gold.h"
#include "src/shop/chests/ChestGoldAnimation.h"
#include "src/shop/chests/ChestGrant.h"
#include "src/shop/chests/ChestItemInfo.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/HeroPartsChestReward.h"
#include "src/shop/chests/RewardsCount.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

std::function<void()> OpenChestPanel::onFinish;

void OpenChestPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &OpenChestPanel::group_);
  t.Widget("chestCanvas", &OpenChestPanel::chestCanvas_);
  t.Widget("goldInfo", &OpenChestPanel::goldInfo_);
  t.Widget("goldInfo/goldAnimation", &OpenChestPanel::goldAnimation_);
  t.Widget("itemInfo", &OpenChestPanel::itemInfo_);
  t.Widget("heroPartsInfo", &OpenChestPanel::heroParts_);
  t.Widget("nextItemButton", &OpenChestPanel::nextItemButton_);
  t.Click("nextItemButton", &OpenChestPanel::OnNextButtonClick);
  t.Widget("rewardsCount", &OpenChestPanel::rewardsCount_);
}

void OpenChestPanel::Awake() {
  if (goldInfo_) goldInfo_->set_goldAnimation(goldAnimation_.get());
  if (group_) group_->SetShown(false);
  ShowNextButton(false);
  subs_.Add<OnOpenChestsEvent>(this, &OpenChestPanel::OnOpenChests);
  subs_.Add<OnOpenChestEvent>(this, &OpenChestPanel::OnOpenChest);
  subs_.Add<progression::GetRewardEvent>(this, &OpenChestPanel::OnRewardGetted);
  subs_.Add<OnChestsRewardsEvent>(this, &OpenChestPanel::OnShowChestRewards);
  subs_.Add<ChestOpenedEvent>(this, &OpenChestPanel::OnChestOpened);
  subs_.Add<UnblockNextButtonEvent>(this, &OpenChestPanel::OnNextButtonUnblock);
  subs_.Add<OnChestRewardsGotEvent>(this, &OpenChestPanel::OnChestRewardsGot);
}

bool OpenChestPanel::shown() const { return group_ && group_->shown(); }

bool OpenChestPanel::nextButtonShown() const { return nextItemButton_ && nextItemButton_->activeSelf(); }

void OpenChestPanel::ShowNextButton(bool shown) {
  if (nextItemButton_) nextItemButton_->SetActive(shown);
}

void OpenChestPanel::OnOpenChest(const std::string& name) {
  const core::Chest* chest = core::Chest::Get(name);
  if (!chest) return;  // logged by the lookup
  std::optional<ChestReward> reward = chest->type == core::ChestType::first
                                          ? std::optional<ChestReward>(ChestRewardGenerator::GetFirstChestReward(*chest))
                                          : ChestRewardGenerator::GenerateReward(*chest);
  if (!reward) {
    engine::Log::Error("Chest opening: \"" + name + "\" could not be rolled; nothing opened");
    return;
  }
  isChestOpened_ = false;
  // The grant reads the reward through a pointer, so it must run before the move into Prepare
  // takes the contents.
  GrantChestRewards({&*reward});
  Prepare(*chest, std::move(*reward));
}

void OpenChestPanel::OnRewardGetted(const core::ProgressReward* const& reward) {
  if (reward && !reward->chest.empty()) OnOpenChest(reward->chest);
}

void OpenChestPanel::OnOpenChests(const std::vector<std::string>& names) {
  if (names.empty()) return;
  // Collected aside, so a request in which every roll fails leaves the current queue as it was.
  std::deque<ChestRoll> rolled;
  for (const std::string& name : names) {
    const core::Chest* chest = core::Chest::Get(name);
    if (!chest) continue;
    std::optional<ChestReward> reward = ChestRewardGenerator::GenerateReward(*chest);
    if (!reward) {
      engine::Log::Error("Chest opening: \"" + name + "\" could not be rolled; left out of the list");
      continue;
    }
    rolled.push_back(ChestRoll{chest, std::move(*reward)});
  }
  if (rolled.empty()) return;
  chests_ = std::move(rolled);
  isChestOpened_ = false;
  // These point into chests_, so the grant has to run before OpenNextChest moves the front roll
  // out and pops it. One call covers the whole list.
  std::vector<const ChestReward*> rewards;
  for (const ChestRoll& roll : chests_) rewards.push_back(&roll.reward);
  GrantChestRewards(rewards);
  OpenNextChest();
}

// Replaces the queue and grants nothing. A roll without its chest is accepted here and dropped
// later by OpenNextChest.
void OpenChestPanel::OnShowChestRewards(const std::vector<ChestRoll>& rolls) {
  if (rolls.empty()) return;
  chests_.assign(rolls.begin(), rolls.end());
  isChestOpened_ = false;
  OpenNextChest();
}

void OpenChestPanel::OpenNextChest() {
  if (chests_.empty()) return;
  ChestRoll next = std::move(chests_.front());
  chests_.pop_front();
  // Skips forward by calling itself until a roll with a chest turns up; if the bad one was the
  // last, Hide still runs so that onFinish is not left waiting.
  if (!next.chest) {
    engine::Log::Error("Chest opening: a rolled reward without its chest; skipped");
    if (chests_.empty()) Hide();
    else OpenNextChest();
    return;
  }
  Prepare(*next.chest, std::move(next.reward));
}

void OpenChestPanel::Prepare(const core::Chest& chest, ChestReward reward) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnOpenNextChestEvent>().Publish(&chest);
  chest_ = &chest;
  reward_ = std::move(reward);
  // Each chest of a queue is a new closed model.
  isChestOpened_ = false;
  nextItem_ = nullptr;
  itemNum_ = 0;
  heroRewardNumber_ = 0;
  heroSkinRewardNumber_ = 0;
  heroPartRewardNumber_ = 0;
  if (RewardsCount* counter = rewardsCount_.get()) {
    // Gold counts as one reward on top of the items: 3 items start the counter at 4, the gold card
    // takes it to 3 and the last item to 0. Hero, skin and parts steps do not touch it.
    counter->SetCount(static_cast<int>(reward_.items.size()) + 1);
    counter->Show();
  }
  if (goldInfo_) goldInfo_->Hide();
  if (itemInfo_) itemInfo_->Hide();
  if (heroParts_) heroParts_->Hide();
  if (chestCanvas_) chestCanvas_->set_alpha(1);
  ShowNextButton(true);
  Show();
  PlaySound("chestAppear");
}

void OpenChestPanel::Show() {
  engine::CanvasGroup* group = group_.get();
  if (!group) return;
  // Read before SetShown changes the group, so the next chest of a queue, arriving while the panel
  // is up, sends no second opening event.
  const bool wasInteractable = group->interactable();
  group->SetShown(true);
  if (!wasInteractable) core::GlobalEventManager::Get().GetEvent<OnOpenChestPanelEvent>().Publish();
}

void OpenChestPanel::Hide() {
  engine::CanvasGroup* group = group_.get();
  const bool wasInteractable = group && group->interactable();
  if (wasInteractable) core::GlobalEventManager::Get().GetEvent<OnCloseChestPanelEvent>().Publish();
  if (group) group->SetShown(false);
  if (onFinish) {
    // Moved out and cleared before the call, so a callback that sets a new onFinish keeps it and
    // one that hides the panel again is not run twice.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    finish();
  }
}

void OpenChestPanel::OnChestOpened() {
  if (!shown()) return;
  isChestOpened_ = true;
  ShowNextButton(true);
}

void OpenChestPanel::OnNextButtonUnblock() {
  if (group_ && group_->blocksRaycasts()) ShowNextButton(true);
}

// Leaves the hero parts card alone: OnNextButtonClick calls this before every parts step, and
// successive heroes are set on the same card.
void OpenChestPanel::HideCards() {
  if (nextItem_) nextItem_->Hide();
  if (goldInfo_) goldInfo_->Hide();
  if (itemInfo_) itemInfo_->Hide();
}

void OpenChestPanel::OnNextButtonClick() {
  if (!shown()) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // A press on a closed chest shows no reward, it only asks for the opening. OnChestOpened then
  // sets the flag and returns the button, and the next press reveals the gold.
  if (!isChestOpened_) {
    ShowNextButton(false);
    bus.GetEvent<OpenChestButtonClickEvent>().Publish();
    return;
  }
  if (chestCanvas_) chestCanvas_->set_alpha(0);
  ChestItemInfo* card = nullptr;
  // Null means this chest has shown no card yet, so gold comes first. It stays set after the last
  // item, which is what lets later presses fall through to the hero steps.
  if (nextItem_ == nullptr) {
    if (itemInfo_) itemInfo_->Hide();
    if ((card = goldInfo_.get())) {
      card->SetCount(reward_.gold);
      // Takes the chest's gold back off the balance, since rewards rolled here are granted before
      // any card appears: with 620 owned and 120 in the chest the card receives 500.
      card->SetCurrentGoldCount(Gold::GetCurrentGold() - reward_.gold);
    }
    nextItem_ = card;
  } else if (itemNum_ < reward_.items.size()) {
    if (goldInfo_) goldInfo_->Hide();
    const core::ItemsCount& entry = reward_.items[itemNum_];
    if ((card = itemInfo_.get())) {
      card->SetCount(entry.count);
      card->SetIcon(entry.item->icon);
      card->SetName(engine::Localization::Translate(entry.item->name));
      card->SetType(core::Item::GetTypeName(entry.item->itemType));
      card->SetItem(*entry.item);
    }
    nextItem_ = card;
    // With 2 items the counter reaches 2 after the second card; the next press finds it equal to
    // the size, leaves card null and goes on below.
    ++itemNum_;
  }
  if (card) {
    PlaySound("nextItem");
    if (rewardsCount_) rewardsCount_->Reduce();
    ShowNextButton(false);
    card->Show();
    return;
  }
  HideCards();
  if (reward_.newHero && heroRewardNumber_ == 0) {
    ShowNextButton(false);
    // Set before anything is published or called, because the follow-up call tests it; otherwise
    // the same hero would come up again without end.
    heroRewardNumber_ = 1;
    heroes::HeroesController* roster = heroes::HeroesController::Get();
    player::HeroData* owned = roster ? roster->GetHeroDataByConfig(*reward_.newHero) : nullptr;
    if (playHeroUnlockAnimation_ && owned) {
      heroes::HeroUnlockPanel::onEnd = [this] { OnNextButtonClick(); };
      bus.GetEvent<heroes::OnHeroUnlockEvent>().Publish(owned);
    } else {
      // Nothing would bring the sequence on from a presentation that never shows.
      OnNextButtonClick();
    }
    return;
  }
  if (reward_.newHeroSkin && heroSkinRewardNumber_ == 0) {
    ShowNextButton(false);
    heroSkinRewardNumber_ = 1;
    heroes::HeroesController* roster = heroes::HeroesController::Get();
    const player::HeroConfig* hero = roster ? roster->GetHeroConfigForSkin(reward_.newHeroSkin->skinName) : nullptr;
    if (!hero) {
      engine::Log::Error("Chest opening: no hero wears the skin \"" + reward_.newHeroSkin->skinName + "\"; not granted");
      OnNextButtonClick();
      return;
    }
    heroes::HeroUnlockPanel::onEnd = [this] { OnNextButtonClick(); };
    heroes::OnNewHeroSkinOpenEventArgs args{hero, reward_.newHeroSkin->skinName};
    bus.GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
    bus.GetEvent<OnHeroSkinUnlockEvent>().Publish(HeroSkinUnlock{hero, reward_.newHeroSkin->skinName});
    bus.GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
    return;
  }
  if (heroPartRewardNumber_ < reward_.heroesParts.size()) {
    ShowNextButton(false);
    const auto& [hero, parts] = reward_.heroesParts[heroPartRewardNumber_];
    // Advanced first, so that the recursive call for a missing card or hero goes to the next entry
    // and ends after the last.
    ++heroPartRewardNumber_;
    if (HeroPartsChestReward* heroCard = heroParts_.get(); heroCard && hero) {
      heroCard->SetHero(hero->icon, hero->qualityBg, engine::Localization::Translate(hero->heroPointsTK), parts);
      heroCard->Show();
    } else {
      OnNextButtonClick();
    }
    return;
  }
  bus.GetEvent<OpenFullChestItemsEvent>().Publish(reward_);
  if (heroParts_) heroParts_->Hide();
  HideCards();
  nextItem_ = nullptr;
  ShowNextButton(false);
  if (rewardsCount_) rewardsCount_->Hide();
}

void OpenChestPanel::OnChestRewardsGot() {
  if (!shown()) return;
  if (!chests_.empty()) OpenNextChest();
  else Hide();
}

}  // namespace shop
