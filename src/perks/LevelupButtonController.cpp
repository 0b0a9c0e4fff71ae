/*
 * Drives one perk button: it shows an entry, can flick through other entries before settling on
 * its own, and applies its own entry to the current hero on a click. SetEffect supplies the entry
 * and SetAnimation the list and duration, both needed before StartAnimation. The flags for a
 * running reveal and a taken pick are shared between buttons, so one button's reveal or pick
 * blocks the others too. A pick ends with PerkChooseEvent, on which LevelUpPanel offers the next
 * choice or closes.
 */
#include "src/perks/LevelupButtonController.h"

#include "engine/audio/AudioManager.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/core/SkillController.h"

namespace perks {
namespace {

// Blessings and normal perks have separate applied flags, so taking one kind doesn't block a pick
// of the other. A running reveal blocks both.
struct ButtonFlags {
  bool isAnimationRun = false;
  bool isApplied = false;
  bool isBlessingApplied = false;
};
ButtonFlags& Flags() { return engine::ClientStatic<ButtonFlags>(); }

// Lives as long as the program, so shownIcon and shownName can return a reference even when the
// widget is absent.
const std::string kNoText;

void PlaySound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

}  // namespace

void LevelupButtonController::BindWidgets(engine::WidgetTable& t) {
  t.Click("", &LevelupButtonController::ApplyEffect);
  t.Widget("EffectImage", &LevelupButtonController::effectImage_);
  t.Widget("Name", &LevelupButtonController::name_);
  t.Widget("Stats", &LevelupButtonController::stats_);
  t.Widget("Slots", &LevelupButtonController::slotsPanel_);
  t.Widget("Highlight", &LevelupButtonController::highlightPanel_);
  t.Widget("Highlight/Icon", &LevelupButtonController::highlightIcon_);
  t.Widget("Backs", &LevelupButtonController::backGrounds_);
}

bool LevelupButtonController::isAnimationRun() { return Flags().isAnimationRun; }
bool LevelupButtonController::isApplied() { return Flags().isApplied; }
bool LevelupButtonController::isBlessingApplied() { return Flags().isBlessingApplied; }

void LevelupButtonController::Awake() {
  // Nothing else clears these two flags, so after a pick the next one of the same kind is possible
  // only once a button has woken again.
  Flags().isApplied = false;
  Flags().isBlessingApplied = false;
  RemoveHighlight();
}

void LevelupButtonController::OnDestroy() {
  onApplyEffect_ = nullptr;
  RemoveHighlight();
}

// Lifts the block on clicks without stopping any Reveal routine. It is needed when the last slot's
// reveal is cut short, since otherwise only that slot's own ending clears the flag.
void LevelupButtonController::EndReveals() { Flags().isAnimationRun = false; }

void LevelupButtonController::SetEffect(const core::LevelUpEffect& entry) {
  // The address is kept, not a copy, so the entry must outlive its use by this button. Its stats
  // must be set, because Show reads them unchecked.
  buttonEffect_ = &entry;
  Show(entry);
}

void LevelupButtonController::SetAnimation(const Entries& allEffects, float seconds) {
  allEffects_ = allEffects;
  animationTime_ = seconds;
}

// Show reads the name when it runs, so a call made after SetEffect changes the label only at the
// next Show of the button's own entry, such as the one that ends a reveal.
void LevelupButtonController::SetPassiveSpell(int spellId, std::string nameTerm) {
  passiveSpellId_ = spellId;
  passiveName_ = std::move(nameTerm);
}

const std::string& LevelupButtonController::shownIcon() const {
  return effectImage_ ? effectImage_->sprite() : kNoText;
}

const std::string& LevelupButtonController::shownName() const { return name_ ? name_->term() : kNoText; }

void LevelupButtonController::Show(const core::LevelUpEffect& entry) {
  if (engine::Image* image = effectImage_.get()) image->set_sprite(entry.icon);
  // Ownership is decided by address, not content. Passing entries of a reveal change only the
  // picture and name, while the stats text stays that of the button's own entry.
  const bool own = &entry == buttonEffect_;
  const std::string& name = own && !passiveName_.empty() ? passiveName_ : entry.stats->effectName;
  if (engine::LocalizedText* label = name_.get()) label->SetTerm(name);
  if (engine::LocalizedText* stats = stats_.get(); stats && own) stats->SetTerm(entry.stats->effectDescription);
}

void LevelupButtonController::Pulse(float scale) {
  engine::Transform& rect = transform();
  // Starting from 1 keeps a pulse that interrupts another from beginning at an in-between size.
  // Each pulse takes 0.1 + 0.1 = 0.2 seconds and returns to 1, and the link ends the tween with
  // the button's object.
  rect.set_localScale(engine::Vector3(1));
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(rect, scale, 0.1f)).Append(engine::Tweens::Scale(rect, 1.0f, 0.1f));
  sequence->SetLink(gameObject());
}

