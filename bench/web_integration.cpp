// The layered integration without the core (the mantle and crust only, as the
// liquid-core option sums it) in the software extended type, timed by itself:
// built natively (bench/) and for WebAssembly (web/), so bench/web.sh can hold
// the two side by side. Prints the median of the runs in milliseconds.
//   web_integration [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bare_integration.h"
#include "runtime/soft_extended.h"

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    earth::Rings rings{};
    std::vector<double> times;
    double sum = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        sum += earth::bench::bareIntegration<earth::SoftExtended>(earth::kFirstMantleRing, rings);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("%.3f\n", times[std::size_t(runs / 2)]);
    return sum == 0;  // keeps the sums from being optimised away
}
