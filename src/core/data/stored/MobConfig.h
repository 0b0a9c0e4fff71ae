#pragma once
#include <string>

#include "src/core/data/MobConfigExpedition.h"

namespace engine {
class DataReader;
}

namespace core {

// A mob kind with its expedition overrides.
struct MobConfig {
  std::string mob;  // template name
  modes::MobConfigExpedition config;

  static MobConfig FromData(const engine::DataReader& reader);
};

}  // namespace core
