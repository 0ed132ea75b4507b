// The simulated MQ-418: the instrument's side of every report. It answers the interface's
// version and EEPROM page reads, the analyser's text commands, queries and records, and logs
// every report in and out. Faults are injected on request: silence, short writes, vanishing
// from the bus (now or after N reports), answering a report that expects no answer.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SimAnalyser.h"
#include "SimLoader.h"
#include "SimLumetra.h"
#include "SimTestPoints.h"
#include "protocol/HidReport.h"

namespace mq {
class Clock;
}

namespace mq::sim {

struct LogEntry {
    bool in;  // true: a report the host wrote; false: a reply the instrument queued
    HidReport report;
};

class SimInstrument {
  public:
    SimInstrument();

    // --- bus presence -------------------------------------------------------------------
    // Off the bus while plugged out, and for restartMs after a restart of the interface.
    bool present() const;
    // The node the instrument is listed under; a new one after each re-plug or restart.
    std::string path() const;
    void unplug() { present_ = false; }
    // Plugs the instrument back in under a new node.
    void plug();
    // Unplugs itself once `reports` more reports have been received.
    void vanishAfter(int reports) { vanishAfter_ = reports; }
    // Counts plugs since construction; an open connection belongs to one of them.
    int generation() const { return generation_; }
    // Lists the instrument under /dev/hidrawN from now on (two instruments on one bus).
    void setNode(int node) { node_ = node; }
    // Off the bus because it was unplugged, not because it is restarting.
    bool unplugged() const { return !present_; }
    // The USB port it is plugged into: the same after a restart or a re-plug, as the simulation
    // puts it back where it was. Two instruments on one bus need ports of their own.
    std::string port = "usb1/1-1";
    // The USB serial string its device descriptor reports (not the serial number in its
    // EEPROM, which the service window sets); empty: it reports none.
    std::string usbSerial;
    // The USB serial string its loader reports instead, when set (empty: none): a loader may
    // come back from the interface's restart under another serial string than its firmware's.
    std::optional<std::string> loaderUsbSerial;
    // The USB serial string it is listed with now: the loader's while it is in its loader.
    std::string listedUsbSerial() const;
    // Command reports that reached it while only its loader ran (which answers none): what
    // another program sends in the middle of an interface update.
    int commandsInLoader = 0;
    // The clock restarts and pacing are measured on. Without one, a restart is over at once
    // and nothing is paced.
    void setClock(Clock* clock) { clock_ = clock; }
    // The interface restarts: its connections die, it is gone from the bus for restartMs and
    // comes back under a new node.
    void restart();
    int restartMs = 1500;
    // The pace of a real USB link: the interface takes one report per frame of paceMs, the
    // frames following each other on the clock. A report written while the link is busy waits
    // for the next free frame; one written after an idle moment is taken at once. The frames
    // run on the clock, not from each wake-up, so a sleep that overshoots does not add up
    // over thousands of reports.
    int paceMs = 0;

    // --- reports --------------------------------------------------------------------------
    // Runs as each report arrives, before the instrument looks at it, with the number of
    // reports that came before it: a test strikes a fault at a given point of a procedure.
    std::function<void(int before)> onReceive;
    // A report written by the host. Returns the bytes taken (65, or fewer when short writes
    // were asked for, or -1 when the instrument is not on the bus).
    int receive(const uint8_t* data, size_t length);
    bool popReply(HidReport& reply);
    // A read with a time limit: the oldest reply once it is due (replyDelayMs after it was
    // queued), waiting for it on the clock while it comes within `timeoutMs`. Nothing due in
    // time: the limit is waited out on the clock and false returned.
    bool takeReply(HidReport& reply, int timeoutMs);
    bool hasReply() const { return !replies_.empty(); }

