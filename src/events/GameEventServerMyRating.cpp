/*
 * Asks for one integer; a reply without it logs a fixed line in place of SendInt's general one.
 */
#include "src/events/GameEventServerMyRating.h"

#include <utility>

namespace events {
namespace {

// The log level and the empty end text equal the defaults and stand here because missingData, the
// last field, is set by position.
constexpr GameEventServerTexts kMyRatingTexts{"getMyRating",
                                              "<color=#E72424FF>GET MY RATING ERROR: Code: ",
                                              ErrorReplyShape::M,
                                              "Something went wrong in get my rating, code: ",
                                              CodeErrorLog::Error,
                                              "",
                                              "Something went wrong in get my rating, data == null"};

}  // namespace

void GameEventServerMyRating::Get() { SendInt(kMyRatingTexts, std::move(onSuccess_)); }

}  // namespace events
