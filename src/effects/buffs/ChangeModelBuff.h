#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "src/effects/buffs/BuffBase.h"

namespace player {
class NetworkPlayer;
}

namespace effects {

// A transformation potion: the local hero takes another model and a name made from its own, and
// both come back at the end.
class ChangeModelBuff final : public BuffBase {
 public:
  static constexpr const char* kLizardModel = "lizard_base";

  std::string modelName;
  std::vector<std::string> namePrefixes;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("modelName", &ChangeModelBuff::modelName),
        engine::Opt("namePrefixes", &ChangeModelBuff::namePrefixes),
    };
  }
  // The transformed name of a player's name (UTF-8): the lizard's or the golem's rules by the
  // parity of the name's UTF-16 code units; an odd golem loses its name.
  static std::string NewName(const std::string& name, const std::string& modelName, const std::vector<std::string>& prefixes);

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ChangeModelBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  engine::Ref<player::NetworkPlayer> networkPlayer_;
};

}  // namespace effects
