#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace heroes {

// The talents bought with tokens; each talent's level is kept device-local under its asset name.
// Schemes and tomes, one-time talents, are opened first; what is open is kept in the server-synced
// store, so it stays with the account.
class TalantController final : public engine::Component {
 public:
  static constexpr std::string_view TALANTS_PREFIX = "__talants__";
  static constexpr std::string_view openedSchemesPrefix = "__opened_schemes__";
  static constexpr std::string_view openedTomesPrefix = "__opened_tomes__";
  // Device-local: schemes and tomes opened since the schemes panel last showed them.
  static constexpr std::string_view kNewSchemesCountKey = "NewSchemesCount";

  // The talent level bought, 0 when none; static because it reads only the device-local value, so
  // talent look-ups work in scenes without the controller.
  static int GetTalantValue(std::string_view name);

  // Static for the same reason: a scheme or tome found in a run opens with no talents screen.
  static void OpenScheme(std::string_view name);
  static void OpenTome(std::string_view name);
  static bool IsItemOpen(std::string_view name, bool isSchemes);

 private:
  static void UpdateNewSchemesCount();
};

}  // namespace heroes
