/*
 * Gives subscribers a language-change signal that carries no fields of its own.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct LanguageChangeEvent final : GlobalEvent<> {};

}  // namespace core
