#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}
namespace settings {
class bl_AllOptionsPro;
}

namespace ui {

class SettingsTabSelection;

// Paints the run's options window's tab headers after every tab change of the options menu, the
// pointer's and the pad's alike.
class SettingsTabController final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTabChange(engine::Button* tab);

  engine::Ref<settings::bl_AllOptionsPro> settingsController_;
  std::vector<engine::Ref<engine::Button>> tabButtons_;
  std::vector<engine::Ref<SettingsTabSelection>> tabSelections_;
  std::uint64_t tabListener_ = 0;
};

}  // namespace ui
