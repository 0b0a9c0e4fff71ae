#pragma once
#include "src/heroes/SchemeTabSelect.h"

namespace heroes {

// The look of an atlas tab: a schemes tab's look.
class AtlasTabSelect final : public SchemeTabSelect {};

}  // namespace heroes
