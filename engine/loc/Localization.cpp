/*
 * Looks terms up in the current language with English as fallback, fills their placeholders from
 * registered providers and signals when texts must be translated again. The static methods work on
 * the current context's instance, which loads the language list when constructed and each
 * language's terms on first lookup. Translate is TranslateRaw followed by ApplyParametersImpl, so
 * placeholders are resolved after the language is chosen.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/loc/LanguageTerms.h"
#include "engine/loc/ParameterProvider.h"

namespace engine {
namespace {

constexpr std::string_view kLanguagesFile = "loc/languages.json";
constexpr std::string_view kOpen = "{[";
constexpr std::string_view kClose = "]}";

// std::tolower is undefined for negative char values, hence the unsigned char parameters. Bytes
// are compared one by one, so strings of different length never match.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string> LoadLanguages() {
  std::vector<std::string> languages;
  try {
    const Json json = DataAssets::LoadJson(kLanguagesFile);
    languages = DataReader(json, std::string(kLanguagesFile)).AsList<std::string>();
  } catch (const DataError& error) {
    Log::Error(error.what());
  }
  // Also covers a failed load, which leaves the list empty: English is then the one language. The
  // list is therefore never empty, and the starting language is in it.
  if (std::ranges::find(languages, Localization::kFallbackLanguage) == languages.end()) {
    languages.insert(languages.begin(), std::string(Localization::kFallbackLanguage));
  }
  return languages;
}

}  // namespace

Localization::Localization() : languages_(LoadLanguages()), current_(kFallbackLanguage) {}

Localization::~Localization() = default;

Localization& Localization::Get() { return ClientStatic<Localization>(); }

std::string Localization::Translate(std::string_view term) {
  return Get().ApplyParametersImpl(TranslateRaw(term));
}

std::string Localization::TranslateRaw(std::string_view term) {
  Localization& self = Get();
  // Only a missing entry falls through to English; an empty text counts as found.
  if (const std::string* text = self.Find(self.current_, term)) return *text;
  if (const std::string* text = self.Find(std::string(kFallbackLanguage), term)) return *text;
  return std::string(term);
}

std::string Localization::ApplyParameters(std::string_view text) { return Get().ApplyParametersImpl(text); }

void Localization::ReplaceAll(std::string& text, std::string_view placeholder, std::string_view with) {
  // An empty placeholder would match at every position, and with an empty replacement the loop
  // would not advance.
  if (placeholder.empty()) return;
  // The search resumes behind the inserted text, so replacing "[N]" with "[N]" ends instead of
  // looping.
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + with.size())) {
    text.replace(at, placeholder.size(), with);
  }
}

const std::string& Localization::CurrentLanguage() { return Get().current_; }

void Localization::SetCurrentLanguage(std::string_view language) {
  Localization& self = Get();
  const auto it = std::ranges::find_if(self.languages_, [&](const std::string& l) { return SameLetters(l, language); });
  if (it == self.languages_.end()) {
    Log::Warning("Localization: unknown language \"" + std::string(language) + "\"");
    return;
  }
  if (*it == self.current_) return;
  // Takes the list's spelling, so "ENGLISH" is stored as "English" and Terms builds its file name
  // from that. It is set before the signals so that their handlers already read the new language.
  self.current_ = *it;
  self.languageChanged_.Emit();
  LocalizeAll();
}

bool Localization::HasLanguage(std::string_view language) {
  return std::ranges::any_of(Get().languages_, [&](const std::string& l) { return SameLetters(l, language); });
}

const std::vector<std::string>& Localization::Languages() { return Get().languages_; }

std::string Localization::AllTexts() {
  Localization& self = Get();
  std::string all;
  for (const std::string& language : self.languages_) {
    const LanguageTerms* terms = self.Terms(language);
    if (!terms) continue;
    for (const auto& [term, text] : terms->texts()) all += text;
  }
  return all;
}

Signal<>& Localization::LanguageChanged() { return Get().languageChanged_; }

Signal<>& Localization::Relocalize() { return Get().relocalize_; }

void Localization::LocalizeAll() { Get().relocalize_.Emit(); }

void Localization::AddParameterProvider(ParameterProvider& provider) {
  Localization& self = Get();
  // Providers are held as raw pointers and compared by address, so one must be removed before it
  // is destroyed.
  if (std::ranges::find(self.providers_, &provider) == self.providers_.end()) self.providers_.push_back(&provider);
  LocalizeAll();
}

// Does not re-localise: texts already filled keep this provider's values until the next
// Relocalize.
void Localization::RemoveParameterProvider(ParameterProvider& provider) {
  std::erase(Get().providers_, &provider);
}

const LanguageTerms* Localization::Terms(const std::string& language) {
  // A null entry is a remembered failure and is returned as such, without another load.
  if (const auto it = loaded_.find(language); it != loaded_.end()) return it->second;
  const LanguageTerms* terms = nullptr;
  try {
    terms = &DataAssets::Load<LanguageTerms>("loc/" + language + ".json");
  } catch (const DataError& error) {
    // Kept as absent so the error is logged once per context, not on every lookup.
    Log::Error(error.what());
  }
  loaded_.emplace(language, terms);
  return terms;
}

const std::string* Localization::Find(const std::string& language, std::string_view term) {
  const LanguageTerms* terms = Terms(language);
  return terms ? terms->Find(term) : nullptr;
}

// In "Hi {[X]}!" open is 3 and close is 6, so the name is the one character at 5 and the scan goes
// on at 8. Inserted values go straight to out and are not searched for further placeholders.
std::string Localization::ApplyParametersImpl(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find(kOpen, pos);
    const std::size_t close = open == std::string_view::npos ? open : text.find(kClose, open + kOpen.size());
    // An opening mark without a closing one ends the scan, and the rest is copied unchanged below.
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    const std::string_view name = text.substr(open + kOpen.size(), close - open - kOpen.size());
    std::optional<std::string> value;
    // A provider may unregister itself while answering; walk a copy.
    for (ParameterProvider* provider : std::vector<ParameterProvider*>(providers_)) {
      value = provider->GetParameterValue(name);
      if (value) break;
    }
    // emplace reports true only for a name not yet in the set, which limits the warning to once
    // per name.
    if (!value && unresolved_.emplace(name).second) {
      Log::Warning("Localization: no value for the text parameter " + std::string(name));
    }
    out.append(value ? *value : text.substr(open, close + kClose.size() - open));
    pos = close + kClose.size();
  }
  out.append(text.substr(std::min(pos, text.size())));
  return out;
}

}  // namespace engine
