#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// A non-player character's dialogues (data/core/dialogues/<name>.json).
struct DialogueData {
  struct Dialogue {
    std::vector<std::string> sentencesTks;  // localisation terms of the lines, in order
    std::vector<std::string> optionsTks;    // localisation terms of the answers
    static Dialogue FromData(const engine::DataReader& reader);
  };
  std::string characterIcon;  // sprite name
  std::vector<Dialogue> dialogues;

  static const DialogueData& Load(const char* relativePath);
  static DialogueData FromData(const engine::DataReader& reader);
};

}  // namespace core
