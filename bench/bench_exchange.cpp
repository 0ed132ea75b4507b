// Host time of one exchange through the transport against the simulated instrument: framing,
// drain, write, read and result extraction, without any device latency.
#include <benchmark/benchmark.h>

#include "SimInstrument.h"
#include "SimTransport.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/DeviceLink.h"
#include "protocol/Exchanges.h"

namespace {

// The link is opened once before the loop, so only the exchanges are timed. Each exchange adds to
// the instrument's log; past 4096 entries the log is emptied with timing paused, so its growth and
// its clearing stay out of the figure.
void BM_VersionExchange(benchmark::State& state) {
    mq::sim::SimInstrument instrument;
    mq::sim::SimTransport bus = mq::sim::SimTransport::withInstrument(instrument);
    mq::DeviceLink link(&bus);
    link.reopen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mq::readVersion(link));
        if (instrument.log().size() > 4096) {
            state.PauseTiming();
            instrument.clearLog();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VersionExchange);

void BM_QueryExchange(benchmark::State& state) {
    mq::sim::SimInstrument instrument;
    // The simulated instrument answers "*I?" with this reply, so each query gets a full answer.
    instrument.queryReply["*I?"] = "*I204 OK";
    mq::sim::SimTransport bus = mq::sim::SimTransport::withInstrument(instrument);
    mq::DeviceLink link(&bus);
    link.reopen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mq::sendQuery(link, "*I?"));
        if (instrument.log().size() > 4096) {
            state.PauseTiming();
            instrument.clearLog();
            // The recorded commands are emptied together with the log, as both grow with each
            // query.
            instrument.commands.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_QueryExchange);

}  // namespace

BENCHMARK_MAIN();
