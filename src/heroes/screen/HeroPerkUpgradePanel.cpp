/*
 * Runs the perk upgrade window. A slot click stores the hero and perk, builds one line object per
 * stat, fills the texts and shows the window. CurrentState is worked out from the roster and hero
 * record whenever it is needed, and decides which of the lock, progress and upgrade controls is
 * visible. An upgrade changes the roster data first; the animation then reveals the new texts step
 * by step and ends in a full UpdateUI. Anything that rebuilds the lines or closes the window must
 * stop the animation first, as its steps hold pointers to the lines and move the window.
 */
#include "src/heroes/screen/HeroPerkUpgradePanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/screen/HeroPerkStat.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/chests/UiSound.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

namespace {
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.25f;     // seconds to the popped size
constexpr float kSettleTime = 0.1f;   // seconds back
constexpr float kShakeTime = 0.1f;
constexpr float kShakeStrength = 15.0f;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 90.0f;
constexpr const char* kStatSound = "itemStatChange";

// Levels count from zero in the data and from one on screen, so level 0 reads as 1 and level 4 as
// 5.
std::string LevelText(int perkLevel) { return engine::Localization::Translate("tkLvl") + " " + std::to_string(perkLevel + 1); }

// Appends two steps that run one after the other: up to 1.5 times the size in 0.25 s, then back to
// 1 in 0.1 s, 0.35 s in all.
void Pop(engine::Sequence& sequence, engine::Transform& transform) {
  sequence.Append(engine::Tweens::Scale(transform, kPopScale, kPopTime));
  sequence.Append(engine::Tweens::Scale(transform, 1.0f, kSettleTime));
}

void Shake(engine::Sequence& sequence, engine::Transform& transform) {
  sequence.Append(engine::Tweens::ShakePosition(transform, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, true));
}
}  // namespace

void HeroPerkUpgradePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroPerkUpgradePanel::content_);
  t.Widget("content", &HeroPerkUpgradePanel::windowAnimation_);
  t.Widget("content/Frame", &HeroPerkUpgradePanel::windowTransform_);
  t.Widget("content/Frame/perkIcon", &HeroPerkUpgradePanel::perkIcon_);
  t.Widget("content/Frame/perkLevelText", &HeroPerkUpgradePanel::perkLevelText_);
  t.Widget("content/Frame/perkNameText", &HeroPerkUpgradePanel::perkNameText_);
  t.Widget("content/Frame/perkDescriptionText", &HeroPerkUpgradePanel::perkDescriptionText_);
  t.Widget("content/Frame/perkStatContent", &HeroPerkUpgradePanel::perkStatContent_);
  t.Widget("content/Frame/upgradeButton", &HeroPerkUpgradePanel::upgradeButton_);
  t.Widget("content/Frame/upgradeButton/upgradeCostText", &HeroPerkUpgradePanel::upgradeCostText_);
  t.Widget("content/Frame/progressPanel", &HeroPerkUpgradePanel::progressPanel_);
  t.Widget("content/Frame/progressPanel/progressBar", &HeroPerkUpgradePanel::progressBar_);
  t.Widget("content/Frame/progressPanel/progressText", &HeroPerkUpgradePanel::progressText_);
  t.Widget("content/Frame/lockPanel", &HeroPerkUpgradePanel::lockPanel_);
  t.Widget("content/Frame/lockPanel/conditionText", &HeroPerkUpgradePanel::conditionText_);
  t.Click("content/Frame/closeButton", &HeroPerkUpgradePanel::OnCloseClick);
  t.Click("content/Frame/upgradeButton", &HeroPerkUpgradePanel::OnUpgradeClick);
}

void HeroPerkUpgradePanel::Awake() {
  content_->SetActive(false);
  subs_.Add<OnHeroPerkSlotClickEvent>(this, &HeroPerkUpgradePanel::OnHeroPerkSlotClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroPerkUpgradePanel::OnLanguageChange);
}

void HeroPerkUpgradePanel::OnDestroy() {
  KillAnimation();
  subs_.Clear();
}

bool HeroPerkUpgradePanel::isShown() const { return content_->activeSelf(); }

engine::GameObject* HeroPerkUpgradePanel::upgradeButton() const { return &upgradeButton_->gameObject(); }

