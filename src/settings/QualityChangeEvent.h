/*
 * Gives subscribers a quality-change signal that carries no fields of its own.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct QualityChangeEvent final : GlobalEvent<> {};

}  // namespace core
