#pragma once
#include <filesystem>
#include <string>

#include "server/EventsDocument.h"

namespace server {

// The configuration documents the server hands out, read once from a folder. Each document is
// kept as compact JSON text, the events configuration as a document dated per call; a missing or
// malformed file fails the load with its name.
class ServerDocuments {
 public:
  static ServerDocuments Load(const std::filesystem::path& folder);

  std::string configVersion;
  std::string expeditionConfigVersion;
  std::string minGameVersion;
  std::string tcpOnVersion;
  std::string battlePassConfig;
  EventsDocument events;
  std::string abTestsConfig;
  std::string prohibitedDevicesConfig;
  std::string offersConfig;
  std::string expeditionConfig;
};

}  // namespace server
