/*
 * Names three map difficulties with fixed numeric values, from 0 to 2.
 */
#pragma once

namespace modes {

enum class MapDifficult { easy = 0, normal = 1, hard = 2 };

}  // namespace modes
