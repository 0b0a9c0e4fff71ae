#pragma once
#include "src/mobai/conditions/CheckCD.h"

namespace mobai {

// CheckCD with a living target.
class CheckCdAndTarget : public CheckCD {
 public:
  CheckCdAndTarget() : CheckCD(true) {}
};

}  // namespace mobai
