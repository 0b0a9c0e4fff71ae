#pragma once
#include <string_view>

#include "engine/Component.h"

namespace player {

class MutationDescription;

// A run mutation carried out on the hero's object: added by the hero's mutation list, which calls
// Init once with its asset; it reacts to events and lives as long as the object.
class Mutation : public engine::Component {
 public:
  virtual void Init(const MutationDescription& description);

 protected:
  // The asset as the mutation's own description class; nullptr, logged as "<className> wrong
  // description", when it is another.
  template <class Own>
  static const Own* OwnDescription(const MutationDescription& description, std::string_view className) {
    const auto* own = dynamic_cast<const Own*>(&description);
    if (!own) LogWrongDescription(className);
    return own;
  }

 private:
  static void LogWrongDescription(std::string_view className);
};

}  // namespace player
