#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace player {

class MutationDescription;

// The mutation assets of data/heroes/Mutations.json by name; an entry's "kind" picks its class.
class MutationDescriptions {
 public:
  static const MutationDescriptions& Get();
  static MutationDescriptions FromData(const engine::DataReader& reader);

  // nullptr when no asset has that name.
  const MutationDescription* Find(std::string_view name) const;
  const std::vector<std::shared_ptr<const MutationDescription>>& all() const { return descriptions_; }

 private:
  std::vector<std::shared_ptr<const MutationDescription>> descriptions_;
};

}  // namespace player
