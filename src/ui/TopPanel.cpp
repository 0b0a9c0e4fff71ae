#include "src/ui/TopPanel.h"

#include "engine/Singleton.h"

namespace ui {

void TopPanel::Awake() { engine::Singleton<TopPanel>::Remembered() = this; }

void TopPanel::OnDestroy() {
  engine::Ref<TopPanel>& instance = engine::Singleton<TopPanel>::Remembered();
  if (instance.get() == this) instance = {};
}

}  // namespace ui
