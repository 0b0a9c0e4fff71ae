#pragma once
#include <string>

namespace backend {

// The expeditions document of one chain run, with its device-local keys.
struct GameConfigExpeditions {
  static constexpr const char* EXPEDITIONS = "expeditions";
  static constexpr const char* EXPEDITIONS_VERSION = "expeditionsVersion";

  std::string version;
  std::string expeditions;
  bool isConfigLoaded = false;
};

}  // namespace backend
