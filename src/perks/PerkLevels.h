#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace perks {

// How a signature perk's numbers grow with its level L (from 0): the base plus the increments of
// the levels below L, a level past the list taking the list's last increment.
class PerkLevels {
 public:
  // The increment at index, the last one past the end; 0 for an empty list or a negative index.
  template <class T>
  static T Entry(const std::vector<T>& adds, int index) {
    if (adds.empty() || index < 0) return T{};
    return adds[std::min(static_cast<std::size_t>(index), adds.size() - 1)];
  }
  template <class T>
  static T Full(T base, const std::vector<T>& adds, int level) {
    T value = base;
    for (int i = 0; i < level; ++i) value += Entry(adds, i);
    return value;
  }
  // The increment that the next level really adds, which descriptions show as the next step.
  template <class T>
  static T Next(const std::vector<T>& adds, int level) {
    return Entry(adds, level);
  }

  // Perks with two numbers feed them in turn: level L has taken the steps 0 .. L-1, the even ones
  // (parity 0) growing the first number and the odd ones (parity 1) the second.
  static int StepsBelow(int level, int parity) {
    if (level <= 0) return 0;
    return parity == 0 ? (level + 1) / 2 : level / 2;
  }
  // The base plus the k-th increment for the k-th step of that parity taken below the level.
  template <class T>
  static T FullAlternate(T base, const std::vector<T>& adds, int level, int parity) {
    T value = base;
    for (int k = 0; k < StepsBelow(level, parity); ++k) value += Entry(adds, k);
    return value;
  }
  // What step L adds when it is of that parity.
  template <class T>
  static T NextAlternate(const std::vector<T>& adds, int level, int parity) {
    return Entry(adds, StepsBelow(level, parity));
  }
};

}  // namespace perks
