#include "src/events/GameEventsListPanel.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeEventButton.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/eventmodes/LastStandEventButton.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/eventmodes/miner/MinerEventButton.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventSelectButton.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/events/QuestsEventButton.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/modes/trials/TrialsModeWindow.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/widgets/ScrollClip.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {

void GameEventsListPanel::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventsListPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/viewport", &P::viewport_);
  t.Widget("content/Frame/viewport/scrollLine", &P::scrollLine_);
  t.Click("content/Frame/closeButton", &P::Close);
}

void GameEventsListPanel::Awake() {
  auto& scroll = viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(scrollLine_.get());
  scroll.set_vertical(false);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  // The line grows with its entries, so the screen scrolls along them.
  sizeFitter_ = &scrollLine_->gameObject().AddComponent<engine::ContentSizeFitter>();
  sizeFitter_->set_horizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  windowAnimation_->HideInstantly();
  canvasGroup_->SetShown(false);
  subs_.Add<OnGameEventsButtonClickEvent>(this, &GameEventsListPanel::Open);
  subs_.Add<OnGameEventFinishPanelCheckEvent>(this, &GameEventsListPanel::OnGameEventFinishPanelChecked);
  subs_.Add<OnGameEventSelectButtonClickEvent>(this, &GameEventsListPanel::OnGameEventSelectButtonClick);
  subs_.Add<OnQuestsGameEventSelectButtonClickEvent>(this, &GameEventsListPanel::OnQuestsGameEventSelectButtonClick);
  subs_.Add<eventmodes::miner::OnMinerEventButtonClick>(this, &GameEventsListPanel::Close);
  // The invitation carries no event yet: every accepted invitation is to a normal run.
  subs_.Add<social::OnInviteAcceptClickEvent>(this, &GameEventsListPanel::Close);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &GameEventsListPanel::OnGameModeUnlock);
}

void GameEventsListPanel::OnDestroy() { subs_.Clear(); }

bool GameEventsListPanel::isShown() const { return canvasGroup_->alpha() > 0; }

void GameEventsListPanel::OnGameEventFinishPanelChecked() {
  const GameEventsManager& manager = GameEventsManager::Get();
  BuildButtons(manager.activeEvents(), manager.announceEvents());
}

// Once per screen, also when only announced events made entries: the chain passes on every
// arrival in the menu.
void GameEventsListPanel::BuildButtons(const std::vector<std::shared_ptr<GameEventData>>& active,
                                       const std::vector<std::shared_ptr<GameEventData>>& announced) {
  if (built_) return;
  built_ = true;
  for (const std::shared_ptr<GameEventData>& event : active) {
    if (GameEventSelectButton* button = CreateButton(event, false)) AddActiveButton(*button);
  }
  // The miner card sets its own look from its controller, so it is refreshed as an active one.
  for (const std::shared_ptr<GameEventData>& event : announced) {
    GameEventSelectButton* button = CreateButton(event, true);
    if (button && event->eventType == GameEventType::miner_event) AddActiveButton(*button);
  }
  // The daily trials close the line: they are always there, locked or not.
  engine::GameObject* trials = engine::Layouts::Instantiate(trialsWindowPrefab_, scrollLine_.get());
  trialsWindow_ = trials ? trials->GetComponent<modes::TrialsModeWindow>() : nullptr;
  if (!trialsWindow_) engine::Log::Error("GameEventsListPanel: no " + trialsWindowPrefab_ + " layout with its window");
  StartCoroutine(RefreshLayout());
}

modes::TrialsModeWindow* GameEventsListPanel::trialsWindow() const { return trialsWindow_.get(); }

void GameEventsListPanel::AddActiveButton(GameEventSelectButton& button) { activeEventsButtons_.emplace_back(button); }

namespace {

// The entry of that kind from its layout under parent, given its event; none, logged, for a record
// of another class or a layout without the entry.
template <class Button, class Data>
Button* MakeButton(const std::string& layout, const std::shared_ptr<GameEventData>& event, engine::Transform* parent) {
  auto data = std::dynamic_pointer_cast<Data>(event);
  if (!data) {
    engine::Log::Error("GameEventsListPanel: the event " + std::to_string(event->eventNumber) + " has no record of " +
                       layout + "; no entry");
    return nullptr;
  }
  engine::GameObject* made = engine::Layouts::Instantiate(layout, parent);
  auto* button = made ? made->GetComponent<Button>() : nullptr;
  if (!button) {
    engine::Log::Error("GameEventsListPanel: no " + layout + " layout with its button");
    return nullptr;
  }
  button->SetEventData(std::move(data));
  return button;
}

}  // namespace

