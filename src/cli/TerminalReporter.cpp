// The bar, the plain lines and the JSON objects of a running update.
#include "TerminalReporter.h"

#include <cstdio>

#include "Interrupts.h"

namespace mq::cli {

namespace {
constexpr int kBarWidth = 30;
// A terminal bar is redrawn at most this often; the last state is always drawn.
constexpr int64_t kRedrawMs = 100;

int64_t millisSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 since)
        .count();
}

std::string minutesText(int64_t seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}
}  // namespace

void TerminalReporter::started(UpdateKind kind) {
    started_ = true;
    const char* what = kind == UpdateKind::Interface ? "interface" : "analyser";
    output_.object({{"type", "started"}, {"update", what}});
    output_.line(std::string("Updating the ") + what + ". Do not disconnect the MQ-418.");
}

void TerminalReporter::phase(UpdatePhase phase) {
    if (phase == UpdatePhase::Erasing) {
        erasing_ = true;
        interrupts_.erasingBegins();
    }
    endBarLine();
    phaseName_ = phase == UpdatePhase::Erasing ? "erasing" : "writing";
    if (phase == UpdatePhase::Writing) {
        writingSince_ = std::chrono::steady_clock::now();
        lastPercent_ = -1;
    }
    output_.object({{"type", "phase"}, {"phase", phaseName_}});
    output_.line(phase == UpdatePhase::Erasing ? "Erasing..." : "Writing...");
}

void TerminalReporter::progress(int64_t done, int64_t total) {
    if (total <= 0) {
        return;
    }
    done = done < 0 ? 0 : done > total ? total : done;
    const int percent = static_cast<int>(done * 100 / total);
    if (output_.json()) {
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            output_.object({{"type", "progress"},
                            {"phase", phaseName_},
                            {"done", done},
                            {"total", total},
                            {"percent", percent}});
        }
        return;
    }
    if (!output_.talks()) {
        return;
    }
    if (!terminal_) {
        // A line at every tenth, so a log shows the run advancing without flooding.
        if (percent / 10 != lastPercent_ / 10 || lastPercent_ < 0) {
            lastPercent_ = percent;
            output_.line("progress " + std::to_string(percent) + "% (" + std::to_string(done) +
                         " of " + std::to_string(total) + " bytes)");
        }
        return;
    }
    const int64_t now = millisSince(writingSince_);
    if (done < total && now - lastDrawMs_ < kRedrawMs) {
        return;
    }
    lastDrawMs_ = now;
    drawBar(done, total);
}

void TerminalReporter::drawBar(int64_t done, int64_t total) {
    const int filled = static_cast<int>(done * kBarWidth / total);
    const int64_t elapsedMs = millisSince(writingSince_);
    std::string rate = "-- KiB/s";
    std::string left = "--:--";
    if (elapsedMs > 0 && done > 0) {
        const double perSecond =
            static_cast<double>(done) * 1000.0 / static_cast<double>(elapsedMs);
        char text[32];
        std::snprintf(text, sizeof text, "%.1f KiB/s", perSecond / 1024.0);
        rate = text;
        left = minutesText(static_cast<int64_t>(static_cast<double>(total - done) / perSecond));
    }
    std::fprintf(output_.out(), "\r[%s%s] %3d%%  %s  %s left ",
                 std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBarWidth - filled), '-').c_str(),
                 static_cast<int>(done * 100 / total), rate.c_str(), left.c_str());
    std::fflush(output_.out());
    barShown_ = true;
}

void TerminalReporter::endBarLine() {
    if (barShown_) {
        std::fputc('\n', output_.out());
        std::fflush(output_.out());
        barShown_ = false;
    }
}

void TerminalReporter::finished(const UpdateResult& result) {
    endBarLine();
    finished_ = true;
    result_ = result;
    if (result.succeeded) {
        output_.line("Updated successfully" +
                     (result.version.empty() ? std::string() : ": " + result.version) +
                     ". You can disconnect the MQ-418 now.");
    }
}

}  // namespace mq::cli
