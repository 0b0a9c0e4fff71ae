#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/ui/LayoutNode.h"

namespace ui {

// The menu scene's authored values (data/menu/MenuFrame.json): the top bar's shifts, the bottom
// bar's tabs and animation, the moving background, the start screen's bosses and the players-count options. An unreadable
// file is logged and leaves the defaults below (no tabs, no bosses).
struct MenuFrameData {
  struct TopPanelOffsets {
    float shopOffset = 0;
    float rewardsOffset = 0;
    float battlepassOffset = 0;
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Opt("shopOffset", &TopPanelOffsets::shopOffset),
                                engine::Opt("rewardsOffset", &TopPanelOffsets::rewardsOffset),
                                engine::Opt("battlepassOffset", &TopPanelOffsets::battlepassOffset)};
    }
  };
  // A tab of the bottom bar: its object's name in the bar and the screens line's position that
  // brings its screen into view, in widths of the line (the screens stand one width apart).
  struct BottomTab {
    std::string name;
    float linePosition = 0;
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("name", &BottomTab::name),
                                engine::Req("linePosition", &BottomTab::linePosition)};
    }
  };
  struct BottomMenuData {
    std::vector<BottomTab> tabs;
    std::string startTab;  // selected when the menu opens
    engine::Vector2 bigSize{200, 96};
    engine::Vector2 smallSize{120, 80};
    float animationTime = 0.2f;
    float textAnimationTime = 0.3f;
    float iconAnimationTime = 0.3f;
    float iconScaleSize = 1.2f;
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Opt("tabs", &BottomMenuData::tabs),
                                engine::Opt("startTab", &BottomMenuData::startTab),
                                engine::Opt("bigSize", &BottomMenuData::bigSize),
                                engine::Opt("smallSize", &BottomMenuData::smallSize),
                                engine::Opt("animationTime", &BottomMenuData::animationTime),
                                engine::Opt("textAnimationTime", &BottomMenuData::textAnimationTime),
                                engine::Opt("iconAnimationTime", &BottomMenuData::iconAnimationTime),
                                engine::Opt("iconScaleSize", &BottomMenuData::iconScaleSize)};
    }
  };
  struct BackgroundData {
    engine::Vector2 startCoords{0, 0};
    engine::Vector2 endCoords{0, 0};
    float speed = 0;  // distance per physics step
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Opt("startCoords", &BackgroundData::startCoords),
                                engine::Opt("endCoords", &BackgroundData::endCoords),
                                engine::Opt("speed", &BackgroundData::speed)};
    }
  };
  // A boss of the start screen: its atlas card's asset name and its figure's sprite and colour.
  struct BossOnStartScreenData {
    std::string bossCard;
    std::string figure;
    engine::Color color{0.55f, 0.23f, 0.23f, 1.0f};
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("bossCard", &BossOnStartScreenData::bossCard),
                                engine::Req("figure", &BossOnStartScreenData::figure),
                                engine::Opt("color", &BossOnStartScreenData::color, &engine::ReadColor)};
    }
  };

  TopPanelOffsets topPanel;
  BottomMenuData bottomMenu;
  BackgroundData background;
  std::vector<BossOnStartScreenData> bosses;
  // The players-count choice's option terms, option i for i + 1 players.
  std::vector<std::string> playersCountOptions;

  static const MenuFrameData& Get();

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("topPanel", &MenuFrameData::topPanel),
                              engine::Opt("bottomMenu", &MenuFrameData::bottomMenu),
                              engine::Opt("background", &MenuFrameData::background),
                              engine::Opt("bosses", &MenuFrameData::bosses),
                              engine::Opt("playersCountOptions", &MenuFrameData::playersCountOptions)};
  }
};

}  // namespace ui
