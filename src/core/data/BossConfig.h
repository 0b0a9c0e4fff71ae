#pragma once
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class DataReader;
}
namespace engine::bt {
class BehaviourTree;
}

namespace core {

// A stats table field that is also the boss tree's variable of the same name.
template <class Field>
struct TreeVariable : Field {};
template <class Field>
constexpr TreeVariable<Field> TreeVar(Field field) {
  return {field};
}
template <class Field>
inline constexpr bool kIsTreeVariable = false;
template <class Field>
inline constexpr bool kIsTreeVariable<TreeVariable<Field>> = true;

// A boss's health, damage values and attack switches; ApplyConfig writes them into the boss's
// behaviour-tree variables. Derived configurations keep their own stats record.
class BossConfig {
 public:
  virtual ~BossConfig() = default;

  std::string name;  // the boss's name, by which its health component finds it
  int health = 0;
  int damage = 0;

  virtual int GetHealth() const { return health; }
  virtual int GetBasseDamage() const { return damage; }
  virtual int GetMeeleDamage() const { return damage; }
  virtual int GetProjectileDamage() const { return damage; }
  virtual int GetRicochetProjectileDamage() const { return 0; }
  virtual int GetRayDamage() const { return 0; }
  virtual int GetRayTickDamage() const { return 0; }
  virtual int GetMobHealth() const { return 0; }
  virtual int GetMobDamage() const { return 0; }
  virtual int GetHomingProjectileDamage() const { return 0; }
  virtual int GetScatterProjectileDamage() const { return 0; }
  virtual void ApplyConfig(engine::bt::BehaviourTree& tree) const;

  // Reads the derived configuration's stats record; the base has none.
  virtual void ReadStats(const engine::DataReader& reader);

 protected:
  // install: a new variable object under the name, replacing the tree's; assign: the value into the
  // tree's variable of that name.
  enum class TreeWrite { install, assign };

  // Writes each TreeVar field of the stats table.
  template <class Stats>
  static void WriteTreeVariables(engine::bt::BehaviourTree& tree, TreeWrite how, const Stats& stats) {
    Stats::Fields().ForEach([&](const auto& field) {
      if constexpr (kIsTreeVariable<std::remove_cvref_t<decltype(field)>>) {
        WriteVariable(tree, how, field.name, stats.*field.member);
      }
    });
  }
  static void WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, int value);
  static void WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, bool value);
  static void WriteVariable(engine::bt::BehaviourTree& tree, TreeWrite how, std::string_view name, float value);
};

}  // namespace core
