#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace core {

// The hero models skins show (data/heroes/HeroModels.json); a model is known by its template name.
class HeroModels {
 public:
  // How the model's figure is drawn in place of a mesh.
  struct HeroModelInfo {
    std::string prefab;  // template name
    engine::MeshShape::Shape shape = engine::MeshShape::Shape::Capsule;
    engine::Color color{0.85f, 0.85f, 0.9f};
    engine::Vector3 size{0.9f, 2.0f, 0.9f};
    bool pistol = false;  // the model holds the Pirate's pistol
    bool broom = false;   // the model rides the Witch's broom

    static engine::MeshShape::Shape ReadShape(const engine::DataReader& reader);
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("prefab", &HeroModelInfo::prefab),
          engine::Opt("shape", &HeroModelInfo::shape, ReadShape),
          engine::Opt("color", &HeroModelInfo::color, ReadColor32),
          engine::Opt("size", &HeroModelInfo::size),
          engine::Opt("pistol", &HeroModelInfo::pistol),
          engine::Opt("broom", &HeroModelInfo::broom),
      };
    }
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
  const HeroModelInfo& GetModelInfo(std::string_view modelName) const;

  // The chosen model in the device-local settings ("ModelName"); empty when none was chosen.
  static void SetModelName(std::string_view modelName);
  static std::string GetModelName();
};

}  // namespace core
