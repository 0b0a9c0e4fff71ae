/*
 * Awake collects the tabs below the strip and subscribes to their clicks, and Start picks the
 * first if nothing is selected yet. Later changes, whether clicked or made by code, go through
 * OnTabClick, which selects one tab, deselects the rest and plays the sound.
 */
#include "src/ui/widgets/Tabs.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "src/ui/widgets/Tab.h"

namespace ui {

void Tabs::Awake() {
  std::vector<Tab*> found;
  gameObject().GetComponentsInChildren<Tab>(found, true);
  for (Tab* tab : found) {
    tabs_.emplace_back(tab);
    // The strip is captured as a Ref and checked, so a click arriving after it is gone does
    // nothing.
    tab->OnTabClickSubscribe([strip = engine::Ref<Tabs>(this)](Tab& clicked) {
      if (Tabs* tabs = strip.get()) tabs->OnTabClick(clicked);
    });
  }
}

void Tabs::Start() {
  if (selectedTab_ || tabs_.empty()) return;
  for (const engine::Ref<Tab>& tab : tabs_) {
    if (tab) tab->Deselect();
  }
  // Selected directly rather than through OnTabClick, so the strip opens without the tab sound.
  if (Tab* first = tabs_.front().get()) first->Select();
  selectedTab_ = tabs_.front();
}

void Tabs::OnTabClick(Tab& tab) {
  if (selectedTab_.get() == &tab) return;
  for (const engine::Ref<Tab>& each : tabs_) {
    if (!each) continue;
    if (each.get() == &tab) each->Select();
    else each->Deselect();
  }
  // Set after the loop, so listeners to the tabs' signals still read the former tab from
  // selectedTab.
  selectedTab_ = &tab;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}

void Tabs::ClickTabSimulate(Tab& tab) { OnTabClick(tab); }

void Tabs::ClickTabSimulate(int index) {
  if (tabs_.empty()) {
    engine::Log::Error("Tabs '" + gameObject().name() + "': no tabs to select " + std::to_string(index));
    return;
  }
  const int last = static_cast<int>(tabs_.size()) - 1;
  if (index < 0 || index > last) {
    engine::Log::Error("Tabs '" + gameObject().name() + "': no tab " + std::to_string(index) + ", taking the nearest");
    // In a strip of three, index 5 becomes 2 and index -1 becomes 0.
    index = std::clamp(index, 0, last);
  }
  if (Tab* tab = tabs_[static_cast<std::size_t>(index)].get()) OnTabClick(*tab);
}

}  // namespace ui
