#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace ui {

// Where the settings window sends the player for help and the legal pages
// (data/settings/SupportLinks.json).
struct SupportLinks {
  std::string supportMail;
  std::string privacyPolicyPage;
  std::string termsOfServicePage;

  static const SupportLinks& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("supportMail", &SupportLinks::supportMail),
                              engine::Req("privacyPolicyPage", &SupportLinks::privacyPolicyPage),
                              engine::Req("termsOfServicePage", &SupportLinks::termsOfServicePage)};
  }
};

}  // namespace ui
