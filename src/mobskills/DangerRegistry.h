#pragma once
#include <algorithm>
#include <vector>

#include "engine/Context.h"

namespace mobskills {

// One client's list of live dangers of one kind, for its bot heroes to dodge. The attack object
// that owns a record adds it when the danger starts and removes it when it ends; readers get the
// live list itself and must not change it while they walk it.
template <class Record>
class DangerRegistry {
 public:
  static void Add(Record* record) { List().push_back(record); }
  // The first entry that is this very record; nothing when it is not listed.
  static void Remove(const Record* record) {
    std::vector<Record*>& list = List();
    const auto it = std::find(list.begin(), list.end(), record);
    if (it != list.end()) list.erase(it);
  }
  static const std::vector<Record*>& Get() { return List(); }
  static void RemoveNulls() { std::erase(List(), static_cast<Record*>(nullptr)); }

 private:
  struct Slot {
    std::vector<Record*> records;
  };
  static std::vector<Record*>& List() { return engine::ClientStatic<Slot>().records; }
};

}  // namespace mobskills
