#pragma once
#include <string>
#include <string_view>

namespace engine {
class DataReader;
}
namespace engine::bt {
class BehaviourTree;
}

namespace core {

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
  // Install a new variable object under the name, replacing the tree's.
  static void InstallInt(engine::bt::BehaviourTree& tree, std::string_view name, int value);
  static void InstallBool(engine::bt::BehaviourTree& tree, std::string_view name, bool value);
  static void InstallFloat(engine::bt::BehaviourTree& tree, std::string_view name, float value);
  // Assign the value to the tree's variable of that name.
  static void AssignInt(engine::bt::BehaviourTree& tree, std::string_view name, int value);
  static void AssignBool(engine::bt::BehaviourTree& tree, std::string_view name, bool value);
  static void AssignFloat(engine::bt::BehaviourTree& tree, std::string_view name, float value);
};

}  // namespace core
