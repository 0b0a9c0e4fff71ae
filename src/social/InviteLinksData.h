#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace social {

// Where the invite links' pages live (data/social/InviteLinks.json); each page forwards its
// visitor to the application with the same "data" query.
struct InviteLinksData {
  std::string webAddress;

  static const InviteLinksData& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("webAddress", &InviteLinksData::webAddress)}; }
};

}  // namespace social
