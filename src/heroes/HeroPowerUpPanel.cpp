/*
 * Turns a power-up event into one or two animated pages and reports when they are through.
 * OnHeroPowerUp fills the first page and starts Appear, which ends by itself in MoveOn unless
 * UnlockedPerk finds a perk; then the button grows in, and its click swaps to the perk page, whose
 * own animation ends in MoveOn. The choice rests on powerLevel_, and one appearance sequence runs
 * at a time. MoveOn hides nothing: the content stays up until the pig bank event closes it.
 */
#include "src/heroes/HeroPowerUpPanel.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/PigBankEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/widgets/SButton.h"

namespace heroes {

namespace {
constexpr float kGrowTime = 0.25f;    // seconds to the overshoot
constexpr float kSettleTime = 0.15f;  // seconds back
constexpr float kButtonWait = 0.5f;   // seconds before the button grows
constexpr float kSoundDelay = 0.3f;

// Does nothing while no audio manager exists, so the pages also run without sound.
void PlaySound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

// Grows the transform past its size and settles it.
void Pop(engine::Sequence& sequence, engine::Transform& transform, float settle = 1.0f) {
  sequence.Append(engine::Tweens::Scale(transform, 1.2f, kGrowTime));
  sequence.Append(engine::Tweens::Scale(transform, settle, kSettleTime));
}
}  // namespace

void HeroPowerUpPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroPowerUpPanel::content_);
  t.Widget("content/powerUpContent", &HeroPowerUpPanel::powerUpContent_);
  t.Widget("content/powerUpContent/title", &HeroPowerUpPanel::titleTransform_);
  t.Widget("content/powerUpContent/powerLevel", &HeroPowerUpPanel::powerLevelTransform_);
  t.Widget("content/powerUpContent/powerLevel/powerLevelText", &HeroPowerUpPanel::powerLevelText_);
  t.Widget("content/powerUpContent/stats", &HeroPowerUpPanel::statsTransform_);
  t.Widget("content/powerUpContent/stats/level/levelText", &HeroPowerUpPanel::levelText_);
  t.Widget("content/powerUpContent/stats/level/newLevelText", &HeroPowerUpPanel::newLevelText_);
  t.Widget("content/powerUpContent/stats/health/healthText", &HeroPowerUpPanel::healthText_);
  t.Widget("content/powerUpContent/stats/health/newHealthText", &HeroPowerUpPanel::newHealthText_);
  t.Widget("content/powerUpContent/stats/damage/damageText", &HeroPowerUpPanel::damageText_);
  t.Widget("content/powerUpContent/stats/damage/newDamageText", &HeroPowerUpPanel::newDamageText_);
  t.Widget("content/perkUnlockContent", &HeroPowerUpPanel::perkUnlockContent_);
  t.Widget("content/perkUnlockContent/perkIcon", &HeroPowerUpPanel::perkIcon_);
  t.Widget("content/perkUnlockContent/perkNameText", &HeroPowerUpPanel::perkNameText_);
  t.Widget("content/perkUnlockContent/perkDescriptionText", &HeroPowerUpPanel::perkDescriptionText_);
  // Sits beside the two pages, not inside one, so swapping them does not hide it; OnProceedClick
  // does that itself.
  t.Widget("content/proceedButton", &HeroPowerUpPanel::proceedButton_);
  t.Click("content/proceedButton", &HeroPowerUpPanel::OnProceedClick);
}

void HeroPowerUpPanel::Awake() {
  // Hides only the content child; the component's own object, which the sequences are linked to,
  // is left as it is.
  content_->SetActive(false);
  subs_.Add<OnHeroPowerUpEvent>(this, &HeroPowerUpPanel::OnHeroPowerUp);
  subs_.Add<offers::OnPigBankEndGameWindowProceedClickEvent>(this, &HeroPowerUpPanel::OnPigBankProceed);
}

void HeroPowerUpPanel::OnDestroy() {
  KillSequences();
  subs_.Clear();
}

// Runs before each new appearance, so that two sequences do not scale the same parts, and on
// destroy, because the callbacks hold this.
void HeroPowerUpPanel::KillSequences() {
  if (appearance_) appearance_->Kill();
  if (sound_) sound_->Kill();
  appearance_ = nullptr;
  sound_ = nullptr;
}

void HeroPowerUpPanel::OnHeroPowerUp(OnHeroPowerUpEventArgs* const& args) {
  if (!args || !args->heroData) return;
  // The holder lasts only for this call, so the record's pointer is kept for UnlockedPerk, which
  // runs again at the click.
  heroData_ = args->heroData;
  // Levels are 0-based and shown with 1 added: a start level of 3 with 2 levels gained gives 5
  // here, and the texts read 4 and 6.
  powerLevel_ = args->startLevel + args->levelsGained;
  powerLevelText_->set_text(std::to_string(powerLevel_ + 1));
  levelText_->set_text(std::to_string(args->startLevel + 1));
  newLevelText_->set_text(std::to_string(powerLevel_ + 1));
  healthText_->set_text(std::to_string(args->health));
  newHealthText_->set_text(std::to_string(args->health + args->healthGained));
  damageText_->set_text(std::to_string(args->damage));
  newDamageText_->set_text(std::to_string(args->damage + args->damageGained));
  content_->SetActive(true);
  // An earlier showing may have left the perk page up and the button off, so all three are set
  // again.
  powerUpContent_->SetActive(true);
  perkUnlockContent_->SetActive(false);
  proceedButton_->gameObject().SetActive(true);
  Appear();
}

