// The analyser behind the simulated instrument's interface: its update mode ("*RS2"), sector
// erase ("*FE" n), firmware records judged by their S-record checksum, the restart on "*RS0",
// the correction command and its query, and the calendar clock. Records it accepted are kept
// in order so tests can compare them with the file that was sent.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/HidReport.h"

namespace mq::sim {

class SimAnalyser {
  public:
    static constexpr const char* kUpdateMode = "*RS2";
    static constexpr const char* kRestart = "*RS0";
    static constexpr const char* kCorrection = "*I2A00F8004E900501B011B340100700188";
    static constexpr const char* kCorrectionQuery = "*?I2A00F8010";
    // Answers to the correction query, with and without the correction in place.
    static constexpr const char* kCorrected = "*I204E900501B011B3401";
    static constexpr const char* kNotCorrected = "*I200";

    // A text command (opcode 22): its status. `restart` is set when the analyser restarts
    // once its answer has gone out ("*RS0" in update mode).
    uint8_t command(const std::string& text, bool& restart);
    // "*FE" n (opcode 24): 1 in update mode for sectors 2..7, otherwise 0.
    uint8_t erase(int sector);
    // A firmware record, bytes 0..n+5 ("*SXS", kind, n, n bytes): 1 when accepted.
    uint8_t record(const uint8_t* record, size_t length);
    // A query (opcode 25): its reply text.
    std::string query(const std::string& text) const;
    // The clock report (opcode 35): bytes 3..8.
    void setClock(const HidReport& report);

    // --- faults ---------------------------------------------------------------------------
    // Status answered to a record that fails the checks (0, 2 or 3).
    uint8_t badRecordStatus = 2;
    // The record that would be accepted as number `index` (from 0) is refused with `status`
    // the next `times` times it arrives, then judged as usual.
    void refuseRecord(size_t index, int times, uint8_t status = 2);

    // --- state ----------------------------------------------------------------------------
    bool updating() const { return updating_; }
    std::vector<std::vector<uint8_t>> accepted;  // in order of acceptance, bytes 0..n+5
    std::set<int> erased;                        // sectors erased since "*RS2"
    int restarts = 0;
    bool corrected = false;
    std::array<uint8_t, 6> clock{};  // year byte, month, day, hour, minute, second
    int clockSets = 0;

  private:
    struct Refusal {
        int times;
        uint8_t status;
    };
    bool updating_ = false;
    std::map<size_t, Refusal> refusals_;
};

}  // namespace mq::sim
