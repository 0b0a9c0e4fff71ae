/*
 * Fills one quest row and plays its bar. Three update methods take an ordinary, a season or an
 * event quest, and all follow one path: empty the bar, hide the slot and stop if the quest can't
 * be shown, otherwise set reward, picture and description and start BarAnimation. The slot begins
 * at scale zero, so it stays unseen until that coroutine pops it in. The coroutine then counts
 * from the start value to the present one and marks a completed quest.
 */
#include "src/progression/endofrun/StatisticPanelQuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/events/QuestGameEventQuestData.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestDescription.h"
#include "src/progression/quests/QuestGroup.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestsConfig.h"

namespace progression {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kCountDelay = 0.5f;
constexpr int kCountSteps = 30;
constexpr engine::Color kCompleteBarColor(0.56f, 0.82f, 0.31f);

}  // namespace

void StatisticPanelQuestSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &StatisticPanelQuestSlot::icon_);
  t.Widget("iconHero", &StatisticPanelQuestSlot::iconHero_);
  t.Widget("description", &StatisticPanelQuestSlot::descriptionText_);
  t.Widget("reward/value", &StatisticPanelQuestSlot::rewardText_);
  t.Widget("reward/icon", &StatisticPanelQuestSlot::rewardIcon_);
  t.Widget("progressBack/progressBar", &StatisticPanelQuestSlot::progressBar_);
  t.Widget("progressBack/progressText", &StatisticPanelQuestSlot::progressText_);
}

// The row starts at scale zero and BarAnimation scales it up; a slot on which no update method
// starts that coroutine never becomes visible.
void StatisticPanelQuestSlot::Awake() {
  transform().set_localScale(engine::Vector3(0));
  progressBar_->set_fillAmount(0);
}

void StatisticPanelQuestSlot::UpdateQuest(int questSlot, const QuestData& quest, const QuestsConfig& config) {
  progressBar_->set_fillAmount(0);
  const Quest* definition = config.Find(quest.questType);
  // A collected quest hides its slot quietly, while a quest type missing from the table is also
  // logged.
  if (quest.isCollected || !definition) {
    if (!definition) engine::Log::Error("Quest slot: no definition of the quest type " +
                                        std::to_string(static_cast<int>(quest.questType)));
    gameObject().SetActive(false);
    return;
  }
  const auto& ab = backend::ABTestManager::state();
  rewardText_->set_text(std::to_string(quest.isSpecial ? ab.specialQuestReward : ab.questReward));
  // Quests of the hero group show the hero's portrait in place of the quest type's icon.
  ShowIcon(definition->icon, GetQuestGroup(quest.questType) == QuestGroup::hero, quest.heroName);
  descriptionText_->set_text(QuestDescription(quest, *definition));
  StartCoroutine(BarAnimation(QuestController::GetQuestProgressStartValue(questSlot), quest.progress, quest.maxProgress));
}

void StatisticPanelQuestSlot::UpdateSeasonQuest(const SeasonQuestData& quest, const SeasonQuestConfig& config) {
  progressBar_->set_fillAmount(0);
  // The tier indexes config.tiers below, so it is checked first: with three tiers, 0 to 2 pass and
  // 3 hides the slot.
  if (quest.tier < 0 || quest.tier >= static_cast<int>(config.tiers.size())) {
    gameObject().SetActive(false);
    return;
  }
  rewardText_->set_text(std::to_string(backend::ABTestManager::state().seasonQuestReward));
  const bool heroQuest = quest.questType == SeasonQuestType::HeroPowerUp;
  ShowIcon(config.icon, heroQuest, quest.heroName);
  descriptionText_->set_text(SeasonQuestDescription(quest, config));
  const int target = config.tiers[static_cast<std::size_t>(quest.tier)].maxProgress;
  StartCoroutine(BarAnimation(QuestController::GetSeasonProgressStartValue(quest.ID), quest.progress, target));
}

void StatisticPanelQuestSlot::UpdateEventQuest(const events::QuestGameEventQuestData& quest, int startValue) {
  progressBar_->set_fillAmount(0);
  // The points and target are asked of the quest after this check, so a quest without a config
  // never gets that far.
  if (!quest.config) {
    gameObject().SetActive(false);
    return;
  }
  rewardText_->set_text(std::to_string(quest.ConfigPoints()));
  // Without the event's art the layout's pictures stay.
  ShowIcon(quest.eventIcon.empty() ? icon_->sprite() : quest.eventIcon, false, "");
  if (!quest.coinIcon.empty()) rewardIcon_->set_sprite(quest.coinIcon);
  descriptionText_->set_text(quest.GetQuestDescription());
  StartCoroutine(BarAnimation(startValue, quest.value, quest.ConfigValue()));
}

// Exactly one of the two pictures is active afterwards. The plain icon's sprite is set even for a
// hero quest, where it stays hidden; the portrait is looked up just when it is needed.
void StatisticPanelQuestSlot::ShowIcon(const std::string& icon, bool heroQuest, const std::string& heroName) {
  icon_->set_sprite(icon);
  icon_->gameObject().SetActive(!heroQuest);
  iconHero_->gameObject().SetActive(heroQuest);
  if (!heroQuest) return;
  iconHero_->set_sprite(QuestHeroIcon(heroName));
}

void StatisticPanelQuestSlot::ShowValue(int value, float fill, int maxProgress) {
  progressText_->set_text(std::to_string(value) + "/" + std::to_string(maxProgress));
  progressBar_->set_fillAmount(fill);
}

engine::Routine StatisticPanelQuestSlot::BarAnimation(int start, int progress, int maxProgress) {
  // Keeps the division valid when the target is zero or less; the text still prints the target as
  // given.
  const float max = static_cast<float>(std::max(1, maxProgress));
  float shown = static_cast<float>(start);
  ShowValue(start, shown / max, maxProgress);
  engine::Tweens::Scale(transform(), 1.0f, kPopSeconds)->SetLink(gameObject());
  // The pop is not awaited but runs during this wait, and being shorter it ends about 0.3 seconds
  // before the count begins.
  co_await engine::WaitForSeconds{kCountDelay};
  // The step is a thirtieth of the final value, not of the distance: from 0 to 60 it is 2 and
  // takes 30 frames, from 30 to 60 it is also 2 and takes 15. The pace follows frames, not
  // seconds.
  const float step = static_cast<float>(progress) / kCountSteps;
  while (static_cast<float>(progress) > shown) {
    ShowValue(static_cast<int>(shown), shown / max, maxProgress);
    shown += step;
    co_await engine::NextFrame{};
  }
  // The loop draws before it adds, so its last frame is still short of the goal; this lands on the
  // exact value. It also serves a quest whose start is not below its progress, where the loop is
  // skipped.
  ShowValue(progress, static_cast<float>(progress) / max, maxProgress);
  if (progress < maxProgress) co_return;
  progressBar_->set_sprite(kCompleteBarSprite);
  progressBar_->set_color(kCompleteBarColor);
  // The completed row swells to 1.2 and settles back to 1, the scale the first pop left it at.
  auto bounce = engine::Tweens::NewSequence();
  bounce->Append(engine::Tweens::Scale(transform(), 1.2f, 0.25f));
  bounce->Append(engine::Tweens::Scale(transform(), 1.0f, kPopSeconds));
  bounce->SetLink(gameObject());
}

}  // namespace progression
