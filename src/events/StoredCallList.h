#pragma once
#include <functional>

#include "engine/Json.h"

namespace events {

// Calls to the event server kept in the server-synced store as a JSON array under one key until
// the server has accepted them, so that neither a refusal nor a restart loses one. Text that is no
// array holds no calls (logged).
class StoredCallList {
 public:
  explicit StoredCallList(const char* key) : key_(key) {}

  const char* key() const { return key_; }
  engine::Json Read() const;
  void Write(const engine::Json& calls) const;
  void Append(engine::Json call) const;
  // Removes the first call that match accepts; false when none does.
  bool RemoveFirst(const std::function<bool(const engine::Json&)>& match) const;

 private:
  const char* key_;
};

}  // namespace events
