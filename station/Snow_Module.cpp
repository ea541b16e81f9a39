/*
 * Defines the program-wide snow array, with every field of every flake starting at zero.
 */
#include "Snow_Module.h"

std::array<SnowFlake, SnowFlakeCount> SnowFlakes{};