    // --- faults ---------------------------------------------------------------------------
    void setSilent(bool silent) { silent_ = silent; }
    // The next `count` writes take only `bytes` bytes and are not acted on.
    void takeShortWrites(int count, int bytes = 64) {
        shortWrites_ = count;
        shortWriteBytes_ = bytes;
    }
    // Queues an answer to the next report that expects none (it then stays in the input).
    void answerUnasked() { answerUnasked_ = true; }
    // Once `reports` more reports have come, the firmware hangs: every write is still taken
    // whole, but nothing is acted on or answered until recover() (a power cycle).
    void hangAfter(int reports) { hangAfter_ = reports; }
    void recover() {
        hung_ = false;
        hangAfter_ = -1;
    }
    bool hung() const { return hung_; }
    // Queues `report` as input the unit sends of its own accord, due replyDelayMs from now: a
    // loader that answers a report late, say, before it hangs.
    void sendUnasked(const HidReport& report) { queueReply(report); }
    // The next `count` replies come with every byte after the report ID garbled.
    void garbleReplies(int count) { garble_ = count; }
    // How long after a report its reply is due; with a clock, reads wait for it.
    int replyDelayMs = 0;

    // --- contents -------------------------------------------------------------------------
    std::string version = "IO 2.14";
    // EEPROM pages as opcode 33 reads them; page 0 holds the serial number at 240..254.
    std::map<int, std::array<uint8_t, 256>> pages;
    void setSerial(const std::string& serial);
    // The analyser answers text commands, erases, records and queries; the maps below
    // override its answers (it still sees commands and erases, not records or queries).
    SimAnalyser analyser;
    // Status answered to a text command (opcode 22), by exact text.
    std::map<std::string, uint8_t> commandStatus;
    // Reply text to a query (opcode 25), by exact text.
    std::map<std::string, std::string> queryReply;
    // Status answered to "*FE" n.
    std::map<int, uint8_t> eraseStatus;
    // Status answered to every firmware record (opcode 23 with payload), in place of judging.
    std::optional<uint8_t> recordStatus;
    std::vector<std::vector<uint8_t>> records;  // firmware records received, bytes 0..n+5
    std::vector<std::string> commands;          // text commands received (22, 24, 25), in order
    // The interface's loader and the flash image it writes.
    SimLoader loader;
    // The LUMETRA-82's reports: page writes, keys, readings, wavelengths.
    SimLumetra lumetra;
    // The test window's I/O expanders and attenuator (text commands "*I2..." and "*AT...").
    SimTestPoints testPoints;

    // --- threads ----------------------------------------------------------------------------
    // Several units of one simulated bus run on threads of their own: their connections and
    // the bus's listing take this lock for each call. `held`, when given, is that lock, and
    // the instrument lets go of it while it waits on the clock (a frame, a reply), so that
    // listing the bus never waits for a unit's reply time-out.
    std::recursive_mutex& mutex() const { return mutex_; }
    int receive(const uint8_t* data, size_t length, std::unique_lock<std::recursive_mutex>* held);
    bool takeReply(HidReport& reply, int timeoutMs, std::unique_lock<std::recursive_mutex>* held);

    // --- log ------------------------------------------------------------------------------
    const std::vector<LogEntry>& log() const { return log_; }
    // The reports the host wrote, in order.
    std::vector<HidReport> written() const;
    void clearLog() { log_.clear(); }

  private:
    void dispatch(const HidReport& report);
    void command(const HidReport& report);
    void queueReply(const HidReport& reply);
    void replyStatus(uint8_t status);
    static std::string requestText(const HidReport& report);

    void pace();
    // Waits on the clock, without the lock of the call when it has one.
    void sleepMs(int ms);

    mutable std::recursive_mutex mutex_;
    std::unique_lock<std::recursive_mutex>* held_ = nullptr;

    Clock* clock_ = nullptr;
    int64_t backAt_ = 0;             // on the clock: when a restart is over
    int64_t nextFrame_ = INT64_MIN;  // on the clock: when the link takes the next report
    bool present_ = true;
    int generation_ = 1;
    int node_ = 3;
    int vanishAfter_ = -1;
    bool silent_ = false;
    int shortWrites_ = 0;
    int shortWriteBytes_ = 64;
    bool answerUnasked_ = false;
    bool restartAfterReply_ = false;  // the analyser restarts once its answer is read
    int received_ = 0;
    int hangAfter_ = -1;
    bool hung_ = false;
    int garble_ = 0;
    struct Queued {
        HidReport report;
        int64_t dueAt;  // on the clock
    };
    std::deque<Queued> replies_;
    std::vector<LogEntry> log_;
};

}  // namespace mq::sim