// A stopped animation leaves nothing popped or shaken.
void HeroPerkUpgradePanel::KillAnimation() {
  // windowPosition_ is recorded only when an animation starts. Without this return, the first
  // opening would move the window to the field's initial zero position.
  if (!animation_) return;
  animation_->Kill();
  animation_ = nullptr;
  windowTransform_->set_localPosition(windowPosition_);
  perkLevelText_->gameObject().transform().set_localScale(engine::Vector3(1));
  for (HeroPerkStat* stat : stats_) stat->gameObject().transform().set_localScale(engine::Vector3(1));
}

int HeroPerkUpgradePanel::PerkNumber() const { return heroData_->GetPerkNumber(*perk_); }

int HeroPerkUpgradePanel::PerkLevel() const { return heroData_->GetPerkLevel(*perk_); }

void HeroPerkUpgradePanel::ClearStats() {
  // Out of the list's layout at once; the objects go at the frame's end.
  for (HeroPerkStat* stat : stats_) {
    stat->gameObject().SetActive(false);
    engine::Destroy(stat->gameObject());
  }
  // The pointers are dropped together with their objects, so no later text update can reach a
  // destroyed line.
  stats_.clear();
}

void HeroPerkUpgradePanel::OnHeroPerkSlotClick(const HeroPerkChoice& choice) {
  if (!choice.heroData || !choice.heroData->config || !choice.perk || !HeroesController::Get()) return;
  // Must come before ClearStats: the running sequence and the scale reset in KillAnimation both
  // use the line objects that ClearStats destroys.
  KillAnimation();
  heroData_ = choice.heroData;
  perk_ = choice.perk;
  ClearStats();
  // Level 0 is asked for only to learn how many lines the perk has; UpdateUI below writes the
  // texts for the real level. The first entry is the description, so three texts make two lines.
  const std::vector<std::string> lines = perk_->GetDescriptionAndStats(0, false);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    engine::GameObject* made = engine::Layouts::Instantiate(statLinePrefab, perkStatContent_.get());
    auto* stat = made ? made->GetComponent<HeroPerkStat>() : nullptr;
    if (!stat) {
      engine::Log::Error(std::string("HeroPerkUpgradePanel: no stat line template ") + statLinePrefab);
      // The window still opens with the lines made so far, since the code that writes the lines
      // also stops at stats_.size().
      break;
    }
    stats_.push_back(stat);
  }
  UpdateUI();
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

// The order of the tests sets their priority. A perk below its unlock level is locked however many
// points the hero has, and one at the top level is maximum before points are compared. Having
// exactly the price counts as affordable: 40 points against a price of 40 passes, 39 does not.
HeroPerkUpgradePanel::State HeroPerkUpgradePanel::CurrentState() const {
  const HeroesController& roster = *HeroesController::Get();
  const int level = PerkLevel();
  if (heroData_->powerLevel < roster.GetPerkUnlockLevel(*heroData_->config, PerkNumber())) return State::locked;
  if (level >= roster.GetMaxPerkLevel()) return State::maximum;
  if (heroData_->heroPoints < roster.GetPointsToPerkUpgrade(level)) return State::shortOfPoints;
  return State::affordable;
}

bool HeroPerkUpgradePanel::UpdateProgressButton() {
  const HeroesController& roster = *HeroesController::Get();
  const State state = CurrentState();
  const int cost = roster.GetPointsToPerkUpgrade(PerkLevel());
  const int points = heroData_->heroPoints;
  lockPanel_->SetActive(state == State::locked);
  progressPanel_->SetActive(state == State::maximum || state == State::shortOfPoints);
  upgradeButton_->gameObject().SetActive(state == State::affordable);
  switch (state) {
    case State::locked:
      conditionText_->set_text(roster.GetPerkUnlockCondition(*heroData_->config, PerkNumber()));
      break;
    case State::maximum:
      progressBar_->set_fillAmount(1.0f);
      progressText_->set_text("MAX");
      break;
    case State::shortOfPoints:
      // The casts avoid integer division, which would give 0 here because points are below cost in
      // this state. With 30 points and a cost of 40 the bar is filled to 0.75 and the text reads
      // 30/40.
      progressBar_->set_fillAmount(static_cast<float>(points) / static_cast<float>(cost));
      progressText_->set_text(std::to_string(points) + "/" + std::to_string(cost));
      break;
    case State::affordable: {
      std::string price = engine::Localization::Translate("tkHeroPerkUpgradeCost");
      // The translated text carries the placeholder [N], which lets each language put the price
      // where it belongs.
      engine::Localization::ReplaceAll(price, "[N]", std::to_string(cost));
      upgradeCostText_->set_text(price);
      break;
    }
  }
  return state == State::affordable;
}

