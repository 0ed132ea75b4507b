// The instrument's side of the test window: two 16-bit I/O expanders on its I2C bus (IC21 at
// address 0x40, IC41 at 0x42; registers 2-3 the output latch, 6-7 the direction, 0 = output)
// written by "*I2" commands, and the attenuator set by "*AT". Logs every command it takes and
// refuses malformed ones, or all of them on request.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mq::sim {

class SimTestPoints {
  public:
    // True when `text` is addressed here: "*I2" to address 40 or 42, or "*AT".
    static bool handles(const std::string& text);
    // Acts on a command: 1 when taken, 0 when malformed, out of range or refused.
    uint8_t take(const std::string& text);

    // Levels driven on a chip's sixteen pins: the latch where the pin is an output, 0 where it
    // is still an input (the state after power-up).
    uint16_t driven(uint8_t address) const;
    int attenuator() const { return attenuator_; }

    bool refuse = false;             // refuse every test command
    std::vector<std::string> taken;  // commands acted on, in order

  private:
    struct Expander {
        std::array<uint8_t, 8> registers{0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF};
    };
    uint8_t takeI2c(const std::string& text);
    uint8_t takeAttenuator(const std::string& text);

    std::map<uint8_t, Expander> expanders_{{0x40, {}}, {0x42, {}}};
    int attenuator_ = 0;
};

}  // namespace mq::sim
