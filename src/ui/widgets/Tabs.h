#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {

class Tab;

// A tab strip: the Tab objects below it, in order, with one selected. Selecting another tab plays
// "shopTab"; the selected tab clicked again changes nothing and is silent.
class Tabs final : public engine::Component {
 public:
  void Awake() override;
  // Selects the first tab unless code chose one already.
  void Start() override;

  void OnTabClick(Tab& tab);
  // As a click on that tab, for code such as a window that opens on a given tab.
  void ClickTabSimulate(Tab& tab);
  // An index outside the strip is clamped to it (logged); nothing on an empty strip.
  void ClickTabSimulate(int index);

  Tab* selectedTab() const { return selectedTab_.get(); }
  int tabCount() const { return static_cast<int>(tabs_.size()); }

 private:
  std::vector<engine::Ref<Tab>> tabs_;
  engine::Ref<Tab> selectedTab_;
};

}  // namespace ui
