#include "src/scenes/Panels.h"

#include "engine/ui/Layouts.h"
#include "src/backend/startup/ServerConnectionProblemPanel.h"

namespace scenes {
namespace {

void RegisterPanels() {
  using engine::Layouts;
  Layouts::RegisterPanel<backend::ServerConnectionProblemPanel>("ServerConnectionProblemPanel");
}

}  // namespace

void RegisterLayouts() {
  RegisterPanels();
  engine::Layouts::RegisterAll();
}

}  // namespace scenes
