/*
 * Builds the level-up panel in code, grants the level's reward and animates the panel in and out.
 * Awake creates the widgets hidden and subscribes; an OpenLevelPanelEvent then fills the texts,
 * grants the reward and starts the staged appearance, which enables the close button as its last
 * step. Hiding works through the canvas group's alpha and input flags alone, and nothing here
 * deactivates the panel's own object.
 */
#include "src/backend/account/AccountLevelUpPanel.h"

#include "src/ui/widgets/SButton.h"
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/core/data/AccountProgressData.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

namespace {
// In seconds. Four stages of 0.2 with a pause of 0.1 after each, then 0.2 for the hint, make 4 *
// 0.3 + 0.2 = 1.4 before the panel can be closed, on top of appearTime_.
constexpr float kLevelUpStageTime = 0.2f;
constexpr float kLevelUpStagePause = 0.1f;

// The texts let a tap through to the close button beneath them.
engine::Text& AddLevelUpText(const char* name, engine::Transform& parent) {
  engine::Text& text = engine::GameObject::Create<engine::RectTransform>(name, &parent).AddComponent<engine::Text>();
  text.set_raycastTarget(false);
  return text;
}

// Anchors on the parent's corners with no size delta make the rect follow the parent's size. The
// cast requires a transform that is a RectTransform.
void Stretch(engine::Transform& transform) {
  auto& rect = static_cast<engine::RectTransform&>(transform);
  rect.set_anchorMin(engine::Vector2(0, 0));
  rect.set_anchorMax(engine::Vector2(1, 1));
  rect.set_sizeDelta(engine::Vector2(0, 0));
}

// Switches input only; the alpha is animated separately, so a panel that is fading out already
// ignores taps.
void SetLevelUpPanelShown(engine::CanvasGroup& group, bool shown) {
  group.set_interactable(shown);
  group.set_blocksRaycasts(shown);
}
}  // namespace

AccountLevelUpPanel::Stage AccountLevelUpPanel::MakeStage(const char* name, engine::Transform& parent) {
  engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>(name, &parent);
  return Stage{&static_cast<engine::RectTransform&>(go.transform()), &go.AddComponent<engine::CanvasGroup>()};
}

void AccountLevelUpPanel::Awake() {
  engine::CanvasGroup& group = gameObject().AddComponent<engine::CanvasGroup>();
  group.set_alpha(0);
  SetLevelUpPanelShown(group, false);
  canvasGroup_ = &group;

  // A tap anywhere closes, so the button lies under the content, over the whole panel, which
  // covers the screen it is placed on.
  Stretch(transform());
  engine::GameObject& closeObject = engine::GameObject::Create<engine::RectTransform>("closeButton", &transform());
  Stretch(closeObject.transform());
  closeObject.AddComponent<engine::Image>().set_color(engine::Color(0, 0, 0, 0.6f));
  engine::Button& close = closeObject.AddComponent<engine::Button>();
  engine::Listen(close.gameObject().AddComponent<ui::SButton>().onClick(), this, &AccountLevelUpPanel::Close);
  closeButton_ = &close;

  engine::GameObject& content = engine::GameObject::Create<engine::RectTransform>("content", &transform());
  contentRectTransform_ = &static_cast<engine::RectTransform&>(content.transform());
  // The order is the order of appearance and also fixes the indices below: 1 is the star, which
  // carries the level, and 3 the reward, which carries gold and crystals. stages_ needs one name
  // per entry.
  const char* names[] = {"banner", "star", "rewardTitle", "reward"};
  for (std::size_t i = 0; i < stages_.size(); ++i) stages_[i] = MakeStage(names[i], content.transform());
  levelText_ = &AddLevelUpText("levelText", *stages_[1].rect);
  goldText_ = &AddLevelUpText("goldText", *stages_[3].rect);
  crystalsText_ = &AddLevelUpText("crystalsText", *stages_[3].rect);
  // Only the group is kept, as the hint fades in after the stages and does not scale.
  hintGroup_ = MakeStage("hint", content.transform()).group;

  subs_.Add<OpenLevelPanelEvent>(this, &AccountLevelUpPanel::OnOpenLevelPanel);
}

