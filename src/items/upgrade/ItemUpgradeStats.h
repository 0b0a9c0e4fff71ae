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

// The upgrade panel's stats: each row shows the value now and, when levels would be gained, the
// value after them. Rows are authored once (the children of "rows") and reused on every preview.
class ItemUpgradeStats final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void ClearRows();
  void UpdateStats(const ItemData& itemData, int level, int addedLevels);
  void SetRow(int index, const std::string& name, const std::string& value, const std::string& after);
  int rowNumber() const { return rowNumber_; }

 private:
  void CollectRows();
  struct Row {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> statValue;
    engine::Ref<engine::Text> statValueAfterUpgrade;
    engine::Ref<engine::GameObject> greenArrow;
    engine::Ref<engine::GameObject> blueArrow;
  };

  engine::Ref<engine::GameObject> rowsRoot_;
  std::vector<Row> rows_;
  int rowNumber_ = 0;
};

}  // namespace items
