/*
 * Builds the panel's parts from layouts, passes their clicks on to the callback slots, and plays
 * the flights of gems and pickaxes. Awake makes the parts, Start announces the panel, and Set then
 * fills the parts once; UpdateUI and OnTimerUpdate do nothing until Set has succeeded. Data comes
 * in with the calls, and the panel keeps a share of it just for running flights. The pickaxe
 * counter depends on data->PickaxesAnimation, the number of icons still on their way: it is raised
 * when pickaxes are granted and lowered as icons land, or by Settle when they cannot fly.
 */
#include "src/eventmodes/miner/MinerGameEventPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/BoardScreen.h"
#include "src/eventmodes/miner/DailyGiftsWindow.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/EventRewardsPanel.h"
#include "src/eventmodes/miner/GemFlyAnimation.h"
#include "src/eventmodes/miner/GemsBoxPanel.h"
#include "src/eventmodes/miner/MinerBoard.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/MinerWindow.h"
#include "src/eventmodes/miner/PacksWindow.h"
#include "src/eventmodes/miner/PickaxeAnimation.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/eventmodes/miner/PickaxesShop.h"
#include "src/eventmodes/miner/QuestsButton.h"
#include "src/ui/info/InfoWindowType.h"
#include "src/ui/info/OnInfoButtonClickEvent.h"
#include "src/ui/widgets/ScrollClip.h"

