#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace core {

// A mode's picture (a sprite name) and its display name's term.
struct ModeLook {
  std::string icon;
  std::string name;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("icon", &ModeLook::icon),
        engine::Req("name", &ModeLook::name),
    };
  }
};

// How the game modes and event modes present themselves where a reward unlocks one
// (data/core/GameModeLooks.json).
struct GameModeLooks {
  ModeLook hard;
  ModeLook expedition;
  ModeLook heroicChallenge;
  ModeLook lastStand;
  ModeLook trials;
  ModeLook gameEvents;

  static const GameModeLooks& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("hard", &GameModeLooks::hard),
        engine::Req("expedition", &GameModeLooks::expedition),
        engine::Req("heroicChallenge", &GameModeLooks::heroicChallenge),
        engine::Req("lastStand", &GameModeLooks::lastStand),
        engine::Req("trials", &GameModeLooks::trials),
        engine::Req("gameEvents", &GameModeLooks::gameEvents),
    };
  }
};

}  // namespace core
