/*
 * Collects the "mob" value of each row under "templates", in file order; repeated names stay
 * repeated, and an empty array gives an empty list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"

namespace testing_support {

// The mob templates data/mobs/MobTemplates.json defines.
inline std::vector<std::string> MobTemplateNames() {
  std::vector<std::string> names;
  const engine::Json file = engine::DataAssets::LoadJson("mobs/MobTemplates.json");
  for (const engine::Json& row : file["templates"]) {
    names.push_back(row["mob"].get<std::string>());
  }
  return names;
}

}  // namespace testing_support
