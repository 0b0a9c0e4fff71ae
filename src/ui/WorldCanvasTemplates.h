#pragma once
#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace ui {

// The looks of the drawer's damage numbers and tips, and its cap on numbers shown at once
// (data/hud/WorldCanvasDrawer.json).
struct WorldCanvasTemplates {
  struct Look {
    engine::Color color = engine::Color::white;

    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("color", &Look::color, core::ReadColor32)};
    }
  };

  int maxDamageBars = 10;
  Look damageBar;
  Look skillDamageBar;
  Look critDamage;
  Look noExpTip;
  Look addTimeTip;
  Look addExtraLifeTip;

  // The authored templates; a file that does not read logs its error and gives the defaults.
  static const WorldCanvasTemplates& Get();

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("maxDamageBars", &WorldCanvasTemplates::maxDamageBars),
        engine::Req("damageBar", &WorldCanvasTemplates::damageBar),
        engine::Req("skillDamageBar", &WorldCanvasTemplates::skillDamageBar),
        engine::Req("critDamage", &WorldCanvasTemplates::critDamage),
        engine::Req("noExpTip", &WorldCanvasTemplates::noExpTip),
        engine::Req("addTimeTip", &WorldCanvasTemplates::addTimeTip),
        engine::Req("addExtraLifeTip", &WorldCanvasTemplates::addExtraLifeTip),
    };
  }
};

}  // namespace ui
