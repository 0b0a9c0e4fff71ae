/*
 * Gives the base configuration its do-nothing hooks and sends the three typed WriteVariable
 * overloads through one template, which either installs a new variable object or assigns to the
 * tree's existing one.
 */
#include "src/core/data/BossConfig.h"

#include <memory>

#include "engine/bt/BehaviourTree.h"

namespace core {

void BossConfig::ApplyConfig(engine::bt::BehaviourTree&) const {}

void BossConfig::ReadStats(const engine::DataReader&) {}

namespace {
// T follows the overload called, so an int, a bool and a float each install a shared variable of
// exactly that type.
template <class T>
void WriteBossVariable(engine::bt::BehaviourTree& tree, bool install, std::string_view name, T value) {
  if (install) {
    tree.SetVariable(name, std::make_unique<engine::bt::SharedVariableOf<T>>(value));
  } else {
    tree.SetVariableValue(name, value);
  }
}
}  // namespace

void BossConfig::WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, int value) {
  WriteBossVariable(tree, how == TreeWrite::install, name, value);
}
void BossConfig::WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, bool value) {
  WriteBossVariable(tree, how == TreeWrite::install, name, value);
}
void BossConfig::WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, float value) {
  WriteBossVariable(tree, how == TreeWrite::install, name, value);
}

}  // namespace core
