/*
 * Holds the authored boss lists and looks them up by name.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/BossList.h"

namespace core {

// The authored boss lists of data/bosses/BossLists.json, by name.
class BossLists {
 public:
  static const BossLists& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("lists", &BossLists::lists_),
    };
  }

  // nullptr when no list has that name. The pointer leads into lists_, so it lasts only as long as
  // that vector is unchanged.
  const BossList* Find(std::string_view name) const;
  const std::vector<BossList>& all() const { return lists_; }

 private:
  std::vector<BossList> lists_;
};

}  // namespace core
