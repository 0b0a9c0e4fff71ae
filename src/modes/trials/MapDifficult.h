#pragma once

namespace modes {

enum class MapDifficult { easy = 0, normal = 1, hard = 2 };

// "easy", "normal" or "hard"; any other value reads as hard.
inline const char* MapDifficultWord(MapDifficult d) {
  switch (d) {
    case MapDifficult::easy: return "easy";
    case MapDifficult::normal: return "normal";
    default: return "hard";
  }
}

}  // namespace modes
