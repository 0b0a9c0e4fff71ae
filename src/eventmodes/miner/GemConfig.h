#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Math.h"

namespace eventmodes::miner {

// The authored size of a gem; its value is what the save stores as "gemID".
enum class GemType : std::int32_t { size_1x2 = 0, size_1x3 = 1, size_1x4 = 2, size_2x2 = 3, size_3x3 = 4 };

// Authored by member name; an unknown name fails the file.
GemType ReadGemType(const engine::DataReader& value);

// One kind of gem; the levels name it from the configuration's catalogue.
struct GemConfig {
  std::string name;
  GemType type = GemType::size_1x2;
  int width = 1;   // along the first grid index, own orientation
  int height = 2;  // along the second grid index
  std::string image;
  std::string slot;
  std::string prefab;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &GemConfig::name),
        engine::Req("type", &GemConfig::type, ReadGemType),
        engine::Req("width", &GemConfig::width),
        engine::Req("height", &GemConfig::height),
        engine::Req("image", &GemConfig::image),
        engine::Req("slot", &GemConfig::slot),
        engine::Opt("prefab", &GemConfig::prefab),
    };
  }
};

// Where a gem's slot sits in the gems box.
struct BoxGemTransform {
  engine::Vector2 pos{0.0f, 0.0f};
  float rotation = 0.0f;  // degrees

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("pos", &BoxGemTransform::pos), engine::Opt("rotation", &BoxGemTransform::rotation)};
  }
};

// One gem of a level; gemConfig is filled from the catalogue entry named by gem.
struct GemlevelConfig {
  std::string gem;
  GemConfig gemConfig;
  std::vector<int> cellsPositon;  // the fixed layout, used when random placement fails
  BoxGemTransform gemBoxPosition;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("gem", &GemlevelConfig::gem),
        engine::Req("cellsPositon", &GemlevelConfig::cellsPositon),
        engine::Opt("gemBoxPosition", &GemlevelConfig::gemBoxPosition),
    };
  }
};

struct GemsLevelConfig {
  std::vector<GemlevelConfig> gems;

  // Largest type first; ties keep no fixed order.
  std::vector<const GemlevelConfig*> GetSortedGemsLevelConfigs() const;
  std::vector<const GemConfig*> GetSortedGemsConfigs() const;
  // The first entry of gemType whose index is not in selected, which it joins; nullptr when none is left.
  const GemlevelConfig* GetConfig(GemType gemType, std::vector<int>& selected) const;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("gems", &GemsLevelConfig::gems)}; }
};

}  // namespace eventmodes::miner
