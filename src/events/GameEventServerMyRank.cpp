/*
 * Asks for one integer and gives each of the three kinds of failure its own log text.
 */
#include "src/events/GameEventServerMyRank.h"

#include <utility>

namespace events {
namespace {

// The end text closes the tag the code text opens: code 5 gives "Wrong Code: 5</color>" at the
// end.
constexpr GameEventServerTexts kMyRankTexts{"getMyRatingPosition",
                                            "<color=#E72424FF>GET MY RANK ERROR: Code: ",
                                            ErrorReplyShape::M,
                                            "<color=#E72424FF>GET MY RANK ERROR: Wrong Code: ",
                                            CodeErrorLog::Error,
                                            "</color>",
                                            "<color=#E72424FF>GET MY RANK ERROR: data == null"};

}  // namespace

void GameEventServerMyRank::Get() { SendInt(kMyRankTexts, std::move(onSuccess_)); }

}  // namespace events
