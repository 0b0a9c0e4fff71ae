/*
 * Seeds the default source's generator with one value from std::random_device.
 */
#include "src/eventmodes/miner/generator/RandomSource.h"

#include <random>

namespace eventmodes::miner::generator {

RngRandomSource::RngRandomSource() : rng_(std::random_device{}()) {}

}  // namespace eventmodes::miner::generator
