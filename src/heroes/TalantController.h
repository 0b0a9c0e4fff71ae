#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace heroes {

// The talents bought with tokens; each talent's level is kept device-local under its asset name.
class TalantController final : public engine::Component {
 public:
  static constexpr std::string_view TALANTS_PREFIX = "__talants__";


  // The talent level bought, 0 when none; static because it reads only the device-local value, so
  // talent look-ups work in scenes without the controller.
  static int GetTalantValue(std::string_view name);
};

}  // namespace heroes
