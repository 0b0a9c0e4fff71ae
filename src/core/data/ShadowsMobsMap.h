#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine

namespace core {

// The shadows a witch's trait raises from dead mobs (data/mobs/ShadowsMobsMap.json).
struct ShadowsMobsMap {
  struct MobShadow {
    std::string mob;     // template name
    std::string shadow;  // template name

    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("mob", &MobShadow::mob), engine::Req("shadow", &MobShadow::shadow)};
    }
  };
  std::vector<MobShadow> mobShadows;

  // The shadow template of the first entry whose mob template has the object's name; nullptr for
  // none. A copy's "(Clone)" suffix is not part of the name.
  const std::string* GetShadow(const engine::GameObject& mob) const;

  static const ShadowsMobsMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mobShadows", &ShadowsMobsMap::mobShadows),
    };
  }
};

}  // namespace core
