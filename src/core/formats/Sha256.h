// The SHA-256 digest by which the update history names a firmware file, so a file sent to a
// unit can be told apart from another of the same name and size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mq {

// A digest fed in pieces of any size.
class Sha256 {
  public:
    Sha256();
    void add(const uint8_t* data, size_t size);
    void add(std::string_view bytes) {
        add(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // The digest as 64 lower-case hex digits; the digest is done with after this.
    std::string hexDigest();

  private:
    void addBlock(const uint8_t* block);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> pending_{};
    size_t pendingSize_ = 0;
    uint64_t totalBytes_ = 0;
};

std::string sha256Hex(std::string_view bytes);

}  // namespace mq
