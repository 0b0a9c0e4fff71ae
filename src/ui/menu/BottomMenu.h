#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

// The menu's bottom tab bar: a tab per screen of the screens line ("ScreensLine"), the tabs and
// their line positions from the menu data. Choosing a tab grows it, shows its caption, lifts its
// icon and slides the line to its screen, with the sound "BotMenuClick"; the chosen tab clicked
// again does nothing. Its heroes button, no tab of the line, opens the heroes screen. An arrow on
// the talents tab shows while the random talent shop can sell, unless the talents screen is the one
// shown.
class BottomMenu final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  static constexpr const char* kTalentsTab = "talents";

  void Awake() override;
  void Start() override;
  void Update() override;

  // The chosen tab's name; empty while the bar has no tabs.
  std::string currentTab() const;

 private:
  struct TabView {
    std::string name;
    float linePosition = 0;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::GameObject> text;
  };

  void OnTabClick(int index);
  void OnHeroesClick();
  float LineX(const TabView& tab) const;
  void PlaySound();

  engine::Ref<engine::RectTransform> screensLineRT_;
  engine::Ref<engine::GameObject> talentsArrow_;
  std::vector<TabView> tabs_;
  int current_ = -1;
};

}  // namespace ui
