// The time text: elapsed seconds as hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

// " 1: 2: 5" for 3725 seconds, "-1:-1:-1" for -1: each part is written with a
// leading blank when it is 0 or more and with "-" when it is negative.
std::string timeText(std::int16_t elapsed);
