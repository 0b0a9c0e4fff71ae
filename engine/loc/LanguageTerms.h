#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

class DataReader;

// One language's terms: a JSON object of term to text.
class LanguageTerms {
 public:
  static LanguageTerms FromData(const DataReader& reader);
  // Null when the language has no text for the term.
  const std::string* Find(std::string_view term) const;
  const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
