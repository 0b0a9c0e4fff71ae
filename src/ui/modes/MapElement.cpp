/*
 * Fills one world card from values its owner passes in. Init comes before SetWorldName, since the
 * title is built from the stored world index.
 */
#include "src/ui/modes/MapElement.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void MapElement::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &MapElement::canvasGroup_);
  t.Widget("Picture", &MapElement::image_);
  t.Widget("LevelName", &MapElement::levelName_);
  t.Widget("RewardDescription", &MapElement::rewardDescription_);
  t.Widget("Locker", &MapElement::locker_);
}

void MapElement::Init(int worldNum, const std::string& sprite) {
  worldNum_ = worldNum;
  image_->set_sprite(sprite);
}

void MapElement::SetWorldName(const std::string& translatedName) {
  levelName_->set_text(std::to_string(worldNum_ + 1) + ". " + translatedName);
}

void MapElement::SetRewardDescription(const std::string& term, int percentage) {
  // An empty term returns before translation, so no stray percentage is left on the card.
  if (term.empty()) {
    rewardDescription_->set_text("");
    return;
  }
  const std::string sentence = engine::Localization::Translate(term);
  const std::size_t at = sentence.find("[N]");
  // For "Gain [N]% gold" and 25, before is "Gain " and after is "% gold", so "25% gold" is
  // coloured. Without the mark the whole sentence comes first and the coloured number follows it.
  // Only the first mark is replaced.
  const std::string before = at == std::string::npos ? sentence : sentence.substr(0, at);
  // The 3 skips the length of the mark itself.
  const std::string after = at == std::string::npos ? std::string() : sentence.substr(at + 3);
  rewardDescription_->set_text(before + "<color=#FCFF00FF>" + std::to_string(percentage) + after + "</color>");
}

void MapElement::SetBlock(bool block) {
  // Kept beside the locker so isBlock answers without asking the widget.
  isBlock_ = block;
  locker_->SetActive(block);
}

void MapElement::SetShown(bool shown) { canvasGroup_->SetShown(shown); }

void MapElement::SetAlpha(float alpha) { canvasGroup_->set_alpha(alpha); }

const std::string& MapElement::levelName() const { return levelName_->text(); }

const std::string& MapElement::rewardDescription() const { return rewardDescription_->text(); }

}  // namespace ui
