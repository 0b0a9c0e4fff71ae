/*
 * Pushes the translation of one term into the Text beside it: on enabling, on a new term and at
 * each relocalise signal while enabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize();
}

void LocalizedText::OnLocalize() {
  // Without a term the Text keeps what it already shows.
  if (term_.empty()) return;
  if (auto* text = GetComponent<Text>()) text->set_text(Localization::Translate(term_));
}

void LocalizedText::OnEnable() {
  subscription_ = Localization::Relocalize().Subscribe([this] { OnLocalize(); });
  OnLocalize();
}

void LocalizedText::OnDisable() {
  Localization::Relocalize().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace engine
