/*
 * Walks the player through a queue of ended events, one at a time. For the front event it chains
 * three server reads, rank, then runs count, then rating, and Fill draws the result once the last
 * has arrived. A press on the reward button stores the pay, asks for the event's pass record to be
 * removed, then plays the rewards in ApplyRewards and ItemStep, and NextEvent drops the front
 * entry and starts over until the queue is empty. readToken_ rejects replies of an earlier read,
 * and claiming_ keeps the queue unchanged during a claim.
 */
#include "src/events/GameEventFinishPanel.h"

#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventRewardPackSlot.h"
#include "src/events/GameEventServerMyRank.h"
#include "src/events/GameEventServerMyRating.h"
#include "src/events/GameEventServerRunsCount.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroPartsPanel.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/GotItemPanel.h"
#include "src/shop/chests/HeroPartsEvents.h"
#include "src/ui/menu/LeftMenu.h"

namespace events {
namespace {

constexpr const char* kHeroicChallengeName = "tkHeroicChallenge";
constexpr float kRewardFlightSpread = 30.0f;

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

void SetCount(engine::GameObject& row, engine::Text& text, int count) {
  row.SetActive(count > 0);
  if (count > 0) text.set_text(std::to_string(count));
}

}  // namespace

void GameEventFinishPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventFinishPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("Frame/loadingPanel", &P::loadingPanel_);
  t.Widget("Frame/eventName", &P::eventNameText_);
  t.Widget("Frame/rank/rankBg", &P::rankBgImage_);
  t.Widget("Frame/rank/rankBg/rankText", &P::rankText_);
  t.Widget("Frame/stats/points/value", &P::pointsText_);
  t.Widget("Frame/stats/points/coin", &P::coinsImage_);
  t.Widget("Frame/stats/runs/value", &P::totalRunsText_);
  t.Widget("Frame/chest", &P::chestImage_);
  t.Widget("Frame/chest", &P::chestRect_);
  t.Widget("Frame/rewards/heroCopies", &P::heroCopiesReward_);
  t.Widget("Frame/rewards/heroCopies/count", &P::heroCopiesCountText_);
  t.Widget("Frame/rewards/gold", &P::goldReward_);
  t.Widget("Frame/rewards/gold/count", &P::goldCountText_);
  t.Widget("Frame/rewards/crystals", &P::crystalsReward_);
  t.Widget("Frame/rewards/crystals/count", &P::crystalsCountText_);
  t.Widget("Frame/rewards/ingots", &P::ingotsReward_);
  t.Widget("Frame/rewards/ingots/count", &P::ingotsCountText_);
  t.Widget("Frame/rewards/item", &P::itemReward_);
  t.Widget("Frame/rewards/item/icon", &P::itemIcon_);
  t.Widget("Frame/getRewardButton", &P::getRewardButton_);
  t.Widget("Frame/showResultsButton", &P::showResultsButton_);
  t.Click("Frame/getRewardButton", &P::OnGetRewardButtonClick);
  t.Click("Frame/showResultsButton", &P::OnShowResultsButtonClick);
}

void GameEventFinishPanel::Awake() {
  canvasGroup_->SetShown(false);
  loadingPanel_->SetActive(false);
  subs_.Add<OnGameEventChestMainMenuReadyEvent>(this, &GameEventFinishPanel::ShowFinishedEvents);
}

void GameEventFinishPanel::OnDestroy() { subs_.Clear(); }

bool GameEventFinishPanel::isShown() const { return canvasGroup_->shown(); }

bool GameEventFinishPanel::isLoading() const { return loadingPanel_->activeSelf(); }

bool GameEventFinishPanel::claimEnabled() const { return getRewardButton_->interactable() && !claiming_; }

void GameEventFinishPanel::ShowFinishedEvents() {
  // A claim under way finishes with the events it was given.
  if (claiming_) return;
  finishedEventsData_ = GameEventsManager::Get().GetFinishedEvents();
  ShowNextFinishedEventStatistic();
}

void GameEventFinishPanel::ShowPanel(bool shown) { canvasGroup_->SetShown(shown); }

void GameEventFinishPanel::SetLoading(bool loading) { loadingPanel_->SetActive(loading); }

