#pragma once
#include <string>
#include <string_view>

#include "engine/FieldTable.h"

namespace items {

// A usable in-run item's asset: the component class that carries the item out on the hero while
// the item sits in the inventory, and that component's number. Kinds add their own fields.
class ItemDescription {
 public:
  virtual ~ItemDescription() = default;

  std::string name;
  int value = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &ItemDescription::name),
        engine::Opt("value", &ItemDescription::value),
    };
  }
  // The base names no class, so nothing usable is made of it.
  virtual std::string_view GetItemScriptName() const { return "GetSkillScriptName must be override"; }
};

}  // namespace items
