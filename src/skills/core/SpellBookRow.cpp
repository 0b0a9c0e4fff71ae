/*
 * Fills a row's icon, name and optional description from a spell record, skipping widgets the
 * row's layout lacks.
 */
#include "src/skills/core/SpellBookRow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/SkillDescription.h"
#include "src/skills/core/UISpellInfo.h"

namespace skills {

namespace {
// Sets a localization key rather than finished text, and adds the localizing component if the text
// object has none.
void SetTerm(engine::GameObject* text, const std::string& term) {
  if (!text) return;
  engine::LocalizedText* localized = text->GetComponent<engine::LocalizedText>();
  if (!localized) localized = &text->AddComponent<engine::LocalizedText>();
  localized->SetTerm(term);
}
}  // namespace

void SpellBookRow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &SpellBookRow::icon_);
  t.Widget("Name", &SpellBookRow::name_);
}

void SpellBookRow::Awake() {
  // Only the rows that have room for it tell what the spell does.
  if (engine::Transform* description = transform().Find("Description")) description_ = &description->gameObject();
}

// Null is allowed and empties the row: the sprite and both terms are set to empty strings, so
// nothing of an earlier spell stays. The row keeps the bare pointer, so the record must outlive it
// or be replaced by another Bind.
void SpellBookRow::Bind(const UISpellInfo* info) {
  spellInfo_ = info;
  const SkillDescription* description = info ? info->skillDescription : nullptr;
  if (engine::Image* image = icon_.get()) image->set_sprite(description ? description->icon : std::string());
  SetTerm(name_.get(), info ? info->nameLocalizationKey : std::string());
  SetTerm(description_.get(), info ? info->descriptionLocalizationKey : std::string());
}

}  // namespace skills
