#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"

namespace hud {

// How the continue-play panel draws each world's map (data/menu/ContinuePlayMaps.json), world 0
// first, and where its marker stands when the save holds no hero position.
struct ContinuePlayMaps {
  struct ContinuePlayPanelMap {
    std::string sprite;
    engine::Vector2 size;    // UI units
    float scale = 1.0f;      // UI units per world unit
    engine::Vector3 offset;  // the marker's position for the world origin
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("sprite", &ContinuePlayPanelMap::sprite),
          engine::Req("size", &ContinuePlayPanelMap::size),
          engine::Req("scale", &ContinuePlayPanelMap::scale),
          engine::Opt("offset", &ContinuePlayPanelMap::offset),
      };
    }
  };
  std::vector<ContinuePlayPanelMap> maps;
  engine::Vector3 testPos;

  static const ContinuePlayMaps& Get();
  // The world's map; the last one for a world past the list, none when the list is empty.
  const ContinuePlayPanelMap* Map(int world) const;
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("maps", &ContinuePlayMaps::maps),
        engine::Opt("testPos", &ContinuePlayMaps::testPos),
    };
  }
};

}  // namespace hud
