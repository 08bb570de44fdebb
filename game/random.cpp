// The game's own pseudo-random source.
#include "game/random.h"

float DefaultRandom::next() { return static_cast<float>(splitmix64(state_) >> 40) * (1.0f / 16777216.0f); }
