/*
 * Compares the running version with the server's minimum whenever the configuration has loaded. A
 * version that is high enough is remembered and announced with OnGameVersionCheckedEvent; an older
 * one shows the panel and announces nothing. The outcome is kept outside the component, so after
 * one pass later loads are announced without comparing again.
 */
#include "src/backend/config/CheckVersionPanel.h"

#include <charconv>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/services/StorePage.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

namespace {
// Both flags start false and are only ever raised, so an outcome holds for as long as this state
// lives.
struct VersionCheckState {
  bool isDifferentVersions = false;
  bool isVersionOk = false;
};
VersionCheckState& VersionState() { return engine::ClientStatic<VersionCheckState>(); }
}  // namespace

void CheckVersionPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CheckVersionPanel::canvasGroup_);
  t.Widget("Frame/downloadButton", &CheckVersionPanel::downloadButton_);
  t.Click("Frame/downloadButton", &CheckVersionPanel::OnDownload);
}

bool CheckVersionPanel::IsDifferentVersions() { return VersionState().isDifferentVersions; }

std::optional<std::array<long long, 3>> CheckVersionPanel::ParseVersion(std::string_view text) {
  std::array<long long, 3> parts{};
  std::size_t index = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
    // Stops a fourth part before it is written past the array, and refuses empty parts, as in
    // "1..2" or "1.2.".
    if (index >= parts.size() || part.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[index]);
    // from_chars stops at the first character that is not part of a number, so the end check is
    // what refuses "3b"; a value too large for long long comes back as an error.
    if (error != std::errc() || end != part.data() + part.size() || parts[index] < 0) return std::nullopt;
    ++index;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Too few parts: "1.2" ends the loop with index at 2.
  if (index != parts.size()) return std::nullopt;
  return parts;
}

void CheckVersionPanel::SetUrls(std::string url, std::string urlIos) {
  url_ = std::move(url);
  urlIos_ = std::move(urlIos);
}

void CheckVersionPanel::Awake() {
  SetShown(false);
  subs_.Add<OnGameConfigLoadedEvent>(this, &CheckVersionPanel::OnGameConfigLoaded);
}

void CheckVersionPanel::OnGameConfigLoaded() {
  VersionCheckState& state = VersionState();
  auto& checked = core::GlobalEventManager::Get().GetEvent<OnGameVersionCheckedEvent>();
  if (state.isVersionOk) {
    checked.Publish();
    return;
  }
  engine::Log::Info("Check version");
  const std::string minimum = GameConfigManager::GetMinGameVersion().value_or("");
  if (minimum.empty()) return;
  const std::string current = GameVersion::Get();
  const auto minimumParts = ParseVersion(minimum);
  const auto currentParts = ParseVersion(current);
  if (!minimumParts || !currentParts) {
    engine::Log::Error("Wrong version: " + minimum);
    return;
  }
  // Part by part, so a part of 100 or more cannot spill into the next one.
  if (*currentParts < *minimumParts) {
    // Arrays compare from the first part on: 1.9.0 against a minimum of 1.10.0 lands here because
    // 9 is less than 10, although as text "1.9.0" would sort higher.
    state.isDifferentVersions = true;
    SetShown(true);
  } else {
    state.isVersionOk = true;
    checked.Publish();
  }
  engine::Log::Info("Min version bundle: " + minimum);
  engine::Log::Info("Current version: " + current);
}

void CheckVersionPanel::SetShown(bool shown) {
  // The three change together, so that a hidden panel takes no input and does not cover what lies
  // behind it.
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

void CheckVersionPanel::OnDownload() { StorePage::Open(url_); }

}  // namespace backend
