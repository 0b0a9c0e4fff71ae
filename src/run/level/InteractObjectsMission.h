#pragma once
#include "src/run/level/Mission.h"

namespace run {

// Only shows its text: what it asks for is finished by whatever the level wires to Finish.
class InteractObjectsMission final : public Mission {};

}  // namespace run
