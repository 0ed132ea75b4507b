// Step 1 of a full interface image on N simulated units at once (N = 1, 2, 4, 8), each taking
// one report per 1 ms frame on the PC's clock and restarting as a real interface does, through
// the same run as "mq418 update-interface --all". Prints the wall time of N units over the time
// of one (goal: at most 1.10 at N = 4 and 1.25 at N = 8 on two cores) and the peak memory each
// added unit costs (goal: at most 2 MB), sampled from the process's resident set.
//
//   bench_station [--units 1,2,4,8]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FullImageFile.h"
#include "ManyUnits.h"
#include "SimBus.h"
#include "SystemClock.h"

namespace {

// The resident set of this process now, in bytes (0 where the system does not say).
long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * 4096;
}

struct Figures {
    double seconds = 0;
    long long peakAddedBytes = 0;  // the run's peak resident set over the one before it
    int exit = -1;
};

Figures runUnits(int units, const std::string& file, bool paced = true) {
    mq::SystemClock clock;
    mq::sim::SimBus simulated(units);
    for (int i = 0; i < units; ++i) {
        mq::sim::SimInstrument& unit = simulated.unit(static_cast<size_t>(i));
        if (paced) {
            unit.setClock(&clock);
            unit.paceMs = 1;
        }
    }
    mq::cli::Bus bus(simulated);
    mq::cli::CliOptions options;
    options.command = mq::cli::Command::UpdateInterface;
    options.file = file;
    options.all = true;
    options.yes = true;
    options.quiet = true;
    std::FILE* sink = std::fopen("/dev/null", "w");
    mq::cli::Output output(false, true, sink != nullptr ? sink : stdout, stderr);

    const long long before = residentBytes();
    std::atomic<bool> running{true};
    std::atomic<long long> peak{before};
    std::thread sampler([&] {
        while (running) {
            peak = std::max(peak.load(), residentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const auto began = std::chrono::steady_clock::now();
    Figures figures;
    figures.exit = mq::cli::runUpdateOfSeveral(options, output, bus);
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    running = false;
    sampler.join();
    figures.peakAddedBytes = peak - before;
    if (sink != nullptr) {
        std::fclose(sink);
    }
    return figures;
}

std::vector<int> unitCounts(int argc, char** argv) {
    std::vector<int> counts = {1, 2, 4, 8};
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--units") {
            counts.clear();
            std::stringstream list(argv[i + 1]);
            std::string item;
            while (std::getline(list, item, ',')) {
                counts.push_back(std::max(1, std::atoi(item.c_str())));
            }
        }
    }
    if (std::find(counts.begin(), counts.end(), 1) == counts.end()) {
        counts.insert(counts.begin(), 1);
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string file = mq::bench::writeFullImageFile("bench-station.hex");
    const std::vector<int> counts = unitCounts(argc, argv);
    std::printf("Step 1 of a full image (4103 reports at 1 ms a frame, 4 s restart) on N units\n");
    std::printf("%5s %10s %12s %10s %18s %s\n", "N", "seconds", "ratio to 1", "peak MB",
                "MB per added unit", "exit");
    // A first, unpaced run leaves the allocator and the libraries as every later run finds them,
    // so the one-unit run's peak is the same kind of figure as the others'.
    runUnits(1, file, false);
    double oneUnit = 0;
    long long oneUnitPeak = 0;
    int worst = 0;
    for (const int units : counts) {
        const Figures figures = runUnits(units, file);
        if (units == 1) {
            oneUnit = figures.seconds;
            oneUnitPeak = figures.peakAddedBytes;
        }
        constexpr double kMb = 1024.0 * 1024.0;
        const double perUnitMb =
            units > 1
                ? static_cast<double>(figures.peakAddedBytes - oneUnitPeak) / (units - 1) / kMb
                : 0.0;
        std::printf("%5d %10.2f %12.3f %10.2f %18.2f %d\n", units, figures.seconds,
                    figures.seconds / oneUnit, static_cast<double>(figures.peakAddedBytes) / kMb,
                    perUnitMb, figures.exit);
        worst = std::max(worst, figures.exit);
    }
    std::printf(
        "(goals: ratio <= 1.10 at 4 units, <= 1.25 at 8; <= 2 MB per added unit. Peak MB: the "
        "resident set's rise during the run, sampled every 20 ms)\n");
    std::filesystem::remove(file);
    return worst;
}
