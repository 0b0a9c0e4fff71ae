/*
 * Fills a choice card and carries out the player's pick. SetElement loads the content and the
 * effect; a click runs ApplyEffect, which applies that effect to the current hero and then calls
 * the callback set by the panel. The highlight calls go on to the ItemSelectController widget,
 * which holds the selected state. Widgets are tested before use, so one that is absent is skipped.
 */
#include "src/perks/ChoseElementController.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/GameEffect.h"
#include "src/perks/ItemSelectController.h"
#include "src/run/GameManager.h"

namespace perks {

namespace {
void SetCardTerm(engine::Text* text, const std::string& term) {
  if (text) engine::UiBuilder(text->gameObject()).Term(term);
}
}  // namespace

void ChoseElementController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Image", &ChoseElementController::image_);
  t.Widget("Name", &ChoseElementController::nameLocalize_);
  t.Widget("Highlight", &ChoseElementController::itemSelectController_);
  t.Widget("RareBack", &ChoseElementController::rareBack_);
  t.Widget("RegularFrame", &ChoseElementController::regularFrame_);
  t.Widget("RareFrame", &ChoseElementController::rareFrame_);
  t.Click("", &ChoseElementController::ApplyEffect);
}

void ChoseElementController::Awake() {
  // Some cards have no room for a description.
  if (engine::Transform* description = transform().Find("Description")) {
    // Stays null on a card without that child, and SetCardTerm then skips the description term.
    descriptionLocalize_ = description->gameObject().GetComponent<engine::Text>();
  }
}

// Lets go of the callback together with whatever it captured.
void ChoseElementController::OnDestroy() { onApplyEffect_ = nullptr; }

void ChoseElementController::SetElement(const std::string& sprite, const std::string& nameTerm, const std::string& descriptionTerm,
                                        std::shared_ptr<const effects::GameEffect> effect, const skills::SkillDescription* skill,
                                        bool isRare) {
  if (engine::Image* image = image_.get()) image->set_sprite(sprite);
  SetCardTerm(nameLocalize_.get(), nameTerm);
  SetCardTerm(descriptionLocalize_.get(), descriptionTerm);
  applyingEffect_ = std::move(effect);
  skill_ = skill;
  isRare_ = isRare;
  // Both frames are set on each fill, so a card that showed a rare element before goes back to the
  // regular frame.
  if (engine::GameObject* back = rareBack_.get()) back->SetActive(isRare);
  if (engine::GameObject* frame = rareFrame_.get()) frame->SetActive(isRare);
  if (engine::GameObject* frame = regularFrame_.get()) frame->SetActive(!isRare);
}

void ChoseElementController::ApplyEffect() {
  engine::AudioManager::Get().Play("perkChoose");
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  // Held here: the panel told below may destroy this card and its effect.
  const std::shared_ptr<const effects::GameEffect> effect = applyingEffect_;
  // With no game director or no current hero the effect is skipped, but the panel is still told.
  if (effect && hero) effect->Apply(*hero, nullptr, nullptr, std::any());
  // Called through a copy: if the panel destroys this card, OnDestroy clears onApplyEffect_ while
  // the call is still running.
  if (const std::function<void()> onApply = onApplyEffect_) onApply();
}

void ChoseElementController::Highline() {
  if (ItemSelectController* select = itemSelectController_.get()) select->Select();
}

void ChoseElementController::DisableHighline() {
  if (ItemSelectController* select = itemSelectController_.get()) select->Deselect();
}

bool ChoseElementController::isHighlighted() const {
  const ItemSelectController* select = itemSelectController_.get();
  return select && select->isSelected();
}

// Reads the term back from the label's LocalizedText; empty when the card has no name label or the
// label has no such component.
std::string ChoseElementController::nameTerm() const {
  const auto* localized = nameLocalize_ ? nameLocalize_->gameObject().GetComponent<engine::LocalizedText>() : nullptr;
  return localized ? localized->term() : std::string();
}

}  // namespace perks
