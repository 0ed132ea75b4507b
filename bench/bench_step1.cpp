// A whole Step 1 of a full interface image (data from 0x1000 to 0x1FFFF) against the simulated
// instrument, reporting to the real progress window (offscreen). Two figures: the host
// time per report with the clock virtualised, and the wall time of a run whose instrument takes
// one report per 1 ms frame on the PC's clock, as a ratio to reports x 1 ms + the 4 s restart wait.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchProgram.h"
#include "ControlNames.h"
#include "FullImageFile.h"
#include "SimInstrument.h"
#include "SimTransport.h"
#include "SystemClock.h"
#include "WindowAccess.h"
#include "formats/IntelHex.h"
#include "formats/TextFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtMessageSink.h"
#include "program/AppContext.h"
#include "protocol/DeviceLink.h"
#include "update/InterfaceUpdate.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq::names;

namespace {

using mq::bench::AnsweringYes;
using mq::bench::Program;
using mq::bench::VirtualClock;

using mq::bench::kImageStart;
constexpr double kRestartWaitMs = 4000;

mq::HexImage imageOf(const std::string& path) {
    mq::TextFile file;
    if (file.open(path)) {
        const mq::HexParseResult parsed = mq::parseIntelHex(file.text());
        if (const mq::HexImage* image = parsed.image()) {
            return *image;
        }
    }
    return {};
}

// One whole Step 1 started as from the command line; the bus is given time to show the
// interface again after the restart the previous run ended with.
void prepare(Program& program, mq::Clock& clock) {
    while (!program.instrument.present()) {
        clock.sleepMs(100);
    }
    program.instrument.clearLog();
}

// The run sent every report and the interface holds the file's image.
bool check(Program& program, const mq::HexImage& image, int completedBefore) {
    const auto& flash = program.instrument.loader.flash;
    return mq::control<QLabel>(mq::progressDialog(), progressControls::kStatus)->text() ==
               "Updated successfully" &&
           program.instrument.loader.completed == completedBefore + 1 &&
           std::equal(flash.begin() + kImageStart, flash.end(), image.bytes.begin() + kImageStart);
}

// One whole run timed alone: the set-up before it and the check after it are not counted.
// Returns the reports the run sent and adds the run's own wall time to `elapsedMs`.
size_t timedRun(benchmark::State& state, Program& program, mq::Clock& clock,
                const std::string& path, const mq::HexImage& image, AnsweringYes& user,
                double& elapsedMs) {
    state.PauseTiming();
    prepare(program, clock);
    const int completed = program.instrument.loader.completed;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    mq::runInterfaceUpdate(program.context, user, user, {mq::UpdateKind::Interface, path, {}});
    elapsedMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    const size_t reports = program.instrument.written().size();
    if (!check(program, image, completed)) {
        state.SkipWithError("the run did not flash the whole image");
    }
    state.ResumeTiming();
    return reports;
}

void BM_Step1FullImage(benchmark::State& state) {
    const std::string path = mq::bench::writeFullImageFile("bench-step1.hex");
    const mq::HexImage image = imageOf(path);
    VirtualClock clock;
    Program program(clock);
    AnsweringYes user(mq::mainWindow()->updateUser());
    size_t reports = 0;
    double elapsedMs = 0;
    for (auto _ : state) {
        reports = timedRun(state, program, clock, path, image, user, elapsedMs);
    }
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["time_per_report"] = benchmark::Counter(
        static_cast<double>(reports) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    std::filesystem::remove(path);
}
BENCHMARK(BM_Step1FullImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PC's clock: the 4 s wait really elapses and the instrument takes one report per 1 ms.
void BM_Step1FullImagePaced1ms(benchmark::State& state) {
    const std::string path = mq::bench::writeFullImageFile("bench-step1.hex");
    const mq::HexImage image = imageOf(path);
    mq::SystemClock clock;
    Program program(clock);
    program.instrument.paceMs = 1;
    AnsweringYes user(mq::mainWindow()->updateUser());
    size_t reports = 0;
    double measuredMs = 0;
    for (auto _ : state) {
        reports = timedRun(state, program, clock, path, image, user, measuredMs);
    }
    const double expectedMs = static_cast<double>(reports) * 1.0 + kRestartWaitMs;
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["expected_ms"] = expectedMs;
    state.counters["measured_ms"] = measuredMs / state.iterations();
    state.counters["ratio_to_expected"] = measuredMs / (expectedMs * state.iterations());
    std::filesystem::remove(path);
}
BENCHMARK(BM_Step1FullImagePaced1ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
