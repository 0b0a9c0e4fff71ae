#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/bt/Variables.h"

namespace engine {
class DataReader;
}

namespace engine::bt {

class Task;

// A tree file, checked whole when it is read:
//   {"variables": [{"name": "range", "type": "Float", "value": 5}, ...],
//    "restartWhenComplete": true,
//    "root": {"task": "Selector", "abort": "LowerPriority", "children": [{"task": "Wait", "waitTime": 1}, ...]}}
// A node names its class through the TaskRegistry; its other members are the task's fields.
class TreeAsset {
 public:
  static TreeAsset FromData(const DataReader& reader);
  // A file under data/, read once per process; fails with a DataError naming the file and node.
  static const TreeAsset& Load(std::string_view relativePath);

  // The declared variables with their initial values.
  const Variables& variables() const { return variables_; }
  bool restartWhenComplete() const { return restartWhenComplete_; }
  const std::string& file() const { return file_; }

  // A new task tree for one owner, its shared fields bound to that owner's copy of the variables.
  std::unique_ptr<Task> BuildRoot(const Variables& variables) const;

 private:
  static std::unique_ptr<Task> BuildNode(const DataReader& node, const Variables& variables);

  std::string file_;
  Json root_;
  Variables variables_;
  bool restartWhenComplete_ = true;
};

}  // namespace engine::bt