const perks::HeroStartPerk* HeroPowerUpPanel::UnlockedPerk() const {
  const HeroesController* roster = HeroesController::Get();
  const player::HeroConfig* config = heroData_ ? heroData_->config : nullptr;
  if (!roster || !config || powerLevel_ < 0) return nullptr;
  // The level compared is the one reached at the end of the fill. The first perk is tested first
  // and wins if both unlock levels are equal; a null perk in the config counts as no unlock.
  if (powerLevel_ == roster->GetPerk1UnlockLevel(*config)) return config->heroPerk1;
  if (powerLevel_ == roster->GetPerk2UnlockLevel()) return config->heroPerk2;
  return nullptr;
}

void HeroPowerUpPanel::Appear() {
  KillSequences();
  // The parts wait their turn in the sequence, so each starts at scale 0; otherwise the later ones
  // would stand there at full size until then. The casts give the list a single element type.
  for (engine::Transform* part : {static_cast<engine::Transform*>(titleTransform_.get()),
                                  static_cast<engine::Transform*>(powerLevelTransform_.get()),
                                  static_cast<engine::Transform*>(statsTransform_.get()),
                                  &proceedButton_->gameObject().transform()}) {
    part->set_localScale(engine::Vector3(0));
  }
  PlaySound("totalTokens");
  sound_ = engine::Tweens::NewSequence();
  sound_->AppendInterval(kSoundDelay).AppendCallback([] { PlaySound("HeroPowerUp"); });
  sound_->SetLink(gameObject());
  appearance_ = engine::Tweens::NewSequence();
  Pop(*appearance_, *titleTransform_);
  Pop(*appearance_, *powerLevelTransform_);
  Pop(*appearance_, *statsTransform_, 0.85f);
  // Three pops of 0.25 + 0.15 seconds take 1.2 seconds. Without a perk the page then moves on with
  // its button still at scale 0; with one, the button waits 0.5 seconds and has settled at 2.1.
  if (UnlockedPerk()) {
    ShowProceedButton(*appearance_);
  } else {
    appearance_->AppendCallback([this] { MoveOn(); });
  }
  appearance_->SetLink(gameObject());
}

void HeroPowerUpPanel::ShowProceedButton(engine::Sequence& sequence) {
  sequence.AppendInterval(kButtonWait);
  Pop(sequence, proceedButton_->gameObject().transform());
}

void HeroPowerUpPanel::OnProceedClick() {
  // Looked up before powerLevel_ is cleared, since UnlockedPerk returns none for a negative level.
  const perks::HeroStartPerk* perk = UnlockedPerk();
  powerLevel_ = -1;
  // Once only: the page moves on by itself after the perk's appearance.
  proceedButton_->gameObject().SetActive(false);
  if (!perk) {
    MoveOn();
    return;
  }
  perkIcon_->set_sprite(perk->icon);
  perkNameText_->set_text(perk->GetPerkName());
  const std::vector<std::string> description = perk->GetDescriptionAndStats(0, false);
  // Only the first entry is shown; front() must not be called on an empty list, which gives an
  // empty text instead.
  perkDescriptionText_->set_text(description.empty() ? std::string() : description.front());
  powerUpContent_->SetActive(false);
  perkUnlockContent_->SetActive(true);
  AppearPerk();
}

void HeroPowerUpPanel::AppearPerk() {
  // The click can come while the button is still growing, so the first appearance may be
  // unfinished.
  KillSequences();
  engine::Transform* parts[] = {&perkIcon_->gameObject().transform(), &perkNameText_->gameObject().transform(),
                                &perkDescriptionText_->gameObject().transform()};
  for (engine::Transform* part : parts) part->set_localScale(engine::Vector3(0));
  PlaySound("HeroPerkUnlocked");
  appearance_ = engine::Tweens::NewSequence();
  for (engine::Transform* part : parts) Pop(*appearance_, *part);
  appearance_->AppendCallback([this] { MoveOn(); });
  appearance_->SetLink(gameObject());
}

void HeroPowerUpPanel::MoveOn() {
  // HeroProgressPanel listens for this and, after its own delay, reports the hero progress as
  // through.
  core::GlobalEventManager::Get().GetEvent<OnHeroPowerUpPanelProceedClickEvent>().Publish();
}

void HeroPowerUpPanel::OnPigBankProceed() { content_->SetActive(false); }

}  // namespace heroes
