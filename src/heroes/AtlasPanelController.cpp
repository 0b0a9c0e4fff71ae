#include "src/heroes/AtlasPanelController.h"

#include <vector>

#include "engine/GameObject.h"
#include "src/ui/widgets/TabController.h"

namespace heroes {

void AtlasPanelController::DisableAllTabs() {
  std::vector<ui::TabController*> tabs;
  gameObject().GetComponentsInChildren<ui::TabController>(tabs, true);
  for (ui::TabController* tab : tabs) tab->DisableTab();
}

}  // namespace heroes
