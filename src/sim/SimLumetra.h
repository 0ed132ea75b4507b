// The LUMETRA-82 side of the simulated instrument: EEPROM block writes to pages 0..115, key
// presses, press-and-hold, temperature and battery readings, and the wavelength list, with a
// log of each. Page reads stay with SimInstrument, which owns the pages.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/HidReport.h"

namespace mq::sim {

class SimLumetra {
  public:
    using Pages = std::map<int, std::array<uint8_t, 256>>;
    static constexpr int kLastPage = 115;

    // Acts on `report` when it is one of the LUMETRA-82's. Returns false when it is not (the
    // analyser's own report with a shared opcode), true when taken; `reply` is then set when
    // the report expects an answer.
    bool handle(const HidReport& report, Pages& pages, std::optional<HidReport>& reply);

    // Readings answered to opcode 23 without payload.
    uint8_t temperature = 51;
    uint8_t battery = 163;

    // Logs.
    struct BlockWrite {
        int page;
        int block;
    };
    std::vector<BlockWrite> blockWrites;
    std::vector<uint8_t> keys;               // opcode 32, byte 3 of each
    std::vector<bool> holds;                 // opcode 21: pressed or released
    int readingsAsked = 0;                   // opcode 23 without payload
    int wavelengthReads = 0;                 // opcode 24 without payload
    std::vector<HidReport> wavelengthSends;  // opcode 25 with a count byte

  private:
    static bool noPayload(const HidReport& report);
};

}  // namespace mq::sim
