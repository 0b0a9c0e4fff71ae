/*
 * Keeps named spawn lists in per-client storage, where Set adds or overwrites and Find looks them
 * up by a linear search.
 */
#include "src/mobs/GeneratedSpawnLists.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/Context.h"

namespace mobs {
namespace {
struct Lists {
  std::deque<core::MobsSpawnList> lists;  // stable addresses
};
}  // namespace

void GeneratedSpawnLists::Set(core::MobsSpawnList list) {
  auto& lists = engine::ClientStatic<Lists>().lists;
  const auto it = std::find_if(lists.begin(), lists.end(), [&](const core::MobsSpawnList& l) { return l.name == list.name; });
  if (it != lists.end()) {
    *it = std::move(list);
  } else {
    // Appending to a deque leaves existing elements where they are, so pointers handed out by Find
    // stay valid.
    lists.push_back(std::move(list));
  }
}

const core::MobsSpawnList* GeneratedSpawnLists::Find(std::string_view name) {
  const auto& lists = engine::ClientStatic<Lists>().lists;
  const auto it = std::find_if(lists.begin(), lists.end(), [&](const core::MobsSpawnList& l) { return l.name == name; });
  return it != lists.end() ? &*it : nullptr;
}

}  // namespace mobs
