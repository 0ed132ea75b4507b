// Host time of one exchange through the transport against the simulated instrument: framing,
// drain, write, read and result extraction, without any device latency.
#include <benchmark/benchmark.h>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceLink.h"
#include "protocol/Exchanges.h"

namespace {

void BM_VersionExchange(benchmark::State& state) {
    mq::sim::SimInstrument instrument;
    mq::sim::SimTransport bus = mq::sim::SimTransport::WithInstrument(instrument);
    mq::DeviceLink link(&bus);
    link.CercaDispositiu();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mq::GetVersion(link));
        if (instrument.Log().size() > 4096) {
            state.PauseTiming();
            instrument.ClearLog();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VersionExchange);

void BM_QueryExchange(benchmark::State& state) {
    mq::sim::SimInstrument instrument;
    instrument.queryReply["*I?"] = "*I204 OK";
    mq::sim::SimTransport bus = mq::sim::SimTransport::WithInstrument(instrument);
    mq::DeviceLink link(&bus);
    link.CercaDispositiu();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mq::ConsultaComanda(link, "*I?"));
        if (instrument.Log().size() > 4096) {
            state.PauseTiming();
            instrument.ClearLog();
            instrument.commands.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_QueryExchange);

}  // namespace

BENCHMARK_MAIN();
