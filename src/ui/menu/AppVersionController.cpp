/*
 * Writes the game data's version into the menu label once, at Start; the label and CompareVersion
 * both read it through GetCurrentVersion, so they use one source.
 */
#include "src/ui/menu/AppVersionController.h"

#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/DataVersion.h"

namespace ui {

void AppVersionController::BindWidgets(engine::WidgetTable& t) { t.Widget("versionText", &AppVersionController::versionText_); }

AppVersionController* AppVersionController::Get() { return engine::Singleton<AppVersionController>::Get(); }

void AppVersionController::Start() {
  // A menu without the label is accepted and simply shows no version.
  if (engine::Text* label = versionText_.get()) label->set_text(GetCurrentVersion());
}

const std::string& AppVersionController::GetCurrentVersion() { return core::DataVersion::Get().dataVersion; }

bool AppVersionController::CompareVersion(std::string_view version) { return version == GetCurrentVersion(); }

}  // namespace ui