void LevelupButtonController::StartAnimation() {
  Flags().isAnimationRun = true;
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(Reveal());
}

engine::Routine LevelupButtonController::Reveal() {
  const float start = engine::Time::time();
  std::size_t index = allEffects_.empty() ? 0 : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allEffects_.size())));
  while (engine::Time::time() - start < animationTime_) {
    // Each frame shows the next entry of another picture; a list of one picture still waits out the time.
    for (std::size_t tried = 0; tried < allEffects_.size(); ++tried) {
      const core::LevelUpEffect* entry = allEffects_[index];
      // Moves on before the test, so skipped entries are passed as well. With pictures A, A, B,
      // index 0 and A on show, both As are passed, B is shown and index wraps to 0.
      index = (index + 1) % allEffects_.size();
      if (entry && entry->stats && entry->icon != shownIcon()) {
        Show(*entry);
        break;
      }
    }
    co_await engine::WaitForSeconds{kRevealStep};
  }
  reveal_ = {};
  // Only the last slot unlocks the shared flag; if an earlier slot did so, clicks would be
  // accepted while later buttons were still flicking. This relies on no other slot running longer
  // than the last.
  if (isLastSlot_) Flags().isAnimationRun = false;
  if (buttonEffect_) Show(*buttonEffect_);
  Pulse(1.15f);
}

void LevelupButtonController::ApplyEffect() {
  ButtonFlags& flags = Flags();
  if (flags.isAnimationRun || !buttonEffect_) return;
  bool& applied = isBlessing_ ? flags.isBlessingApplied : flags.isApplied;
  if (applied) return;
  // Set before the effect and the callbacks run, so a further click on any button of this kind is
  // dropped from here on.
  applied = true;
  PlaySound("perkChoose");
  Pulse(0.8f);
  const core::LevelUpEffect& entry = *buttonEffect_;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (hero) entry.stats->Apply(*hero, nullptr, nullptr, {});
  if (onApplyEffect_) onApplyEffect_(entry);
  // The entry's effect may have taught the passive skill already.
  if (passiveSpellId_ != 0 && hero) {
    auto* skills = hero->GetComponent<skills::SkillController>();
    if (skills && !skills->passiveSkill(passiveSpellId_)) skills->ApplyPassiveSkill(passiveSpellId_);
  }
  // A taken offer must leave the save, as LevelUpPanel reopens a saved offer when a player is
  // created. Blessings leave the saved offer untouched.
  if (!isBlessing_) run::LevelProgressSave::ResetLvlUpPerks();
  progression::QuestController::AddSeasonQuestProgress(progression::SeasonQuestType::GetPerks, 1);
  progression::QuestController::AddProgress(progression::QuestType::LearnPerksWithHero, 1);
  // Published last, when the effect is applied and the taken offer is out of the save, because
  // LevelUpPanel may generate the next buttons in response.
  core::GlobalEventManager::Get().GetEvent<PerkChooseEvent>().Publish(isBlessing_);
}

void LevelupButtonController::Highlight() {
  PlaySound("perkSelect");
  if (engine::GameObject* panel = highlightPanel_.get()) panel->SetActive(true);
  if (engine::GameObject* icon = highlightIcon_.get()) icon->SetActive(true);
}

void LevelupButtonController::RemoveHighlight() {
  if (engine::GameObject* panel = highlightPanel_.get()) panel->SetActive(false);
  if (engine::GameObject* icon = highlightIcon_.get()) icon->SetActive(false);
}

void LevelupButtonController::OnPointerEnter(engine::PointerEventData&) { Highlight(); }
void LevelupButtonController::OnPointerExit(engine::PointerEventData&) { RemoveHighlight(); }

void LevelupButtonController::ClearSlots() {
  engine::GameObject* slots = slotsPanel_.get();
  if (!slots) return;
  engine::UiBuilder::Clear(slots->transform());
}

void LevelupButtonController::HideAllBacks() {
  engine::GameObject* backs = backGrounds_.get();
  if (!backs) return;
  for (int i = 0; i < backs->transform().childCount(); ++i) backs->transform().GetChild(i).gameObject().SetActive(false);
}

// A position outside the children shows nothing: with three backs only 0 to 2 count. Other backs
// stay as they are, so HideAllBacks has to come first if just one is to show.
void LevelupButtonController::ShowBack(int position) {
  engine::GameObject* backs = backGrounds_.get();
  if (!backs || position < 0 || position >= backs->transform().childCount()) return;
  backs->transform().GetChild(position).gameObject().SetActive(true);
}

}  // namespace perks
