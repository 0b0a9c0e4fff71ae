#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {

// The platform's debug console (a log viewer that lists named actions and runs one per tap), as a
// stand-in that keeps its actions in the order they were registered and remembers being shown.
class DebugConsole {
 public:
  static DebugConsole& Get();

  // A second action of the same name replaces the first in its place.
  void RegisterAction(std::string name, std::function<void()> action);
  void RemoveAction(const std::string& name);
  std::vector<std::string> actionNames() const;
  // False when no action has that name.
  bool RunAction(const std::string& name);

  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool isShown() const { return shown_; }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
  bool shown_ = false;
};

}  // namespace services
