#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/bt/Shared.h"
#include "engine/bt/Variables.h"

namespace engine::bt {

// Reads one task node of a tree file into the task's fields. Every field is optional and keeps the
// task's default when absent. A shared field is either a value or {"shared": "variableName"}, which
// binds it to the tree's variable of that name and kind. Errors name the file and the node's path.
class TaskReader {
 public:
  TaskReader(const DataReader& node, const Variables& variables);

  template <class T>
  void Field(std::string_view name, Shared<T>& field) {
    Mark(name);
    if (!node_.Has(name)) return;
    const DataReader value = node_.Child(name);
    if (IsBinding(value)) {
      field.Bind(BindSlot(value, KindOf<T>::value));
    } else {
      SharedVariableOf<T> literal;
      literal.ReadValue(value);
      field = Shared<T>(std::move(literal.value));
    }
  }
  // A plain field: bool, an integer, float, double, string, Vector2, Vector3, a list of these, or
  // a type with static T FromData(const DataReader&).
  template <class T>
  void Field(std::string_view name, T& field) {
    Mark(name);
    field = node_.Optional<T>(name, std::move(field));
  }
  // A list of records, each read by R's void Load(TaskReader&) (records may hold shared fields).
  template <class R>
  void Records(std::string_view name, std::vector<R>& out) {
    Mark(name);
    if (!node_.Has(name)) return;
    const DataReader list = node_.Child(name);
    out.clear();
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
      TaskReader item(list.At(i), *variables_);
      R record;
      record.Load(item);
      item.CheckAllRead({});
      out.push_back(std::move(record));
    }
  }

  // A string field naming one of the tree's variables (of any kind): nullptr when absent; fails for
  // a name the tree does not declare.
  const Variables::Slot* VariableName(std::string_view field);
  // A value of the given kind: nullptr when absent.
  std::unique_ptr<SharedVariable> ValueOfKind(std::string_view field, VariableKind kind);

  [[noreturn]] void Fail(std::string_view field, std::string_view reason) const { node_.Fail(field, reason); }
  const DataReader& node() const { return node_; }
  // Fails on a member of the node that no Field call named, other than the allowed ones.
  void CheckAllRead(std::initializer_list<std::string_view> allowed) const;

 private:
  static bool IsBinding(const DataReader& value);
  const Variables::Slot& BindSlot(const DataReader& value, VariableKind kind) const;
  void Mark(std::string_view name) { read_.emplace_back(name); }

  DataReader node_;
  const Variables* variables_;
  std::vector<std::string> read_;
};

}  // namespace engine::bt