void AccountLevelUpPanel::OnOpenLevelPanel(OpenLevelPanelEventArgs* const& args) {
  // Without a level entry nothing is granted or shown, so no CloseLevelPanelEvent follows either.
  if (!args || !args->data) {
    engine::Log::Error("AccountLevelUpPanel: level panel opened without a level entry");
    return;
  }
  levelText_->set_text(std::to_string(args->level + 1));
  // Granted on opening, so the reward does not depend on the panel being closed.
  Grant(args->data->reward);
  Show();
}

void AccountLevelUpPanel::Grant(const core::ProgressReward& reward) {
  AccountLevel::GrantLevelReward(reward);
  const bool hasGold = reward.gold > 0;
  if (hasGold) goldText_->set_text(std::to_string(reward.gold));
  // A missing amount hides its text, which may still hold the number of an earlier level.
  goldText_->gameObject().SetActive(hasGold);
  const bool hasCrystals = reward.crystals > 0;
  if (hasCrystals) crystalsText_->set_text(std::to_string(reward.crystals));
  crystalsText_->gameObject().SetActive(hasCrystals);
}

void AccountLevelUpPanel::Show() {
  SetLevelUpPanelShown(*canvasGroup_, true);
  // The group takes input from now on, but the button waits for the end of the sequence, so Close
  // cannot run against the appearance tweens.
  closeButton_->set_interactable(false);
  contentRectTransform_->set_localScale(engine::Vector3(1.5f));
  engine::UiTweens::Fade(*canvasGroup_, 1, appearTime_);
  engine::Tweens::Scale(*contentRectTransform_, 1.0f, appearTime_);
  StartCoroutine(StagedAppearance());
}

engine::Routine AccountLevelUpPanel::StagedAppearance() {
  // An earlier showing left the stages visible at scale 1, so they are reset each time.
  for (Stage& stage : stages_) {
    stage.group->set_alpha(0);
    stage.rect->set_localScale(engine::Vector3(1.3f));
  }
  hintGroup_->set_alpha(0);
  co_await engine::WaitForSeconds{appearTime_};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("accountLevelUp");

  auto sequence = engine::Tweens::NewSequence();
  for (Stage& stage : stages_) {
    sequence->Append(engine::UiTweens::Fade(*stage.group, 1, kLevelUpStageTime));
    // Join runs the scaling alongside the fade just appended; the interval then holds back the
    // next stage.
    sequence->Join(engine::Tweens::Scale(*stage.rect, 1.0f, kLevelUpStageTime));
    sequence->AppendInterval(kLevelUpStagePause);
  }
  sequence->Append(engine::UiTweens::Fade(*hintGroup_, 1, kLevelUpStageTime));
  sequence->AppendCallback([close = closeButton_] {
    if (engine::Button* button = close.get()) button->set_interactable(true);
  });
  sequence->SetLink(*this);
}

void AccountLevelUpPanel::Close() {
  // Input goes off first, so a second tap during the fade cannot start another Closing and publish
  // the event twice.
  SetLevelUpPanelShown(*canvasGroup_, false);
  engine::Tweens::Scale(*contentRectTransform_, 1.5f, hideTime_);
  engine::UiTweens::Fade(*canvasGroup_, 0, hideTime_);
  StartCoroutine(Closing());
}

engine::Routine AccountLevelUpPanel::Closing() {
  // Waits as long as the tweens in Close run; both must use the same time for the event to come
  // after the fade.
  co_await engine::WaitForSeconds{hideTime_};
  core::GlobalEventManager::Get().GetEvent<CloseLevelPanelEvent>().Publish();
}

}  // namespace backend