namespace eventmodes::miner {
namespace {

// Null, with a log line, both when the layout cannot be made and when the made object has no P on
// it, so callers test one pointer for either failure.
template <class P>
P* MakePart(const char* layout, engine::Transform* place) {
  engine::GameObject* made = engine::Layouts::Instantiate(layout, place);
  P* part = made ? made->GetComponent<P>() : nullptr;
  if (!part) engine::Log::Error(std::string("MinerGameEventPanel: no ") + layout + " layout with its part");
  return part;
}

// Icons that will never fly still leave the count, or the counter would stay frozen.
void Settle(EventData* data, int count) {
  // Clamped at both ends: with 5 icons in flight a count of 3 leaves 2, a count of 8 leaves 0, and
  // a negative count changes nothing.
  if (data) data->PickaxesAnimation = std::max(0, data->PickaxesAnimation - std::max(0, count));
}

}  // namespace

void MinerGameEventPanel::BindWidgets(engine::WidgetTable& t) {
  using P = MinerGameEventPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("content", &P::content_);
  t.Widget("content/header/timerText", &P::timerText_);
  t.Widget("content/board", &P::boardPicture_);
  t.Widget("content/rewards/viewport", &P::rewardsPlace_);
  t.Widget("content/gemsBoxPlace", &P::gemsBoxPlace_);
  t.Widget("content/pickaxesPlace", &P::pickaxesPlace_);
  t.Widget("content/questsButtonPlace", &P::questsButtonPlace_);
  t.Widget("content/window", &P::window_);
  t.Widget("content/shopPlace", &P::shopPlace_);
  t.Click("content/header/closeButton", &P::Hide);
  t.Click("content/header/infoButton", &P::OnInfoClick);
  t.Click("content/shopButton", &P::OnShopClick);
}

// The bound widgets are dereferenced here, so binding has to come before Awake.
void MinerGameEventPanel::Awake() {
  canvasGroup_->SetShown(false);
  // The picture of the board camera's texture, and the taps on it.
  engine::GameObject& picture = boardPicture_->gameObject();
  picture.AddComponent<engine::RawImage>().set_texture(MinerBoard::kTexture);
  boardScreen_ = &picture.AddComponent<BoardScreen>();
  // BoardScreen is added in code, so its widgets are bound here by hand. A failure is logged and
  // does not count against ready().
  for (const std::string& failure : engine::WidgetTable::Of<BoardScreen>().Bind(*boardScreen_, picture.transform())) {
    engine::Log::Error("MinerGameEventPanel: " + failure);
  }
  rewardsPanel_ = MakePart<EventRewardsPanel>("EventRewardsPanel", rewardsPlace_.get());
  // A narrow screen drags the line of levels along.
  if (rewardsPanel_) {
    // With anchors and pivot at the left middle, position 0 puts the line's left end at the
    // viewport's left edge, and the line extends to the right from there.
    auto& line = static_cast<engine::RectTransform&>(rewardsPanel_->transform());
    line.set_anchorMin({0, 0.5f});
    line.set_anchorMax({0, 0.5f});
    line.set_pivot({0, 0.5f});
    line.set_anchoredPosition({0, 0});
    auto& scroll = rewardsPlace_->gameObject().AddComponent<engine::ScrollRect>();
    scroll.set_content(&line);
    scroll.set_vertical(false);
    rewardsPlace_->gameObject().AddComponent<ui::ScrollClip>();
  }
  gemsBoxPanel_ = MakePart<GemsBoxPanel>("GemsBoxPanel", gemsBoxPlace_.get());
  pickaxesPanel_ = MakePart<PickaxesPanel>(PickaxesPanel::kLayout, pickaxesPlace_.get());
  questsButton_ = MakePart<QuestsButton>(QuestsButton::kLayout, questsButtonPlace_.get());
  pickaxesShop_ = MakePart<PickaxesShop>(PickaxesShop::kLayout, shopPlace_.get());
  // The board is not part of this test: without its scene the rest of the screen still works,
  // which is why the uses of board_ check it for null.
  partsReady_ = rewardsPanel_ && gemsBoxPanel_ && pickaxesPanel_ && questsButton_ && pickaxesShop_;
  if (questsButton_) {
    // Captures the window's reference, not the panel, and tests it when pressed.
    questsButton_->OnButtonClicked = [window = window_] {
      if (window) window->Show();
    };
  }
  if (engine::TemplateRef board = engine::TemplateRegistry::Get().Find(MinerBoard::kTemplate)) {
    // Instantiated without a parent, so the scene is not under the panel: Show and Hide must
    // switch it separately, and OnDestroy must destroy it.
    board_ = board->Instantiate().GetComponent<MinerBoard>();
  }
  if (board_) {
    board_->Hide();
  } else {
    engine::Log::Error("MinerGameEventPanel: no " + std::string(MinerBoard::kTemplate) + " template with its board");
  }
}

void MinerGameEventPanel::Start() {
  // Published from Start, not Awake, so a listener that calls Set at once finds the parts already
  // built.
  core::GlobalEventManager::Get().GetEvent<OnGameEventPanelAppear>().Publish(this);
}

void MinerGameEventPanel::OnDestroy() {
  // Icons that have not landed will not lower the count any more, so their share is taken off
  // here. If 10 set out and 4 arrived, iconsOwed_ is 6 and those 6 are settled.
  Settle(flightData_.get(), iconsOwed_);
  iconsOwed_ = 0;
  if (board_) engine::Destroy(board_->gameObject());
}

void MinerGameEventPanel::Show() {
  if (board_) board_->Show();
  canvasGroup_->SetShown(true);
  // The key is stored at the first showing, so the info window opens by itself that once and later
  // showings skip it.
  if (!engine::DeviceSettings::HasKey(kInfoKey)) {
    engine::DeviceSettings::SetInt(kInfoKey, 1);
    OnInfoClick();
  }
}

void MinerGameEventPanel::Hide() {
  canvasGroup_->SetShown(false);
  if (board_) board_->Hide();
}

bool MinerGameEventPanel::ready() const { return partsReady_ && window_->ready(); }

bool MinerGameEventPanel::IsVisible() const { return canvasGroup_->alpha() > 0; }

void MinerGameEventPanel::OnInfoClick() {
  core::GlobalEventManager::Get().GetEvent<ui::OnInfoButtonClickEvent>().Publish(ui::InfoWindowType::Miner);
}

void MinerGameEventPanel::OnShopClick() {
  if (ready()) pickaxesShop_->Show();
}

// A call that comes before the panel is ready leaves isSeted_ false, so a later call can still
// fill the parts. The handlers below look up the callback slot when they run, so a slot may be
// filled or replaced after Set; they hold the panel by Ref and do nothing once it is gone.
void MinerGameEventPanel::Set(EventData& data) {
  if (isSeted_ || !ready()) return;
  rewardsPanel_->SetRewards(data.levelsData, [self = engine::Ref<MinerGameEventPanel>(this)](engine::Transform&) {
    if (self && self->onClaimReward) self->onClaimReward();
  });
  pickaxesPanel_->SetCount(data.pickaxes);
  window_->SubscribeToPickaxesPlusButton(*pickaxesPanel_);
  // There may be no current level; the gems box and the board are then left as they are.
  if (const EventLevelData* level = data.GetCurrentData()) {
    gemsBoxPanel_->SetGems(*level);
    if (board_) board_->Set(*level);
  }
  const engine::Ref<MinerGameEventPanel> self(this);
  window_->dailyQuests().SetQuests(data.quests.questsList, [self](int row) {
    if (self && self->onQuestClaim) self->onQuestClaim(row);
  });
  window_->weeklyQuests().SetQuests(data.weeklyQuests.questsList, [self](int row) {
    if (self && self->onWeeklyQuestClaim) self->onWeeklyQuestClaim(row);
  });
  if (data.config) {
    window_->giftsWindow().Set(data.config->dailyRewardsConfig, [self] {
      if (self && self->onDailyRewardClaimClick) self->onDailyRewardClaimClick();
    });
  }
  window_->UpdateDailyRewards(data.dailyRewardsData.rewardsCollected, data.CanCollectDailyReward());
  window_->packsWindow().Set(data.packsData, [self](int pack) {
    if (self && self->onPackPurchaseClick) self->onPackPurchaseClick(pack);
  });
  window_->UpdatePacks(data.packsData);
  if (board_) {
    board_->onCellClickedEvent = [self](int cell) {
      if (self && self->onCellClick) self->onCellClick(cell);
    };
    board_->onGemClickedEvent = [self](int gem) {
      if (self && self->onGemClick) self->onGemClick(gem);
    };
    // Answered inside the panel: the window opens its shop without going through a callback slot.
    board_->onNotEnoughPickaxes = [window = window_] {
      if (window) window->ShowShop();
    };
  }
  boardScreen_->onBoardClick = [self](int x, int y) {
    if (self && self->onBoardScreenClick) self->onBoardScreenClick(x, y);
  };
  // The shop's buttons go to the controller's slots as they are when pressed.
  const PickaxesShopConfig* shop = data.shopData.config;
  pickaxesShop_->Set(
      [self] {
        if (self && self->onWatchADButtonClick) self->onWatchADButtonClick();
      },
      [self] {
        if (self && self->onBuyForCrystalsClick) self->onBuyForCrystalsClick();
      },
      shop ? shop->crystalsPrice : 0, shop ? shop->pickaxesForCrystals : 0);
  // Set last, and only after ready() held, so UpdateUI and OnTimerUpdate can rely on this flag
  // alone before using the parts.
  isSeted_ = true;
}

void MinerGameEventPanel::UpdateUI(EventData& data) {
  if (!isSeted_) return;
  if (const EventLevelData* level = data.GetCurrentData()) {
    gemsBoxPanel_->UpdateUI(*level);
    if (board_) board_->UpdateUI(*level);
  }
  rewardsPanel_->UpdateUI(data.levelsData);
  // While icons fly the counter climbs with them.
  if (data.PickaxesAnimation == 0) pickaxesPanel_->SetCount(data.pickaxes);
  UpdateShop(data);
  UpdateNotifications(data);
}

// Has no check of its own: callers make sure that the shop part exists.
void MinerGameEventPanel::UpdateShop(const EventData& data) {
  pickaxesShop_->UpdateUI(data.shopData.ADcount, data.shopData.GetTimeRemains());
}

void MinerGameEventPanel::UpdateTimer(const std::string& text) { timerText_->set_text(text); }

const std::string& MinerGameEventPanel::timerText() const { return timerText_->text(); }

void MinerGameEventPanel::OnTimerUpdate(EventData& data) {
  // A hidden panel skips this work, and the first tick after it is shown brings the times up to
  // date. The header countdown goes through UpdateTimer, which is written even while hidden.
  if (!IsVisible() || !isSeted_) return;
  window_->UpdateTimer(data);
  UpdateShop(data);
}

// The second half of a board tap: boardScreen_ reports the pixel through onBoardScreenClick, and
// the pickaxe count, which the panel does not store, comes in with this call.
void MinerGameEventPanel::ClickOnBoard(int pixelX, int pixelY, int pickaxes) {
  if (board_) board_->ClickOnBoard(pixelX, pixelY, pickaxes);
}

// Shows the number exactly as given, without taking off icons in flight as the landing icons do.
void MinerGameEventPanel::UpdatePickaxes(int count) {
  if (ready()) pickaxesPanel_->SetCount(count);
}

void MinerGameEventPanel::UpdateDailyRewards(int rewardsCollected, bool canCollect) {
  if (ready()) window_->UpdateDailyRewards(rewardsCollected, canCollect);
}

// For a new list of daily quests: it passes the claim handler again along with the list, while
// UpdateQuests only refreshes with the list. Weekly quests are not touched.
void MinerGameEventPanel::SetNewQuests(EventData& data) {
  if (!ready()) return;
  window_->dailyQuests().SetQuests(data.quests.questsList, [self = engine::Ref<MinerGameEventPanel>(this)](int row) {
    if (self && self->onQuestClaim) self->onQuestClaim(row);
  });
}

void MinerGameEventPanel::UpdateQuests(EventData& data) {
  if (!ready()) return;
  window_->dailyQuests().UpdateQuests(data.quests.questsList);
  // A change in the quests can change what is claimable, so the badges are refreshed along with
  // the rows.
  UpdateNotifications(data);
}

void MinerGameEventPanel::UpdateWeeklyQuests(EventData& data) {
  if (!ready()) return;
  window_->weeklyQuests().UpdateQuests(data.weeklyQuests.questsList);
  UpdateNotifications(data);
}

void MinerGameEventPanel::UpdatePacks(EventData& data) {
  if (!ready()) return;
  window_->UpdatePacks(data.packsData);
  UpdateNotifications(data);
}

void MinerGameEventPanel::UpdateNotifications(EventData& data) {
  if (!ready()) return;
  questsButton_->UpdateNotification(data);
  window_->UpdateNotifications(data);
}

// Uses SetGems and the board's Set, as the first fill does, where UpdateUI only refreshes the
// level already laid out. The rewards line is updated even when there is no current level.
void MinerGameEventPanel::SetNextLevel(EventData& data) {
  if (!ready()) return;
  const EventLevelData* level = data.GetCurrentData();
  if (level) gemsBoxPanel_->SetGems(*level);
  rewardsPanel_->UpdateUI(data.levelsData);
  if (level && board_) board_->Set(*level);
}

void MinerGameEventPanel::ShowGemAnimation(int gemNumber, const std::string& gemImage, std::function<void()> finish) {
  GemFlyAnimation* gem = ready() ? MakePart<GemFlyAnimation>(kGemAnimationPrefab, &transform()) : nullptr;
  if (!gem) {
    // The controller's refresh still has to come, or the level could never be claimed.
    if (finish) finish();
    return;
  }
  // The start is the last tap on the board picture, so this has to run before another tap replaces
  // it.
  gem->transform().set_position(boardScreen_->GetLastClickPosition());
  gem->SetImage(gemImage);
  gem->PlayAnimation(gemsBoxPanel_->GetGemSlotPosition(gemNumber), std::move(finish));
}

void MinerGameEventPanel::OnAllGemsCollected() {
  if (ready()) gemsBoxPanel_->PlayExplosionAnimation();
}

// Null while the panel is not ready, so the caller has to test the result.
engine::Transform* MinerGameEventPanel::GetRewardAnimationPoint(int level) {
  return ready() ? rewardsPanel_->GetRewardAnimationPoint(level) : nullptr;
}

engine::Vector3 MinerGameEventPanel::CounterPosition() const { return pickaxesPanel_->transform().position(); }

// Expects count to be in data->PickaxesAnimation already, because the flight only lowers it. With
// no data or a count of 0 or less nothing starts, and finish is not called either.
void MinerGameEventPanel::StartPickaxesFlight(const std::shared_ptr<EventData>& data, int count, engine::Vector3 start,
                                              std::function<void()> finish) {
  if (!data || count <= 0) return;
  // iconsOwed_ belongs to one data object. Carried over to another, the old icons would be taken
  // off the new count in OnDestroy.
  if (flightData_ && flightData_ != data) iconsOwed_ = 0;
  StartCoroutine(PickaxesAnimation(data, count, start, CounterPosition(), std::move(finish)));
}

// The data and finish are taken by value because the coroutine goes on after the caller has
// returned; a reference could dangle at the first co_await.
engine::Routine MinerGameEventPanel::PickaxesAnimation(std::shared_ptr<EventData> data, int count,
                                                       engine::Vector3 start, engine::Vector3 end,
                                                       std::function<void()> finish) {
  flightData_ = data;
  // The full count is owed before the first icon leaves, so icons not yet launched are also
  // settled if the panel is destroyed midway. Flights that overlap add up.
  iconsOwed_ += count;
  const engine::Ref<MinerGameEventPanel> self(this);
  for (int i = 0; i < count; ++i) {
    // Owns a share of the data and holds the panel by Ref, so a landing still lowers the count
    // when the panel is already gone.
    auto arrive = [self, data] {
      data->PickaxesAnimation = std::max(0, data->PickaxesAnimation - 1);
      if (!self) return;
      self->iconsOwed_ = std::max(0, self->iconsOwed_ - 1);
      // With 20 pickaxes of which 5 are in flight the counter stands at 15; the landings take it
      // to 16, 17 and so on up to 20.
      self->pickaxesPanel_->SetCount(data->pickaxes - data->PickaxesAnimation);
    };
    if (PickaxeAnimation* icon = MakePart<PickaxeAnimation>(kPickaxeAnimationPrefab, content_.get())) {
      icon->transform().set_position(start);
      icon->SetDestination(end);
      icon->Run(std::move(arrive));
    } else {
      // An icon that could not be made counts as landed at once, which keeps the counter right.
      arrive();
    }
    co_await engine::WaitForSeconds{kPickaxeIconStep};
  }
  // The loop also waits after the last icon, so for 10 icons finish comes about 10 * 0.03 + 0.5 =
  // 0.8 s after the start. It is timed, and does not wait for the landings.
  if (finish) {
    co_await engine::WaitForSeconds{kFlightFinishDelay};
    finish();
  }
}

void MinerGameEventPanel::OnBuyPickaxeComplete(const std::shared_ptr<EventData>& data, int count) {
  if (!ready() || !data) return;
  // This path adds the icons to the count itself, and must do so before the flight starts lowering
  // it. The early return above comes before the addition, so it has nothing to settle.
  data->PickaxesAnimation += count;
  StartPickaxesFlight(data, count, pickaxesShop_->GetAnimationStartPoint(), [shop = pickaxesShop_] {
    if (shop) shop->Hide();
  });
  UpdateShop(*data);
}

void MinerGameEventPanel::PlayQuestPickaxesAnimation(const std::shared_ptr<EventData>& data, int row, int count,
                                                     bool isWeekly) {
  // The count was raised before this call, so without a flight it has to be taken back here.
  // Settle accepts null data.
  if (!ready()) return Settle(data.get(), count);
  const engine::Vector3 start = isWeekly ? window_->weeklyQuests().GetAnimationStartPoint(row)
                                         : window_->dailyQuests().GetAnimationStartPoint(row);
  StartPickaxesFlight(data, count, start, {});
}

void MinerGameEventPanel::PlayPickaxesDailyRewardAnimation(const std::shared_ptr<EventData>& data, int count, int day) {
  if (!data) return;
  if (!ready()) return Settle(data.get(), count);
  StartPickaxesFlight(data, count, window_->giftsWindow().GetDailyRewardsPickaxesSlotPosition(day), {});
  UpdateNotifications(*data);
}

// These rewards do not touch PickaxesAnimation, so nothing has to be settled when the panel is not
// ready.
void MinerGameEventPanel::PlayDailyRewardAnimation(int day, std::vector<shop::RewardData> granted) {
  if (ready()) window_->giftsWindow().PlayRewardsAnimation(day, std::move(granted));
}

void MinerGameEventPanel::PlayPickaxesPackAnimation(const std::shared_ptr<EventData>& data, int count, int packNumber) {
  if (!data) return;
  if (!ready()) return Settle(data.get(), count);
  // An advert pack flies the same way but stays on offer: only a bought pack is marked.
  if (data->packsData.IsPackPurchased(packNumber)) window_->packsWindow().SetPackPurchased(packNumber);
  StartPickaxesFlight(data, count, window_->packsWindow().GetPickaxesSlotPosition(packNumber), {});
}

void MinerGameEventPanel::PlayPackAnimation(int packNumber, std::vector<shop::RewardData> granted) {
  if (ready()) window_->packsWindow().PlayPackRewardsAnimation(packNumber, std::move(granted));
}

}  // namespace eventmodes::miner
