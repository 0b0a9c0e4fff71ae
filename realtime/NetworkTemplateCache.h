#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Template.h"

namespace realtime {

// The realtime service's templates by name, consulted when an object is created over the network
// by name. The game's pools keep it filled.
class NetworkTemplateCache {
 public:
  static NetworkTemplateCache& Get();
  // The template cached under that name, or nullptr.
  engine::TemplateRef Find(std::string_view name) const;
  // Enters the template under its name unless the name is taken.
  void AddIfAbsent(engine::TemplateRef templ);

 private:
  std::unordered_map<std::string, engine::TemplateRef> byName_;
};

}  // namespace realtime