void GameEventFinishPanel::ShowNextFinishedEventStatistic() {
  rank_ = 0;
  packIndex_ = 0;
  // The token moves on before the empty check, so replies still on their way are dropped even when
  // the panel only hides.
  ++readToken_;
  if (finishedEventsData_.empty()) {
    Hide();
    return;
  }
  const FinishedGameEventData& event = finishedEventsData_.front();
  eventNameText_->set_text(engine::Localization::Translate(event.eventName));
  coinsImage_->set_sprite(event.eventName == kHeroicChallengeName ? heroicChallengeCoins : lastStandCoins);
  ShowPanel(true);
  SetLoading(true);
  // A reply may come after the panel is gone or after ShowFinishedEvents has begun another read.
  // Example: this read takes token 5, a new one bumps readToken_ to 6, and the reply carrying 5 is
  // ignored by both the success and the failure callback.
  const engine::Ref<GameEventFinishPanel> self(*this);
  const int token = readToken_;
  const auto failed = [self, token] {
    if (self && self->readToken_ == token) self->OnReadFailed();
  };
  // Capturing event by value copies the entry itself, which matters because the queue it refers to
  // may be replaced before the reply comes.
  GameEventServerMyRank request(
      [self, token, event](int rank) {
        if (!self || self->readToken_ != token) return;
        self->rank_ = rank;
        self->RequestRunsCount(event);
      },
      failed, event.eventName, event.eventNumber);
  // A missing reply takes the same way out as a failed one; without either callback the loading
  // panel would stay up.
  request.SetOnNoReply(failed);
  request.Get();
}

void GameEventFinishPanel::RequestRunsCount(const FinishedGameEventData& event) {
  const engine::Ref<GameEventFinishPanel> self(*this);
  const int token = readToken_;
  const auto failed = [self, token] {
    if (self && self->readToken_ == token) self->OnReadFailed();
  };
  GameEventServerRunsCount request(
      [self, token, event](int runs) {
        if (!self || self->readToken_ != token) return;
        self->totalRunsText_->set_text(std::to_string(runs));
        self->RequestRating(event);
      },
      failed, event.eventName, event.eventNumber);
  request.SetOnNoReply(failed);
  request.Get();
}

// Last link of the chain. Fill needs both this rating and the rank_ stored by the first reply, so
// it can only run from here.
void GameEventFinishPanel::RequestRating(const FinishedGameEventData& event) {
  const engine::Ref<GameEventFinishPanel> self(*this);
  const int token = readToken_;
  const auto failed = [self, token] {
    if (self && self->readToken_ == token) self->OnReadFailed();
  };
  GameEventServerMyRating request(
      [self, token, event](int rating) {
        if (self && self->readToken_ == token) self->Fill(event, rating);
      },
      failed, event.eventName, event.eventNumber);
  request.SetOnNoReply(failed);
  request.Get();
}

// The ended event stays in the record and comes again at the next menu start-up.
void GameEventFinishPanel::OnReadFailed() {
  SetLoading(false);
  // Clears the whole queue, not just the event that failed, so the events behind it are not shown
  // either until the list is read anew.
  finishedEventsData_.clear();
  Hide();
}

