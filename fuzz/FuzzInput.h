// The fuzzer's input, read front to back by everything the fuzz targets script from it, and the
// virtual clock their runs wait on: a read without an answer advances it by its whole time limit,
// as a real read would wait, so a run's time can be checked against the limits it waited out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ports/Clock.h"

namespace mq::fuzz {

// Past the input's end every byte reads 0.
class ByteSource {
  public:
    ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool exhausted() const { return pos_ >= size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class VirtualClock : public Clock {
  public:
    void sleepMs(int ms) override { nowMs += ms > 0 ? ms : 0; }
    LocalDateTime now() override { return {2024, 3, 5, 14, 7, 9}; }
    int64_t monotonicMs() override { return nowMs; }
    int64_t nowMs = 0;
};

}  // namespace mq::fuzz