void HeroPerkUpgradePanel::UpdateUI() {
  const int level = PerkLevel();
  perkIcon_->set_sprite(perk_->icon);
  perkLevelText_->set_text(LevelText(level));
  perkNameText_->set_text(engine::Localization::Translate(perk_->perkNameLocalizationKey));
  // Runs before the texts are fetched because its result decides whether they include the next
  // level's gain.
  const bool showNext = UpdateProgressButton();
  ShowTexts(perk_->GetDescriptionAndStats(level, showNext));
}

void HeroPerkUpgradePanel::ShowTexts(const std::vector<std::string>& texts) {
  perkDescriptionText_->set_text(texts.empty() ? std::string() : texts.front());
  // Entry 0 went to the description, so entry k belongs to line k - 1. The double bound covers
  // both a list shorter than the lines and lines that could not be made.
  for (std::size_t k = 1; k < texts.size() && k <= stats_.size(); ++k) stats_[k - 1]->statText()->set_text(texts[k]);
}

void HeroPerkUpgradePanel::OnLanguageChange() {
  // During an upgrade animation a refill would reveal the new stats before their turn. The
  // sequence ends with UpdateUI, which translates the texts again anyway.
  if (isShown() && heroData_ && perk_ && !animation_) UpdateUI();
}

void HeroPerkUpgradePanel::OnCloseClick() {
  KillAnimation();
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
}

void HeroPerkUpgradePanel::OnUpgradeClick() {
  // The state is worked out again at the click, so the upgrade does not rely on the button's
  // visibility being up to date.
  if (!heroData_ || !perk_ || CurrentState() != State::affordable) return;
  HeroesController& roster = *HeroesController::Get();
  // The price is taken at the level before the raise, since the arguments are evaluated before
  // UpgradePerk runs.
  roster.UpgradePerk(*heroData_, PerkNumber(), roster.GetPointsToPerkUpgrade(PerkLevel()));
  // The controls follow the new level and remaining points at once, while the level and stat texts
  // are left to the animation.
  UpdateProgressButton();
  PlayUpgradeAnimation();
}

// The new level first, then each stat line in turn, the window shaken before and after the lines.
void HeroPerkUpgradePanel::PlayUpgradeAnimation() {
  // Stopping an earlier run puts the window back in place first; otherwise the next line could
  // record a position in the middle of a shake as the resting one.
  KillAnimation();
  windowPosition_ = windowTransform_->localPosition();
  const HeroesController& roster = *HeroesController::Get();
  const int level = PerkLevel();
  perkLevelText_->set_text(LevelText(level));
  const std::vector<std::string> texts =
      perk_->GetDescriptionAndStats(level, heroData_->heroPoints >= roster.GetPointsToPerkUpgrade(level));
  animation_ = engine::Tweens::NewSequence();
  Pop(*animation_, perkLevelText_->gameObject().transform());
  animation_->AppendCallback([] { shop::PlaySound(kStatSound); });
  Shake(*animation_, *windowTransform_);
  for (std::size_t k = 1; k < texts.size() && k <= stats_.size(); ++k) {
    HeroPerkStat* stat = stats_[k - 1];
    // The text is copied into the callback because the local list is gone when the sequence gets
    // to it. It changes just before the line pops, so the eye is drawn to the new value.
    animation_->AppendCallback([stat, text = texts[k]] { stat->statText()->set_text(text); });
    Pop(*animation_, stat->gameObject().transform());
    animation_->AppendCallback([] { shop::PlaySound(kStatSound); });
  }
  Shake(*animation_, *windowTransform_);
  animation_->AppendCallback([this] {
    // Cleared before the refresh to mark the run as over: language changes refill the window
    // again, and KillAnimation has nothing to undo.
    animation_ = nullptr;
    UpdateUI();
  });
  animation_->SetLink(gameObject());
}

}  // namespace heroes
