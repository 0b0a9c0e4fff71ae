#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The hero models skins show (data/heroes/HeroModels.json); a model is known by its template name.
class HeroModels {
 public:
  struct HeroModelInfo {
    std::string prefab;  // template name

    static constexpr auto Fields() { return engine::FieldTable{engine::Req("prefab", &HeroModelInfo::prefab)}; }
  };

  static const HeroModels& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("modelsData", &HeroModels::modelsData),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

  std::vector<HeroModelInfo> modelsData;  // never empty once loaded

  bool IsModelExists(std::string_view modelName) const;
  // The first model of that name, else the first model.
  const std::string& GetModel(std::string_view modelName) const;

  // The chosen model in the device-local settings ("ModelName"); empty when none was chosen.
  static void SetModelName(std::string_view modelName);
  static std::string GetModelName();
};

}  // namespace core
