/*
 * Writes a stat's name and value into two texts; both must be bound before Set, which uses them
 * unchecked.
 */
#include "src/heroes/screen/HeroStatRow.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void HeroStatRow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("statName", &HeroStatRow::statName_);
  t.Widget("statValue", &HeroStatRow::statValue_);
}

void HeroStatRow::Set(const std::string& name, const std::string& value) {
  statName_->set_text(name);
  statValue_->set_text(value);
}

}  // namespace heroes
