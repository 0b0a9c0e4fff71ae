/*
 * Closes an event run: on the end-of-level signal it reports the points, makes the panel visible
 * and starts a timed coroutine. OnEndLevel settles beforehand what the coroutine needs, namely the
 * points, the slot's resting height and whether quests are shown. The coroutine then brings in the
 * slot, the quests and the exit button one after another.
 */
#include "src/events/GameEventEndGamePanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventRunEvents.h"
#include "src/hud/RunExit.h"
#include "src/progression/QuestController.h"
#include "src/progression/endofrun/StatisticPanelQuests.h"
#include "src/run/GameManagerEvents.h"
#include "src/shop/Tokens.h"
#include "src/ui/widgets/SButton.h"

namespace events {

namespace {
constexpr float kSlotStartScale = 2.0f;

void ShowGroup(engine::CanvasGroup& group, bool shown) {
  // Alpha alone would leave an unseen panel catching touches, so input is switched together with
  // it.
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_interactable(shown);
  group.set_blocksRaycasts(shown);
}
}  // namespace

void GameEventEndGamePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GameEventEndGamePanel::canvasGroup_);
  t.Widget("frame/tokensSlot", &GameEventEndGamePanel::tokensSlotRectTransform_);
  t.Widget("frame/tokensSlot", &GameEventEndGamePanel::tokensSlotCanvasGroup_);
  t.Widget("frame/tokensSlot/tokensText", &GameEventEndGamePanel::tokensText_);
  t.Widget("frame/quests", &GameEventEndGamePanel::quests_);
  t.Widget("frame/exitButton", &GameEventEndGamePanel::exitButton_);
  t.Click("frame/exitButton", &GameEventEndGamePanel::ExitLevel);
}

void GameEventEndGamePanel::Awake() {
  subs_.Add<core::EndLevelEvent>(this, &GameEventEndGamePanel::OnEndLevel);
  exitButton_->gameObject().SetActive(false);
  quests_->gameObject().SetActive(false);
  // The slot has its own group, so it stays unseen when the panel appears and fades in later.
  tokensSlotCanvasGroup_->set_alpha(0.0f);
  ShowGroup(*canvasGroup_, false);
}

bool GameEventEndGamePanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool GameEventEndGamePanel::isQuestsShown() const { return quests_->gameObject().activeSelf(); }
bool GameEventEndGamePanel::isExitShown() const { return exitButton_->gameObject().activeSelf(); }

void GameEventEndGamePanel::OnEndLevel() {
  // The panel serves one run: a second end never reports the points again.
  if (isEnded_) return;
  isEnded_ = true;
  // Read once and kept, so the number shown a second later is the one that was reported.
  points_ = shop::Tokens::GetPoints();
  core::GlobalEventManager::Get().GetEvent<OnGameEventLevelFinishEvent>().Publish(points_);
  ShowGroup(*canvasGroup_, true);
  // Taken before the coroutine moves the slot to y 0, because this height is where the lift ends.
  // A slot laid out at 120 appears at 0 and rises to 120.
  slotYPos_ = tokensSlotRectTransform_->anchoredPosition().y;
  tokensSlotRectTransform_->set_localScale(engine::Vector3(kSlotStartScale, kSlotStartScale, 0.0f));
  const bool questsUnlocked = progression::QuestController::IsUnlock();
  bool lift = false;
  if (questsUnlocked) {
    progression::StatisticPanelQuests::SaveUpdatedQuests();
    // One updated quest of either kind is enough to lift the slot. With quests unlocked but none
    // updated the quest block still shows, and the slot stays at 0.
    lift = !progression::QuestController::GetUpdatedQuests().empty() ||
           !progression::QuestController::GetUpdatedSeasonQuests().empty();
  }
  StartCoroutine(Sequence(questsUnlocked, lift));
}

engine::Routine GameEventEndGamePanel::Sequence(bool questsUnlocked, bool lift) {
  // With quests and a lift the exit comes after 1 + 0.3 + 0.3 + 1 + 1 = 3.6 seconds, without the
  // lift after 3.3, and with quests locked after 2.3.
  co_await engine::WaitForSeconds{kStepWait};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("totalTokens");
  tokensText_->set_text("x" + std::to_string(points_));
  engine::RectTransform& slot = *tokensSlotRectTransform_;
  slot.set_anchoredPosition(engine::Vector2(slot.anchoredPosition().x, 0.0f));
  engine::UiTweens::Fade(*tokensSlotCanvasGroup_, 1.0f, slotApearTime_);
  engine::Tweens::Scale(slot, 1.0f, slotApearTime_);
  // The fade and the shrink from double size run side by side for the same time, so one wait
  // covers both.
  co_await engine::WaitForSeconds{slotApearTime_};
  if (lift) {
    engine::UiTweens::AnchorPosY(slot, slotYPos_, slotsLiftUpTime_);
    co_await engine::WaitForSeconds{slotsLiftUpTime_};
  }
  co_await engine::WaitForSeconds{kStepWait};
  if (questsUnlocked) {
    quests_->gameObject().SetActive(true);
    quests_->ShowQuests();
    co_await engine::WaitForSeconds{kStepWait};
  }
  exitButton_->gameObject().SetActive(true);
}

void GameEventEndGamePanel::ExitLevel() {
  engine::Log::Info("Exit event level");
  // Disabled before the exit starts, so that a second press does not start it again.
  exitButton_->SetInteractable(false);
  hud::ExitRunToMainMenu(*this);
}

}  // namespace events
