/*
 * Keeps named callbacks in a list in registration order and runs one on request. Names are
 * compared exactly and a repeated name overwrites its entry, so a name stands in the list at most
 * once and the lookups can stop at the first match.
 */
#include "services/DebugConsole.h"

#include <algorithm>

#include "engine/Context.h"

namespace services {

DebugConsole& DebugConsole::Get() { return engine::ClientStatic<DebugConsole>(); }

void DebugConsole::RegisterAction(std::string name, std::function<void()> action) {
  const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const auto& entry) { return entry.first == name; });
  if (found != actions_.end()) {
    found->second = std::move(action);
  } else {
    actions_.emplace_back(std::move(name), std::move(action));
  }
}

void DebugConsole::RemoveAction(const std::string& name) {
  std::erase_if(actions_, [&](const auto& entry) { return entry.first == name; });
}

std::vector<std::string> DebugConsole::actionNames() const {
  std::vector<std::string> names;
  for (const auto& entry : actions_) names.push_back(entry.first);
  return names;
}

bool DebugConsole::RunAction(const std::string& name) {
  const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const auto& entry) { return entry.first == name; });
  if (found == actions_.end()) return false;
  // A copy: the action may register or remove actions.
  const std::function<void()> action = found->second;
  // Calling an empty std::function would throw, so it is skipped; the name was still found, and
  // the result is true.
  if (action) action();
  return true;
}

}  // namespace services
