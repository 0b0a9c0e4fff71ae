#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/QuestType.h"

namespace engine {
class DataReader;
}

namespace progression {

// The authored definition of one daily quest type: its slot icon, texts and target. The tokens it
// pays come from the A/B values, not from here.
struct Quest {
  QuestType type = QuestType::empty;
  std::string icon;
  std::string description;  // term; "[N]" takes the world name of a hard-mode quest
  int maxProgess = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("type", &Quest::type, ReadQuestType),
        engine::Req("icon", &Quest::icon),
        engine::Req("description", &Quest::description),
        engine::Req("maxProgess", &Quest::maxProgess),
    };
  }
  // Fails the file on a target below 1.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace progression
