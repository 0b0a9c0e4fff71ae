/*
 * Checks that engine::NewGuid returns lowercase version 4 text and does not repeat itself when
 * eight threads call it at once.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Guid.h"

namespace {

// The length test comes first, so the fixed indexes 14 (version digit) and 19 (variant digit) are
// in range. Uppercase hex is refused.
bool IsVersion4Guid(const std::string& guid) {
  if (guid.size() != 36) return false;
  for (std::size_t i = 0; i < guid.size(); ++i) {
    const char c = guid[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return guid[14] == '4' && std::string_view("89ab").find(guid[19]) != std::string_view::npos;
}

}  // namespace

TEST(GuidTest, LowercaseVersion4Text) {
  for (int i = 0; i < 200; ++i) {
    const std::string guid = engine::NewGuid();
    ASSERT_TRUE(IsVersion4Guid(guid)) << guid;
  }
}

TEST(GuidTest, UniqueAcrossThreads) {
  constexpr int kThreads = 8;
  constexpr int kEach = 2000;
  std::mutex mutex;
  std::set<std::string> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      std::vector<std::string> made;
      // Made outside the lock so the threads overlap inside NewGuid; the mutex guards just the
      // merge.
      for (int i = 0; i < kEach; ++i) made.push_back(engine::NewGuid());
      std::lock_guard lock(mutex);
      seen.insert(made.begin(), made.end());
    });
  }
  for (auto& thread : threads) thread.join();
  // A repeated value would collapse in the set and leave fewer than 16000.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
}
