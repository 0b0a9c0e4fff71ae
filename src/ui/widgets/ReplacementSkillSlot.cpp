/*
 * Fills one chooser entry from a spell record and carries out the choice. SetSlot stores the
 * spell, the slot number, the panel and the skill controller, then writes the widgets that are
 * bound; a press later uses those stored values, so SetSlot has to come first for it to have an
 * effect.
 */
#include "src/ui/widgets/ReplacementSkillSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/SkillDescription.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/ChoseSkillPanelController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"

namespace ui {

void ReplacementSkillSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &ReplacementSkillSlot::icon_);
  t.Widget("Name", &ReplacementSkillSlot::name_);
  t.Widget("Description", &ReplacementSkillSlot::description_);
  t.Widget("RareFrame", &ReplacementSkillSlot::rareFrame_);
  t.Click("", &ReplacementSkillSlot::ActivateSkill);
}

void ReplacementSkillSlot::SetSlot(const skills::UISpellInfo* spell, std::int32_t slot, hud::ChoseSkillPanelController* panel,
                                   skills::SkillController* skillController) {
  // Kept as a bare pointer, unlike the panel and the controller, so the record must stay alive as
  // long as this entry can be pressed.
  spell_ = spell;
  slot_ = slot;
  panel_ = panel;
  skillController_ = skillController;
  // A null spell is accepted: it yields no description, and each use below checks for that.
  const skills::SkillDescription* description = spell ? spell->skillDescription : nullptr;
  if (engine::Image* icon = icon_.get()) icon->set_sprite(description ? description->icon : std::string());
  if (engine::Text* name = name_.get()) engine::UiBuilder(name->gameObject()).Term(spell ? spell->nameLocalizationKey : std::string());
  if (engine::Text* text = description_.get()) {
    engine::UiBuilder(text->gameObject()).Term(spell ? spell->descriptionLocalizationKey : std::string());
  }
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  // The frame needs the atlas, a description and a rare spell together; if one is lacking it is
  // switched off, which also clears it when the entry is reused.
  if (engine::GameObject* rare = rareFrame_.get()) rare->SetActive(atlas && description && atlas->IsSpellRare(description));
}

// The panel closes even when there is no controller or spell to place.
void ReplacementSkillSlot::ActivateSkill() {
  skills::SkillController* skills = skillController_.get();
  if (skills && spell_) skills->SetOnSkillPanel(*spell_, slot_);
  if (hud::ChoseSkillPanelController* panel = panel_.get()) panel->HidePanel();
}

}  // namespace ui
