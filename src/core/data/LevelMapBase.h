#pragma once
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

struct LevelMap;

// The level maps of all worlds (data/levels/LevelMapBase.json), by world number; each entry names
// its file under data/levels.
class LevelMapBase {
 public:
  // Throws engine::DataError naming the file and field at fault, the level maps' own files included.
  static const LevelMapBase& Get();
  static LevelMapBase FromData(const engine::DataReader& reader);

  const std::vector<const LevelMap*>& levelMaps() const { return levelMaps_; }
  // None for a world without a map.
  const LevelMap* Find(int worldNumber) const;

 private:
  std::vector<const LevelMap*> levelMaps_;
};

}  // namespace core
