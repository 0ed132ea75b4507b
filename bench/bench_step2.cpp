// Host time of a whole Step 2 against the simulated instrument: a 1 MiB S-record file in
// 32-byte data records, the clock virtualised so the waits cost nothing, with the real
// progress window (offscreen). The figure is the time per record.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchProgram.h"
#include "ControlNames.h"
#include "mainwindow/MainWindow.h"
#include "update/AnalyserUpdate.h"
#include "updatewindows/UpdateProgressDialog.h"

using namespace mq::names;

namespace {

using mq::bench::AnsweringYes;
using mq::bench::Program;
using mq::bench::VirtualClock;

// 1 MiB in 32-byte records gives 32768 data records.
constexpr int kDataBytes = 1 << 20;
constexpr int kRecordData = 32;

std::string writeFirmware() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "bench-step2.mq418").string();
    std::ofstream out(path, std::ios::binary);
    out << "S00600004844521B\r\n";
    char pair[3];
    for (int address = 0; address < kDataBytes; address += kRecordData) {
        // The count covers the three address bytes, the 32 data bytes and the checksum: 3 + 32 + 1
        // = 36 (0x24).
        const unsigned count = 3 + kRecordData + 1;
        unsigned sum = count;
        std::string line = "S2";
        std::snprintf(pair, sizeof pair, "%02X", count);
        line += pair;
        for (int i = 0; i < 3 + kRecordData; ++i) {
            // The first three bytes are the address, high byte first: 0x012340 gives 01 23 40.
            // Then come the data bytes, (address + i) & 0xFF for i from 3 to 34, so the record at
            // 0x20 starts with 0x23.
            const unsigned byte = i < 3 ? (address >> (16 - 8 * i)) & 0xFF : (address + i) & 0xFF;
            std::snprintf(pair, sizeof pair, "%02X", byte);
            line += pair;
            sum += byte;
        }
        // The checksum is the ones' complement of the low byte of the sum of count, address and
        // data.
        std::snprintf(pair, sizeof pair, "%02X", ~sum & 0xFF);
        out << line << pair << "\r\n";
    }
    out << "S804000000FB\r\n";
    return path;
}

void BM_Step2OneMiB(benchmark::State& state) {
    const std::string path = writeFirmware();
    // 32768 data records plus the S0 header and the S8 end record: 32770, which must equal the
    // accepted count below.
    const int64_t records = kDataBytes / kRecordData + 2;
    VirtualClock clock;
    Program program(clock);
    // The file comes from the user's choice; everything else is the program's own window.
    struct ChoosingFile : AnsweringYes {
        // Only chooseFile differs from AnsweringYes: it hands the update the path written above.
        ChoosingFile(mq::QtUpdateUser& real, std::string file)
            : AnsweringYes(real), file_(std::move(file)) {}
        std::string chooseFile() override { return file_; }
        std::string file_;
    } user(mq::mainWindow()->updateUser(), path);
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before each run, with timing paused, so the accepted count checked afterwards
        // belongs to this run alone.
        program.instrument.clearLog();
        program.instrument.analyser.accepted.clear();
        state.ResumeTiming();
        const mq::UpdateOutcome outcome = mq::runAnalyserUpdate(program.context, user, user);
        state.PauseTiming();
        // A run counts only if it succeeded, the analyser accepted every record and the progress
        // window ended on "Updated successfully".
        if (outcome.cause != mq::UpdateCause::Succeeded ||
            static_cast<int64_t>(program.instrument.analyser.accepted.size()) != records ||
            mq::control<QLabel>(mq::progressDialog(), progressControls::kStatus)->text() !=
                "Updated successfully") {
            state.SkipWithError("the run did not send every record");
        }
        state.ResumeTiming();
    }
    // The records of all iterations as an inverted rate give the seconds per record.
    state.counters["time_per_record"] = benchmark::Counter(
        static_cast<double>(records) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    std::filesystem::remove(path);
}
BENCHMARK(BM_Step2OneMiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
