// The CRC-32 (the one of zip and PNG: reflected polynomial 0xEDB88320) by which a firmware image
// is named to the user, so "mq418 check" and the confirmations name the same image alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mq {

uint32_t crc32Of(const uint8_t* data, size_t size);

}  // namespace mq
