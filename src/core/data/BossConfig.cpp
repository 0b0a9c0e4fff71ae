#include "src/core/data/BossConfig.h"

#include <memory>

#include "engine/bt/BehaviourTree.h"

namespace core {

void BossConfig::ApplyConfig(engine::bt::BehaviourTree&) const {}

void BossConfig::ReadStats(const engine::DataReader&) {}

namespace {
template <class T>
void InstallBossVariable(engine::bt::BehaviourTree& tree, std::string_view name, T value) {
  tree.SetVariable(name, std::make_unique<engine::bt::SharedVariableOf<T>>(value));
}
}  // namespace

void BossConfig::InstallInt(engine::bt::BehaviourTree& tree, std::string_view name, int value) {
  InstallBossVariable(tree, name, value);
}
void BossConfig::InstallBool(engine::bt::BehaviourTree& tree, std::string_view name, bool value) {
  InstallBossVariable(tree, name, value);
}
void BossConfig::InstallFloat(engine::bt::BehaviourTree& tree, std::string_view name, float value) {
  InstallBossVariable(tree, name, value);
}
void BossConfig::AssignInt(engine::bt::BehaviourTree& tree, std::string_view name, int value) {
  tree.SetVariableValue(name, value);
}
void BossConfig::AssignBool(engine::bt::BehaviourTree& tree, std::string_view name, bool value) {
  tree.SetVariableValue(name, value);
}
void BossConfig::AssignFloat(engine::bt::BehaviourTree& tree, std::string_view name, float value) {
  tree.SetVariableValue(name, value);
}

}  // namespace core
