#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

class BossConfig;

// Every boss's configuration (data/bosses/BossConfigs.json), found by the boss's name. An entry's
// "class" names its configuration class.
class BossConfigs {
 public:
  static const BossConfigs& Get();
  static BossConfigs FromData(const engine::DataReader& reader);

  // nullptr when no boss has that name.
  const BossConfig* Find(std::string_view bossName) const;
  const std::vector<std::shared_ptr<const BossConfig>>& all() const { return configs_; }

  // A configuration of the named class; nullptr for an unknown class.
  static std::unique_ptr<BossConfig> Create(std::string_view className);

 private:
  std::vector<std::shared_ptr<const BossConfig>> configs_;
};

}  // namespace core
