/*
 * Pairs the keys under which the configuration texts are cached on the device with the fields that
 * hold them in memory.
 */
#pragma once
#include <string>

namespace backend {

// The main configuration documents of one chain run, with their device-local keys.
struct GameConfigMain {
  // Stored after the other keys, so a matching version vouches for the whole cached set.
  static constexpr const char* CONFIG_VERSION = "configVersion";
  static constexpr const char* MIN_GAME_VERSION = "minGameVersion";
  // Cached values are found under this exact spelling.
  static constexpr const char* TCP_ON_VERSION = "tcpOnVerion";
  static constexpr const char* BATTLE_PASS_CONFIG = "battlePassConfig";
  static constexpr const char* EVENTS_CONFIG = "eventsConfig";
  static constexpr const char* AB_TESTS = "abTests";
  static constexpr const char* PROHIBITED_DEVICES = "prohibitedDevices";
  static constexpr const char* OFFERS_CONFIG = "offersConfig";

  std::string version;
  // Set once every text is in place, whether downloaded or cached.
  bool isConfigLoaded = false;
  std::string eventsJson;
  std::string battlePassJson;
  std::string minGameVersion;
  std::string tcpOnVersion;
  std::string abTestsJson;
  std::string offersConfig;
  std::string prohibitedDevices;
};

}  // namespace backend
