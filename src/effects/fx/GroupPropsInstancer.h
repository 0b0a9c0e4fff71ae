#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace effects {

// Props placed in a level piece are placeholders: the master creates the shared networked props
// from the templates named after them, and every client removes the placeholders.
class GroupPropsInstancer : public engine::Component {
 public:
  void SetProps(std::vector<engine::GameObject*> props);
  void Start() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> props_;
};

}  // namespace effects
