/*
 * Checks that the list shuffle is repeatable and loses no elements. A seeded call must give one
 * order whatever context is current, and that order is also recomputed by hand from a single
 * random draw. Unseeded calls have no fixed order, so only the set of elements is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/Rng.h"
#include "src/core/pools/IListExtensions.h"

namespace {

// Takes the list by value, so the caller's list stays in its starting order for the next call, and
// makes the given context current only during the shuffle.
std::vector<int> SeededIn(engine::Context& context, std::vector<int> list, int seed) {
  engine::ContextScope scope(context);
  core::IListExtensions::Shuffle(list, seed);
  return list;
}

TEST(IListExtensions, SeededOrderIsTheSameOnEveryClient) {
  engine::Context first({.name = "a", .randomSeed = 1});
  engine::Context second({.name = "b", .randomSeed = 99});
  const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const int seed : {0, 7, 123456, -5}) {
    const auto a = SeededIn(first, list, seed);
    EXPECT_EQ(a, SeededIn(second, list, seed));
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), list.begin()));
  }
}

TEST(IListExtensions, SeededIsAFunctionOfTheFirstDraw) {
  // With one draw u per step, j = round(i + (n-1-i) u): replay it.
  const int seed = 42;
  // Drawn once, before the loop, because the same u serves every step. With u = 0.5 and n = 5, i =
  // 0 gives j = 2, and i = 1 gives 2.5, which nearbyint takes to the even 2 in the default
  // rounding mode.
  const float u = static_cast<float>(engine::Rng(seed).NextDouble());
  std::vector<int> expected = {10, 11, 12, 13, 14};
  const int n = 5;
  for (int i = 0; i < n; ++i) {
    const float j = static_cast<float>(i) + static_cast<float>(n - 1 - i) * u;
    std::swap(expected[i], expected[static_cast<std::size_t>(std::nearbyint(j))]);
  }
  std::vector<int> list = {10, 11, 12, 13, 14};
  core::IListExtensions::Shuffle(list, seed);
  EXPECT_EQ(list, expected);
}

TEST(IListExtensions, EmptyAndSingleListsStayAndUnseededPermutes) {
  engine::Context context;
  engine::ContextScope scope(context);
  std::vector<int> empty, one = {7};
  core::IListExtensions::Shuffle(empty);
  core::IListExtensions::Shuffle(empty, 3);
  core::IListExtensions::Shuffle(one);
  core::IListExtensions::Shuffle(one, 3);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  core::IListExtensions::Shuffle(list);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
}

}  // namespace
