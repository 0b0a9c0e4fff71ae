#pragma once

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace devtools {

// The item and perk pages' grids scroll down their rows; rows outside the view fade out.
void SetUpCheatGridScroll(engine::ScrollRect* scroll, engine::RectTransform* content);

}  // namespace devtools
