// Host time of a whole Step 2 against the simulated instrument: a 1 MiB S-record file in
// 32-byte data records, the clock virtualised so the waits cost nothing, the progress bar and
// the message pump called as in the program. The figure is the time per record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppContext.h"
#include "device/DeviceLink.h"
#include "sim/SimInstrument.h"
#include "sim/SimTransport.h"
#include "update/AnalyserUpdate.h"
#include "update/UpdateUser.h"

namespace {

constexpr int kDataBytes = 1 << 20;
constexpr int kRecordData = 32;

class VirtualClock : public mq::Clock {
  public:
    void SleepMs(int ms) override { now_ += ms; }
    mq::LocalDateTime Now() override { return {2024, 3, 5, 14, 7, 9, 0}; }
    int64_t MonotonicMs() override { return now_; }

  private:
    int64_t now_ = 0;
};

class CountingPump : public mq::EventPump {
  public:
    void Pump() override { ++count; }
    int count = 0;
};

class NullSink : public mq::MessageSink {
  public:
    void Show(mq::MessageIcon, const std::string&, const std::string&) override {}
};

// Answers Yes and keeps the bar's arithmetic, as the progress window does.
class BenchUser : public mq::UpdateUser {
  public:
    explicit BenchUser(std::string file) : file_(std::move(file)) {}
    void SetDialogFolder(const std::string&) override {}
    std::string ChooseFile() override { return file_; }
    std::string DialogFileName() const override { return file_; }
    int Confirm() override { return 1; }
    void SetStatus(const std::string& text) override { status = text; }
    void SetDoNotDisconnect(const std::string&) override {}
    void SetOkEnabled(bool) override {}
    void SetBarVisible(bool) override {}
    void SetBarRange(int minimum, int maximum) override {
        min_ = minimum;
        max_ = maximum;
    }
    void SetBarMaximum(int maximum) override { max_ = maximum; }
    void SetBarPosition(int position) override { position_ = std::clamp(position, min_, max_); }
    void StepBar(int step) override { position_ = std::min(position_ + step, max_); }
    void ShowProgress() override {}
    void SetBusy(bool) override {}
    std::string status;

  private:
    std::string file_;
    int min_ = 0, max_ = 100, position_ = 0;
};

std::string WriteFirmware() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "bench-step2.mq418").string();
    std::ofstream out(path, std::ios::binary);
    out << "S00600004844521B\r\n";
    char pair[3];
    for (int address = 0; address < kDataBytes; address += kRecordData) {
        const unsigned count = 3 + kRecordData + 1;
        unsigned sum = count;
        std::string line = "S2";
        std::snprintf(pair, sizeof pair, "%02X", count);
        line += pair;
        for (int i = 0; i < 3 + kRecordData; ++i) {
            const unsigned byte = i < 3 ? (address >> (16 - 8 * i)) & 0xFF : (address + i) & 0xFF;
            std::snprintf(pair, sizeof pair, "%02X", byte);
            line += pair;
            sum += byte;
        }
        std::snprintf(pair, sizeof pair, "%02X", ~sum & 0xFF);
        out << line << pair << "\r\n";
    }
    out << "S804000000FB\r\n";
    return path;
}

void BM_Step2OneMiB(benchmark::State& state) {
    const std::string path = WriteFirmware();
    const int64_t records = kDataBytes / kRecordData + 2;
    for (auto _ : state) {
        state.PauseTiming();
        mq::sim::SimInstrument instrument;
        mq::sim::SimTransport bus = mq::sim::SimTransport::WithInstrument(instrument);
        mq::DeviceLink link(&bus);
        NullSink sink;
        mq::AppState appState;
        mq::Messages messages(sink, appState.Texts);
        VirtualClock clock;
        CountingPump pump;
        mq::AppContext context{link, messages, clock, pump, appState};
        BenchUser user(path);
        state.ResumeTiming();
        const mq::AnalyserOutcome outcome = mq::ActualitzarKx52Click(context, user);
        state.PauseTiming();
        if (outcome != mq::AnalyserOutcome::Succeeded ||
            static_cast<int64_t>(instrument.analyser.accepted.size()) != records) {
            state.SkipWithError("the run did not send every record");
        }
        state.ResumeTiming();
    }
    state.counters["time_per_record"] = benchmark::Counter(
        static_cast<double>(records) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    std::filesystem::remove(path);
}
BENCHMARK(BM_Step2OneMiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