GameEventSelectButton* GameEventsListPanel::CreateButton(const std::shared_ptr<GameEventData>& event, bool announced) {
  if (!event) return nullptr;
  if (event->eventType == GameEventType::quests_event) {
    auto* card = MakeButton<QuestsEventButton, QuestsGameEventData>(questsEventButtonPrefab_, event, scrollLine_.get());
    if (card && announced) {
      card->ShowComingSoonUI();
      card->StartStartsInTimer(event->startDate);
    }
    return card;
  }
  if (event->eventType == GameEventType::miner_event) {
    // The miner board keeps its own state: the card takes no data and announces itself.
    engine::GameObject* made = engine::Layouts::Instantiate(minerEventButtonPrefab_, scrollLine_.get());
    auto* card = made ? made->GetComponent<eventmodes::miner::MinerEventButton>() : nullptr;
    if (!card) engine::Log::Error("GameEventsListPanel: no " + minerEventButtonPrefab_ + " layout with its button");
    return card;
  }
  eventmodes::ChallengeEventButton* button = nullptr;
  switch (event->eventType) {
    case GameEventType::heroic_challenge:
      button = MakeButton<eventmodes::HeroicChallengeEventButton, eventmodes::HeroicChallengeGameEventData>(
          heroicChallengeEventButtonPrefab_, event, scrollLine_.get());
      break;
    case GameEventType::last_stand:
      button = MakeButton<eventmodes::LastStandEventButton, eventmodes::LastStandGameEventData>(
          lastStandEventButtonPrefab_, event, scrollLine_.get());
      break;
    case GameEventType::last_stand_win_streak:
      button = MakeButton<eventmodes::LastStandEventButton, eventmodes::LastStandGameEventData>(
          lastStandWinStreakEventButtonPrefab_, event, scrollLine_.get());
      break;
    // The other kinds have no entry of their own yet.
    default:
      return nullptr;
  }
  if (button && announced) {
    button->ShowComingSoonUI();
    button->StartStartsInTimer(event->startDate);
  }
  return button;
}

engine::Routine GameEventsListPanel::RefreshLayout() {
  co_await engine::NextFrame{};
  if (engine::ContentSizeFitter* fitter = sizeFitter_.get()) fitter->set_enabled(false);
  engine::Canvas::ForceUpdateCanvases();
  co_await engine::NextFrame{};
  if (engine::ContentSizeFitter* fitter = sizeFitter_.get()) fitter->set_enabled(true);
  engine::Canvas::ForceUpdateCanvases();
  co_await engine::NextFrame{};
  engine::Canvas::ForceUpdateCanvases();
}

void GameEventsListPanel::Open(const core::Untyped& scrollX) {
  windowAnimation_->ShowInstantly();
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
  for (const engine::Ref<GameEventSelectButton>& button : activeEventsButtons_) {
    if (GameEventSelectButton* live = button.get()) live->UpdateSlots();
  }
  if (modes::TrialsModeWindow* trials = trialsWindow_.get()) trials->SetWindowToController();
  if (const int* x = std::any_cast<int>(&scrollX)) {
    engine::Vector2 position = scrollLine_->anchoredPosition();
    position.x = static_cast<float>(*x);
    scrollLine_->set_anchoredPosition(position);
  }
}

// A hidden screen leaves the mode alone: the close reasons come also while the list is not open.
void GameEventsListPanel::Close() {
  // A screen shown over the list (the chosen event's window) has hidden it already: it still
  // leaves the screens' stack, or it comes back when that screen closes.
  if (!isShown()) {
    ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
    return;
  }
  windowAnimation_->HideInstantly();
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
  run::GameModeController::SetAdventureMode();
  core::GlobalEventManager::Get().GetEvent<ui::OnAdventureButtonClickEvent>().Publish();
}

void GameEventsListPanel::OnGameModeUnlock(const run::GameModeType& mode) {
  if (mode != run::GameModeType::time && mode != run::GameModeType::survival) return;
  for (const engine::Ref<GameEventSelectButton>& button : activeEventsButtons_) {
    if (GameEventSelectButton* live = button.get()) live->UpdateUnlockState();
  }
}

}  // namespace events
