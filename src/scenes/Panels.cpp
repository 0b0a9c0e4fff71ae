#include "src/scenes/Panels.h"

#include "engine/ui/Layouts.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/services/PrivacyPolicyPanel.h"
#include "src/backend/startup/LoadingScreenPanel.h"
#include "src/backend/startup/ServerConnectionProblemPanel.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/shop/CheckADPanel.h"
#include "src/ui/PropsResendPanel.h"

namespace scenes {
namespace {

void RegisterPanels() {
  using engine::Layouts;
  Layouts::RegisterPanel<backend::CheckVersionPanel>("CheckVersionPanel");
  Layouts::RegisterPanel<backend::LoadingScreenPanel>("LoadingScreenPanel");
  Layouts::RegisterPanel<backend::PrivacyPolicyPanel>("PrivacyPolicyPanel");
  Layouts::RegisterPanel<backend::ServerConnectionProblemPanel>("ServerConnectionProblemPanel");
  Layouts::RegisterPanel<backend::TutorialManager>("TutorialManager");
  Layouts::RegisterPanel<shop::CheckADPanel>("CheckADPanel");
  Layouts::RegisterPanel<ui::PropsResendPanel>("PropsResendPanel");
}

}  // namespace

void RegisterLayouts() {
  RegisterPanels();
  engine::Layouts::RegisterAll();
}

}  // namespace scenes
