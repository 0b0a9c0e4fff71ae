#include "src/hud/BossMapIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void BossMapIcon::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Name", &BossMapIcon::bossName_);
  t.Widget("Passed", &BossMapIcon::crossImage_);
}

void BossMapIcon::Awake() { crossImage_->SetActive(false); }

void BossMapIcon::SetName(const std::string& name) { bossName_->set_text(name); }

void BossMapIcon::SetPassed() { crossImage_->SetActive(true); }

bool BossMapIcon::isPassed() const { return crossImage_->activeSelf(); }

}  // namespace hud
