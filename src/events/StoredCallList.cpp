/*
 * Keeps a JSON array as text under one key of the synced store. Nothing is cached: Append and
 * RemoveFirst each read the list, change the copy and write it back whole, so lists made with the
 * same key see each other's changes.
 */
#include "src/events/StoredCallList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"

namespace events {

engine::Json StoredCallList::Read() const {
  // Parsing without exceptions turns bad text into a value that is no array. The error is logged
  // only if the key exists, so a list never written is quietly empty.
  engine::Json calls = engine::Json::parse(backend::NetworkPrefs::GetString(key_), nullptr, false);
  if (calls.is_array()) return calls;
  if (backend::NetworkPrefs::HasKey(key_)) engine::Log::Error(std::string(key_) + " does not read; none taken");
  return engine::Json::array();
}

void StoredCallList::Write(const engine::Json& calls) const { backend::NetworkPrefs::SetString(key_, calls.dump()); }

void StoredCallList::Append(engine::Json call) const {
  engine::Json calls = Read();
  calls.push_back(std::move(call));
  Write(calls);
}

bool StoredCallList::RemoveFirst(const std::function<bool(const engine::Json&)>& match) const {
  engine::Json calls = Read();
  const auto found = std::find_if(calls.begin(), calls.end(), match);
  // No match means no write.
  if (found == calls.end()) return false;
  calls.erase(found);
  Write(calls);
  return true;
}

}  // namespace events
