#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The menu's label of the game data's version, and the version other parts compare with.
class AppVersionController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static AppVersionController* Get();

  void Start() override;

  static const std::string& GetCurrentVersion();
  // Exactly equal: case and spaces count.
  static bool CompareVersion(std::string_view version);

 private:
  engine::Ref<engine::Text> versionText_;
};

}  // namespace ui
