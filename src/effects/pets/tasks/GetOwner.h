#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {

// Writes the pet's owner to owner on entry; always succeeds.
class GetOwner final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

 private:
  engine::bt::SharedObject owner_;
};

}  // namespace effects
