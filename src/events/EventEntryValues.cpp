/*
 * Reads single values of a configuration entry and reports a bad one through the value's own
 * reader, so that the failure points at that value.
 */
#include "src/events/EventEntryValues.h"

#include <string>

namespace events {

int RequiredInt(const engine::DataReader& entry, std::string_view key) {
  const engine::DataReader value = entry.Child(key);
  if (!value.json().is_number_integer()) value.Fail("expected a JSON integer (no decimal point)");
  return value.As<int>();
}

int IntOr(const engine::DataReader& entry, std::string_view key, int fallback) {
  // The fallback is used only when Has finds no key; a value it finds must still be an integer.
  return entry.Has(key) ? RequiredInt(entry, key) : fallback;
}

engine::DateTime RequiredDate(const engine::DataReader& entry, std::string_view key) {
  const engine::DataReader value = entry.Child(key);
  engine::DateTime day;
  if (!engine::DateTime::TryParseExact(value.As<std::string>(), "dd.MM.yyyy", day)) value.Fail("expected a \"dd.MM.yyyy\" date");
  return day;
}

}  // namespace events