void GameEventFinishPanel::Fill(const FinishedGameEventData& event, int rating) {
  SetLoading(false);
  pointsText_->set_text(std::to_string(rating));
  // rank_ counts from zero, so rank 0 reads as place 1.
  rankText_->set_text(std::to_string(rank_ + 1));
  if (!rankBgs.empty()) {
    // With the four default backgrounds, ranks 0 to 2 take entries 0 to 2, and rank 3, rank 50 or
    // a negative rank takes entry 3. In a shorter list the last entry also stands in for the ranks
    // it lacks.
    const std::size_t bg = rank_ >= 0 && rank_ <= 2 && static_cast<std::size_t>(rank_) < rankBgs.size()
                               ? static_cast<std::size_t>(rank_)
                               : rankBgs.size() - 1;
    rankBgImage_->set_sprite(rankBgs[bg]);
  }
  packIndex_ = RewardPackNumber(event.rewardsPacks, rank_);
  // Keeps the index inside the pack list: of five packs, number 7 becomes index 4, the last one.
  // With no packs, a number from 0 up becomes -1, which selects an empty pack below. The sizes are
  // cast to int so that -1 stays negative in these comparisons.
  if (packIndex_ >= static_cast<int>(event.rewardsPacks.size())) {
    if (!event.rewardsPacks.empty()) {
      engine::Log::Error(event.networkPrefsKey + " has no pack " + std::to_string(packIndex_) + "; its last is paid");
    }
    packIndex_ = static_cast<int>(event.rewardsPacks.size()) - 1;
  }
  // The claim later pays this copy, so the player gets the pack that was shown.
  rewardPack_ = packIndex_ >= 0 ? event.rewardsPacks[static_cast<std::size_t>(packIndex_)] : GameEventRewardPack{};
  if (!chestIcons.empty()) {
    const GameEventLeaderboardSlotChestIcon& icon = ChestIconAt(chestIcons, packIndex_);
    chestImage_->set_sprite(icon.icon);
    chestRect_->set_sizeDelta(icon.size);
  }
  SetCount(*crystalsReward_, *crystalsCountText_, rewardPack_.crystals);
  SetCount(*goldReward_, *goldCountText_, rewardPack_.gold);
  SetCount(*ingotsReward_, *ingotsCountText_, rewardPack_.ingots);
  SetCount(*heroCopiesReward_, *heroCopiesCountText_, rewardPack_.heroCopies);
  const std::string* itemSprite = GameEventRewardPackSlot::ItemIcon(rewardPack_.itemQuality, goldItemIcon,
                                                                    epicItemIcon, rareItemIcon, commonItemIcon);
  itemReward_->SetActive(itemSprite != nullptr);
  if (itemSprite) itemIcon_->set_sprite(*itemSprite);
  getRewardButton_->set_interactable(true);
}

// Reached when the queue is empty or a read failed. The panel is hidden before the event is
// published, so a listener that looks at it finds it hidden.
void GameEventFinishPanel::Hide() {
  ShowPanel(false);
  GameEventsManager::Get().UpdateEvents();
  Bus().GetEvent<OnGameEventFinishPanelCheckEvent>().Publish();
}

void GameEventFinishPanel::OnShowResultsButtonClick() {
  if (finishedEventsData_.empty()) return;
  const FinishedGameEventData& event = finishedEventsData_.front();
  auto data = std::make_shared<eventmodes::HeroicChallengeGameEventData>();
  data->eventName = event.eventName;
  data->eventNumber = event.eventNumber;
  data->rewardsPacks = event.rewardsPacks;
  data->coinSprite = event.eventName == kHeroicChallengeName ? heroicChallengeCoins : lastStandCoins;
  Bus().GetEvent<OnGameEventShowResultsButtonClickEvent>().Publish(data);
}

// The pay and the event's leaving of "activeGameEvents" are one batch; only then goes the pass
// record's removal, kept until the server takes it, so neither a second press nor a failed
// removal pays again.
void GameEventFinishPanel::OnGetRewardButtonClick() {
  // The loading check matters after NextEvent, which enables the button while the next event is
  // still being read; rewardPack_ then still holds the previous event's pack.
  if (claiming_ || finishedEventsData_.empty() || isLoading()) return;
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  // Leaves before claiming_ is set, so a later press can try again.
  if (!prefs) {
    engine::Log::Error("The event's reward cannot be stored now; not claimed");
    return;
  }
  claiming_ = true;
  getRewardButton_->set_interactable(false);
  SetLoading(true);
  const FinishedGameEventData& event = finishedEventsData_.front();
  RankRewardClaim claim = RankRewardClaim::Build(rewardPack_, event.networkPrefsKey, &core::ItemsMap::Get());
  prefs->SetPrefs(claim.keys, claim.values);
  const engine::Ref<GameEventFinishPanel> self(*this);
  // The claim is moved only after its keys and values were handed to SetPrefs. It sits behind a
  // shared pointer because the lambda's own captures are const, while the callback moves the claim
  // out.
  auto pending = std::make_shared<RankRewardClaim>(std::move(claim));
  GameEventsManager::Get().removals().Send(event.networkPrefsKey, [self, pending, pack = rewardPack_](bool removed) {
    // The result only decides the log line: the pay was handed over in the batch above, so the
    // rewards play after a failed removal too. claiming_ stays true until NextEvent.
    if (removed) engine::Log::Info("OnRemovePropSuccess");
    if (!self) return;
    self->SetLoading(false);
    self->StartCoroutine(self->ApplyRewards(pack, std::move(*pending)));
  });
}

