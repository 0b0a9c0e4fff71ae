#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/MobConfigExpedition.h"

namespace engine {
class DataReader;
}

namespace core {

// A mob kind with its expedition overrides.
struct MobConfig {
  std::string mob;  // template name
  modes::MobConfigExpedition config;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mob", &MobConfig::mob),
        engine::Req("config", &MobConfig::config),
    };
  }
};

}  // namespace core
