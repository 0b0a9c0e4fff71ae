#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace effects {

class GameEffect;

// The game effect assets of data/effects/GameEffects.json, by asset name.
class GameEffects {
 public:
  static const GameEffects& Get();
  static GameEffects FromData(const engine::DataReader& reader);

  // nullptr when no asset has that name.
  const GameEffect* Find(std::string_view name) const;
  // The effect the entry's field names, for a kind that applies it; an unknown name, or from
  // itself, fails the file.
  const GameEffect& Ref(const engine::DataReader& entry, std::string_view field, const GameEffect& from) const;
  std::size_t size() const { return effects_.size(); }
  // Every asset, in file order.
  const std::vector<std::shared_ptr<const GameEffect>>& all() const { return effects_; }

 private:
  std::vector<std::shared_ptr<const GameEffect>> effects_;
};

}  // namespace effects
