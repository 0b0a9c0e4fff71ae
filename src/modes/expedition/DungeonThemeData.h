#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonType.h"

namespace modes {

// The pictures of one chunk-dungeon look: the theme behind a map or stage and its loading screen,
// both resources under "Expedition/LoadingTheme/".
struct DungeonThemeData {
  dungeon::DungeonType dungeonType = dungeon::DungeonType::furnace;
  std::string themeSpriteName;
  std::string loadingBgName;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("dungeonType", &DungeonThemeData::dungeonType, dungeon::ReadDungeonType),
        engine::Req("themeSpriteName", &DungeonThemeData::themeSpriteName),
        engine::Req("loadingBgName", &DungeonThemeData::loadingBgName),
    };
  }
};

}  // namespace modes
