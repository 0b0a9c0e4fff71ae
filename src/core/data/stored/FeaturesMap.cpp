/*
 * Turns the features asset into owned feature objects plus pools that point at them. Each entry's
 * class name picks a typed reader, the result gets its number, and it joins all_. Pools and
 * testFeature are resolved by number afterwards, so the features must be loaded first. all_ owns
 * the objects; the other pointers only borrow them.
 */
#include "src/core/data/stored/FeaturesMap.h"

#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "src/core/data/stored/BomberFeatureData.h"
#include "src/core/data/stored/DefilerFeatureData.h"
#include "src/core/data/stored/FreezeFeatureData.h"
#include "src/core/data/stored/PlagueFeatureData.h"
#include "src/core/data/stored/ProjectileOnHitFeatureData.h"
#include "src/core/data/stored/ShieldMobFeatureData.h"
#include "src/core/data/stored/SpeedFeatureData.h"
#include "src/core/data/stored/TeleportFeatureData.h"

namespace core {

namespace {
using MobFeatureReader = std::unique_ptr<MobFeatureData> (*)(const engine::DataReader&);

// Fills a concrete Feature through its field table, then moves it to the heap as a base pointer;
// the base's virtual destructor lets it be deleted that way.
template <class Feature>
std::unique_ptr<MobFeatureData> ReadFeature(const engine::DataReader& reader) {
  return std::make_unique<Feature>(reader.As<Feature>());
}

MobFeatureReader FeatureClass(std::string_view name) {
  // Names must match the data's class text exactly. A new feature class needs a row here, or its
  // entries are rejected.
  static const std::pair<std::string_view, MobFeatureReader> kFeatureClasses[] = {
      {"BomberFeatureData", &ReadFeature<BomberFeatureData>},
      {"DefilerFeatureData", &ReadFeature<DefilerFeatureData>},
      {"FreezeFeatureData", &ReadFeature<FreezeFeatureData>},
      {"PlagueFeatureData", &ReadFeature<PlagueFeatureData>},
      {"ProjectileOnHitFeatureData", &ReadFeature<ProjectileOnHitFeatureData>},
      {"ShieldMobFeatureData", &ReadFeature<ShieldMobFeatureData>},
      {"TeleportFeatureData", &ReadFeature<TeleportFeatureData>},
      {"SpeedFeatureData", &ReadFeature<SpeedFeatureData>},
  };
  for (const auto& [className, read] : kFeatureClasses) {
    if (className == name) return read;
  }
  return nullptr;
}

std::vector<const MobFeatureData*> ReadFeaturePool(const FeaturesMap& map, const engine::DataReader& reader,
                                                   std::string_view field) {
  std::vector<const MobFeatureData*> pool;
  // Keeps the order of the data, and a number listed twice gives two pool entries.
  for (int number : reader.List<int>(field)) {
    const MobFeatureData* feature = map.FindByNumber(number);
    if (!feature) reader.Fail(field, "no feature numbered " + std::to_string(number));
    pool.push_back(feature);
  }
  return pool;
}
}  // namespace

const FeaturesMap& FeaturesMap::Get() { return engine::DataAssets::Load<FeaturesMap>("mobs/FeaturesMap.json"); }

FeaturesMap FeaturesMap::FromData(const engine::DataReader& reader) {
  FeaturesMap map;
  const std::pair<const char*, std::vector<int>*> countLists[] = {
      {"eliteFeaturesCounts", &map.eliteFeaturesCounts},
      {"eliteHardFeaturesCounts", &map.eliteHardFeaturesCounts},
      {"minibossFeaturesCounts", &map.minibossFeaturesCounts},
      {"minibossHardFeaturesCounts", &map.minibossHardFeaturesCounts},
  };
  for (const auto& [field, counts] : countLists) {
    *counts = reader.List<int>(field);
    // The count must equal the number of worlds, since each list is indexed by world.
    if (counts->size() != 8) reader.Fail(field, "one value per world (8)");
  }
  const engine::DataReader list = reader.Child("features");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    const MobFeatureReader read = FeatureClass(entry.Required<std::string>("class"));
    // This has to stop the load, because the next step calls read.
    if (!read) entry.Fail("class", "not a feature class");
    std::unique_ptr<MobFeatureData> feature = read(entry);
    feature->number = entry.Required<int>("number");
    // Checked before the feature joins all_; afterwards the lookup would find the feature itself
    // and reject every entry.
    if (map.FindByNumber(feature->number)) entry.Fail("number", "another feature has this number");
    map.all_.push_back(std::move(feature));
  }
  // These pointers survive the return of map, because all_ holds pointers to heap objects and
  // moving it does not move the features.
  map.featues = ReadFeaturePool(map, reader, "featues");
  map.featuesSurvivalMode = ReadFeaturePool(map, reader, "featuesSurvivalMode");
  // Without this key testFeature stays null; with it, an unknown number is an error.
  if (reader.Has("testFeature")) {
    map.testFeature = map.FindByNumber(reader.Required<int>("testFeature"));
    if (!map.testFeature) reader.Fail("testFeature", "no feature has this number");
  }
  return map;
}

// A linear scan, with at most one match because loading rejects duplicate numbers.
const MobFeatureData* FeaturesMap::FindByNumber(int number) const {
  for (const auto& feature : all_) {
    if (feature->number == number) return feature.get();
  }
  return nullptr;
}

}  // namespace core
