#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"

namespace engine {

class ParameterProvider;
class LanguageTerms;

// The current context's localisation: the known languages, the current one, the terms of each
// (data/loc/<Language>.json, loaded on first use) and the registered parameter providers.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "English";

  Localization();
  ~Localization();
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // The current context's instance.
  static Localization& Get();

  // The term's text in the current language, else in English, else the term itself, with its
  // "{[NAME]}" placeholders replaced by the registered providers' values.
  static std::string Translate(std::string_view term);
  // The same without replacing placeholders.
  static std::string TranslateRaw(std::string_view term);
  // Replaces each "{[NAME]}" with the first provider's value for NAME; unknown names stay as written
  // and are logged once per name.
  static std::string ApplyParameters(std::string_view text);
  // Replaces every placeholder (such as "[N]") in a translated text; the inserted text is not searched again.
  static void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view with);

  static const std::string& CurrentLanguage();
  // Accepts a known language's name in any letter case; an unknown one is logged and ignored.
  // A change emits LanguageChanged and re-localises every text.
  static void SetCurrentLanguage(std::string_view language);
  static bool HasLanguage(std::string_view language);
  static const std::vector<std::string>& Languages();
  // Every known language's texts run together: the characters the window's font must draw.
  static std::string AllTexts();

  // Emitted after the current language changed.
  static Signal<>& LanguageChanged();
  // Emitted when every localised text must translate itself again.
  static Signal<>& Relocalize();
  static void LocalizeAll();

  // Registering triggers a re-localise; a provider registers once however often it is added.
  static void AddParameterProvider(ParameterProvider& provider);
  static void RemoveParameterProvider(ParameterProvider& provider);

 private:
  const LanguageTerms* Terms(const std::string& language);
  const std::string* Find(const std::string& language, std::string_view term);
  std::string ApplyParametersImpl(std::string_view text) const;

  std::vector<std::string> languages_;
  std::string current_;
  std::map<std::string, const LanguageTerms*, std::less<>> loaded_;
  std::vector<ParameterProvider*> providers_;
  mutable std::set<std::string, std::less<>> unresolved_;
  Signal<> languageChanged_;
  Signal<> relocalize_;
};

}  // namespace engine
