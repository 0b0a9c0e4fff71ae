/*
 * Looks hero models up by template name in the loaded list, and keeps the player's chosen name in
 * the device settings, apart from that list.
 */
#include "src/core/data/HeroModels.h"

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"

namespace core {

const HeroModels& HeroModels::Get() { return engine::DataAssets::Load<HeroModels>("heroes/HeroModels.json"); }

void HeroModels::AfterRead(const engine::DataReader& reader) const {
  // GetModelInfo returns the first entry when no name matches, which needs a list that is not
  // empty.
  if (modelsData.empty()) reader.Fail("modelsData", "needs at least one model");
}

// Tells a real match from the fallback, which GetModel and GetModelInfo do not report.
bool HeroModels::IsModelExists(std::string_view modelName) const {
  for (const HeroModelInfo& info : modelsData) {
    if (info.prefab == modelName) return true;
  }
  return false;
}

const std::string& HeroModels::GetModel(std::string_view modelName) const { return GetModelInfo(modelName).prefab; }

const HeroModels::HeroModelInfo& HeroModels::GetModelInfo(std::string_view modelName) const {
  for (const HeroModelInfo& info : modelsData) {
    if (info.prefab == modelName) return info;
  }
  return modelsData.front();
}

engine::MeshShape::Shape HeroModels::HeroModelInfo::ReadShape(const engine::DataReader& reader) {
  using Shape = engine::MeshShape::Shape;
  const auto name = reader.As<std::string>();
  for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder}) {
    if (name == engine::ShapeName(shape)) return shape;
  }
  // No value is returned after this, so the function relies on Fail not coming back.
  reader.Fail("expected box, sphere, capsule or cylinder");
}

// Stores the name as given; one that matches no model still resolves to the first through
// GetModelInfo.
void HeroModels::SetModelName(std::string_view modelName) { engine::DeviceSettings::SetString("ModelName", modelName); }

std::string HeroModels::GetModelName() { return engine::DeviceSettings::GetString("ModelName", ""); }

}  // namespace core
