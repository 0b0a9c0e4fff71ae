#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// A non-player character's dialogues (data/core/dialogues/<name>.json).
struct DialogueData {
  struct Dialogue {
    std::vector<std::string> sentencesTks;  // localisation terms of the lines, in order
    std::vector<std::string> optionsTks;    // localisation terms of the answers
    static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("sentencesTks", &Dialogue::sentencesTks),
        engine::Req("optionsTks", &Dialogue::optionsTks),
    };
  }
  };
  std::string characterIcon;  // sprite name
  std::vector<Dialogue> dialogues;

  static const DialogueData& Load(const char* relativePath);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("characterIcon", &DialogueData::characterIcon),
        engine::Req("dialogues", &DialogueData::dialogues),
    };
  }
};

}  // namespace core
