#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace items {

struct ItemData;

// The further stats of an owned item in its information window, on authored rows (the children
// of "rows", each with the texts statName and statValue). Stats the item lacks, and its main stat
// (shown apart), take no row; rows past the authored ones are dropped.
class ItemInfoStats final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void ClearRows();
  // Fills the rows for the item at its level and returns how many authored rows stay empty.
  void UpdateStats(const ItemData& itemData, int level);
  void SetRow(int index, const std::string& name, const std::string& value);
  int GetNotUsedRowsNumber() const;
  int GetMaxStatsCount() const { return static_cast<int>(rows_.size()); }
  int rowNumber() const { return rowNumber_; }

 private:
  void CollectRows();
  struct Row {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> statValue;
  };
  void Add(const std::string& name, const std::string& value) { SetRow(rowNumber_++, name, value); }

  engine::Ref<engine::GameObject> title_;
  engine::Ref<engine::GameObject> rowsRoot_;
  std::vector<Row> rows_;
  int rowNumber_ = 0;
};

}  // namespace items
