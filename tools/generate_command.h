// problemtool generate: regenerates the loader sources of chosen blocks.
#pragma once

namespace tools {

// `problemtool generate [--seed N] [--threads N] [--blocks a,b,...|all] [--out DIR]`.
int runGenerate(int argc, char** argv);

}  // namespace tools
