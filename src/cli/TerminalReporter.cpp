// The bar, the plain lines and the JSON objects of a running update.
#include "TerminalReporter.h"

#include <algorithm>
#include <cstdio>

#include "Interrupts.h"
#include "TerminalText.h"
#include "UnitBoard.h"
#include "update/UpdatePhases.h"

namespace mq::cli {

namespace {
// Width of the bar between its brackets; drawBar fills permille * kBarWidth / 1000 of it, so 505
// permille gives 15 '#' and 15 '-'.
constexpr int kBarWidth = 30;
// A terminal bar is redrawn at most this often; a new phase and the end are always drawn.
constexpr auto kRedraw = std::chrono::milliseconds(100);
// A counted phase whose percentage stands still still says so this often in --json.
constexpr int64_t kObjectEveryMs = 500;

// Seconds as minutes and two-digit seconds, with the minutes not capped at an hour: 125 gives
// "2:05" and 3725 gives "62:05".
std::string minutesText(int64_t seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}
}  // namespace

// Resets the throttles for a new plan. -1 never equals a real percent or tenth, so the first
// report of the run is always written. The "started" object goes out before the plain line.
void TerminalReporter::started(const TransferPlan& plan) {
    started_ = true;
    anyPhase_ = false;
    lastPercent_ = -1;
    lastTenth_ = -1;
    timeline_.start(plan);
    const char* what = plan.kind == UpdateKind::Interface ? "interface" : "analyser";
    output_.object({{"type", "started"}, {"update", what}, {"bytes", plan.bytes}});
    output_.line(std::string("Updating the ") + what + ". Do not disconnect the MQ-418.");
}

// The timeline hears the report first, so the percent and time left below already count it. A new
// phase is announced before any progress of it. JSON mode ends here, a quiet output writes nothing
// more, a pipe or file gets a line per tenth, and a terminal gets the bar.
void TerminalReporter::progress(const PhaseProgress& progress) {
    timeline_.report(progress);
    if (!anyPhase_ || progress.phase != phase_) {
        phaseBegins(progress);
    }
    if (output_.json()) {
        jsonProgress(progress);
        return;
    }
    if (!output_.talks()) {
        return;
    }
    if (!terminal_) {
        // A line at every tenth, so a log shows the run advancing without flooding.
        const int tenth = timeline_.percent() / 10;
        // Reports at 37% and 39% share tenth 3 and give one line; 40% gives tenth 4 and a new
        // line. The test is inequality, so a percent that falls back into a lower tenth is written
        // too.
        if (tenth != lastTenth_) {
            lastTenth_ = tenth;
            output_.line("progress " + std::to_string(timeline_.percent()) + "% (" +
                         phaseLine(timeline_.kind(), progress) + ")");
        }
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // Skipped while a bar is on screen and less than kRedraw has passed since the last draw.
    // lastDraw_ moves only when a bar is drawn, so the interval counts from the last real draw.
    if (barShown_ && now - lastDraw_ < kRedraw) {
        return;
    }
    lastDraw_ = now;
    drawBar(progress);
}

// Clearing lastPhasePercent_ makes the new phase's first report due in jsonProgress. erasing_
// latches, so interrupts_.erasingBegins() runs at most once per reporter, at the first phase past
// the point of no return. Only a pipe or file gets the phase's title line; on a terminal the bar
// names the phase.
void TerminalReporter::phaseBegins(const PhaseProgress& progress) {
    anyPhase_ = true;
    phase_ = progress.phase;
    lastPhasePercent_ = -1;
    if (!erasing_ && pastPointOfNoReturn(timeline_.kind(), progress.phase)) {
        erasing_ = true;
        interrupts_.erasingBegins();
    }
    output_.object({{"type", "phase"},
                    {"phase", phaseKey(timeline_.kind(), progress.phase)},
                    {"text", phaseTitle(timeline_.kind(), progress)},
                    {"elapsed_ms", timeline_.elapsedMs()}});
    if (!terminal_) {
        output_.line(phaseTitle(timeline_.kind(), progress) + "...");
    }
}

void TerminalReporter::jsonProgress(const PhaseProgress& progress) {
    // A wait is told at every report; a counted phase at each percent of the step or of the
    // phase itself, at its end, and at least every kObjectEveryMs.
    const int percent = timeline_.percent();
    // done is clamped to total, and a total of 0 gives 0 rather than a division by zero. For
    // example, done 750 of total 3000 gives 25.
    const int phasePercent =
        progress.total > 0 ? static_cast<int>(std::min<int64_t>(progress.done, progress.total) *
                                              100 / progress.total)
                           : 0;
    // When total is 0, any report whose done is 0 or more counts as done >= total, so every such
    // report is due.
    const bool due = isWait(progress.phase) || percent != lastPercent_ ||
                     phasePercent != lastPhasePercent_ || progress.done >= progress.total ||
                     progress.atMs - lastObjectAtMs_ >= kObjectEveryMs;
    if (!due) {
        return;
    }
    // All three markers move only when an object goes out. The 500 ms interval therefore counts
    // from the last object sent, on the report's own atMs clock.
    lastPercent_ = percent;
    lastPhasePercent_ = phasePercent;
    lastObjectAtMs_ = progress.atMs;
    // A wait's done is sent as reported, even past total; a counted phase's done is clamped.
    // seconds_left is left out while the timeline gives a negative value.
    nlohmann::ordered_json object = {
        {"type", "progress"},
        {"phase", phaseKey(timeline_.kind(), progress.phase)},
        {"done", isWait(progress.phase) ? progress.done : std::min(progress.done, progress.total)},
        {"total", progress.total},
        {"percent", percent},
        {"elapsed_ms", timeline_.elapsedMs()}};
    if (timeline_.secondsLeft() >= 0) {
        object["seconds_left"] = timeline_.secondsLeft();
    }
    output_.object(object);
}

// Truncating divisions: 999 permille fills 29 cells and shows " 99%". The leading \r returns the
// cursor so the bar overwrites itself.
void TerminalReporter::drawBar(const PhaseProgress& progress) {
    const int permille = timeline_.permille();
    const int filled = permille * kBarWidth / 1000;
    const std::string left = timeline_.secondsLeft() >= 0
                                 ? minutesText(timeline_.secondsLeft()) + " left"
                                 : "--:-- left";
    std::string bar = "\r[" + std::string(static_cast<size_t>(filled), '#') +
                      std::string(static_cast<size_t>(kBarWidth - filled), '-') + "] ";
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3d%%", permille / 10);
    bar += percent;
    bar += "  " + left + "  " + phaseLine(timeline_.kind(), progress);
    // On a board the \r is dropped and the text is escaped before it becomes the slot's row. The
    // output lock is held because the board writes the screen itself, and barLength_ plays no part
    // there.
    if (board_ != nullptr) {
        const std::lock_guard<std::mutex> lock(output_.lock());
        board_->set(slot_, label_ + "  " + terminalText(bar.substr(1)));
        barShown_ = true;
        return;
    }
    const size_t length = bar.size();
    // If the last bar was 80 characters and this one is 74, six spaces are added. barLength_ keeps
    // the unpadded length.
    if (length < barLength_) {
        bar += std::string(barLength_ - length, ' ');  // covers the end of a longer bar
    }
    barLength_ = length;
    std::fputs(bar.c_str(), output_.out());
    std::fflush(output_.out());
    barShown_ = true;
}

// Only a bar drawn in place is ended; the line feed keeps later lines from overwriting it. A board
// row stays as it is.
void TerminalReporter::endBarLine() {
    if (barShown_ && board_ == nullptr) {
        std::fputc('\n', output_.out());
        std::fflush(output_.out());
        barShown_ = false;
        barLength_ = 0;
    }
}

// Once the step is finished, a bar already shown is drawn once more without the throttle, from the
// timeline's current report. After a failure only the bar line is ended and nothing else is
// written here.
void TerminalReporter::finished(const UpdateResult& result) {
    timeline_.finish(result.succeeded);
    if (result.succeeded && barShown_) {
        drawBar(timeline_.current());  // full: the step is done
    }
    endBarLine();
    if (!result.succeeded) {
        return;
    }
    std::string text = "Updated successfully";
    if (!result.version.empty()) {
        text += ": " + result.version;
    }
    output_.line(text + ".");
    // The unit's state line follows only an analyser update.
    if (timeline_.kind() == UpdateKind::Analyser && !result.state.empty()) {
        output_.line(result.state);
    }
    if (!result.next.empty()) {
        // The empty check guards back(); "Restart the unit" becomes "Restart the unit." and text
        // already ending in '.' is left as it is.
        output_.line(result.next + (result.next.back() == '.' ? "" : "."));
    }
}

}  // namespace mq::cli
