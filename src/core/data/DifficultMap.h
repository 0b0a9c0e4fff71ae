#pragma once
#include <utility>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/DifficultData.h"

namespace core {

// The room difficulties of data/mobs/DifficultMap.json, one row per slot of the hub's selection.
class DifficultMap {
 public:
  // The authored table; an empty one, with a logged error, when its file can't be read.
  static const DifficultMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("difficultDatas", &DifficultMap::difficultDatas_),
    };
  }

  DifficultMap() = default;
  explicit DifficultMap(std::vector<DifficultData> rows) : difficultDatas_(std::move(rows)) {}

  const std::vector<DifficultData>& difficultDatas() const { return difficultDatas_; }
  // None outside the table.
  const DifficultData* Item(int index) const;

 private:
  std::vector<DifficultData> difficultDatas_;
};

}  // namespace core
