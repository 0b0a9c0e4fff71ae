#pragma once
#include <string>
#include <string_view>

#include "engine/FieldTable.h"

namespace player {

// A run mutation's asset: its entry in the hero stats window (name and description terms, icon)
// and the mutation component class that carries it out. Kinds add their own fields.
class MutationDescription {
 public:
  virtual ~MutationDescription() = default;

  std::string name;
  std::string mutationName;
  std::string mutationDescription;
  std::string icon;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &MutationDescription::name),
        engine::Opt("mutationName", &MutationDescription::mutationName),
        engine::Opt("mutationDescription", &MutationDescription::mutationDescription),
        engine::Opt("icon", &MutationDescription::icon),
    };
  }
  // The base names no class, so nothing carries it out.
  virtual std::string_view GetMutationScriptName() const { return "GetMutationScriptName must be override"; }
};

}  // namespace player