// Plays the pack's parts one after another, each taking 1.5 seconds and a zero count taking none:
// ingots, crystals and gold together last 4.5 seconds before the hero copies or the item come.
// Both arguments are taken by value, because the coroutine outlives the callback that starts it.
engine::Routine GameEventFinishPanel::ApplyRewards(GameEventRewardPack pack, RankRewardClaim claim) {
  getRewardButton_->set_interactable(false);
  if (pack.ingots > 0) {
    if (items::ItemsController* items = items::ItemsController::Get()) items->AddItemResourceWithoutSave(pack.ingots);
    const ui::LeftMenu* menu = engine::Singleton<ui::LeftMenu>::Get();
    const engine::Transform* to = menu ? menu->characterButtonPoint() : nullptr;
    if (offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get(); animator && to) {
      animator->PlayIngotsAnimation(pack.ingots, ingotsReward_->transform().position(), to->position());
    }
    co_await engine::WaitForSeconds{kRewardStepSeconds};
  }
  if (pack.crystals > 0) {
    Bus().GetEvent<shop::OnCrystalsBuyTransactionSuccessEvent>().Publish(
        {pack.crystals, &crystalsReward_->transform(), kRewardFlightSpread});
    co_await engine::WaitForSeconds{kRewardStepSeconds};
  }
  if (pack.gold > 0) {
    shop::GoldRewardArgs args;
    args.amount = pack.gold;
    args.from = &goldReward_->transform();
    args.spread = kRewardFlightSpread;
    args.alreadyStored = true;
    Bus().GetEvent<shop::OnGoldRewardEventGet>().Publish(args);
    co_await engine::WaitForSeconds{kRewardStepSeconds};
  }
  // The front entry is still the claimed event here, because ShowFinishedEvents leaves the queue
  // alone while claiming_ is set. Each branch sends the analytics before ItemStep, which may call
  // NextEvent at once and erase this very entry.
  const FinishedGameEventData& claimed = finishedEventsData_.front();
  const auto sendAnalytics = [&claimed] {
    backend::GameAnalytics::SendEvent(
        "GameEventGetReward", "game_event_get_reward",
        engine::Json{{"event_name", claimed.eventName}, {"event_number", claimed.eventNumber}}, true);
  };
  if (claim.heroData) {
    sendAnalytics();
    const engine::Ref<GameEventFinishPanel> self(*this);
    // The rest of the claim waits for the hero parts panel to call onFinish. The handler is set
    // before the publish, in case it is called during it, and it copies claim because this
    // coroutine ends here.
    heroes::HeroPartsPanel::onFinish = [self, claim] {
      if (self) self->ItemStep(claim);
    };
    Bus().GetEvent<shop::OnGetHeroPartsRewardEvent>().Publish({claim.heroData->config, pack.heroCopies});
    co_return;
  }
  if (claim.crystalsForHeroCopies > 0) {
    sendAnalytics();
    Bus().GetEvent<shop::OnCrystalsBuyTransactionSuccessEvent>().Publish(
        {claim.crystalsForHeroCopies, &heroCopiesReward_->transform(), kRewardFlightSpread});
    co_await engine::WaitForSeconds{kRewardStepSeconds};
    ItemStep(claim);
    co_return;
  }
  sendAnalytics();
  ItemStep(claim);
}

// Last step of a claim. Without an item it goes on to the next event at once; with one, NextEvent
// waits until the item panel calls onFinish.
void GameEventFinishPanel::ItemStep(const RankRewardClaim& claim) {
  if (!claim.item) {
    NextEvent();
    return;
  }
  const engine::Ref<GameEventFinishPanel> self(*this);
  shop::GotItemPanel::onFinish = [self] {
    if (self) self->NextEvent();
  };
  Bus().GetEvent<shop::OnGotItemEvent>().Publish({claim.item, 1});
  Bus().GetEvent<items::OnItemsListChangeEvent>().Publish();
}

// Only here is claiming_ released, so each way through ApplyRewards has to end in this method, or
// later presses and ShowFinishedEvents would be ignored. With two ended events, the first pass
// leaves one entry and reads it, and the second leaves none and hides the panel.
void GameEventFinishPanel::NextEvent() {
  if (!finishedEventsData_.empty()) finishedEventsData_.erase(finishedEventsData_.begin());
  claiming_ = false;
  ShowNextFinishedEventStatistic();
  getRewardButton_->set_interactable(true);
}

}  // namespace events
