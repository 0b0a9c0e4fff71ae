/*
 * Copies a JSON object's entries into an ordered map and looks single terms up in it.
 */
#include "engine/loc/LanguageTerms.h"

#include "engine/DataAssets.h"

namespace engine {

LanguageTerms LanguageTerms::FromData(const DataReader& reader) {
  if (!reader.json().is_object()) reader.Fail("expected an object of term to text");
  LanguageTerms terms;
  for (const auto& [term, text] : reader.json().items()) {
    terms.texts_.emplace(term, reader.Required<std::string>(term));
  }
  return terms;
}

const std::string* LanguageTerms::Find(std::string_view term) const {
  // The map's std::less<> comparator takes a string_view directly, so no temporary string is
  // built.
  const auto it = texts_.find(term);
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace engine
