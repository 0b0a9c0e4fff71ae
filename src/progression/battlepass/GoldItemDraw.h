#pragma once

namespace core {
class Item;
}

namespace progression {

// One of the pass's gold items the player lacks, or of them all once he owns every one; none
// without pass data or gold items.
const core::Item* DrawGoldItem();

}  // namespace progression
