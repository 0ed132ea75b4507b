// The program's table of 250 translated texts. No language file is ever loaded into it, so
// every entry stays empty; it is still the one place the connection captions and the texts of
// numbered messages are looked up (the connection captions with English of the program's own
// where an entry is empty: texts/ConnectionTexts.h).
#pragma once

#include <array>
#include <string>
#include <utility>

namespace mq {

class TextTable {
  public:
    static constexpr int kSize = 250;
    static constexpr int kConnectedText = 50;
    static constexpr int kDisconnectedText = 51;

    // Entry `index`; indexes outside 0..249 read as the empty text.
    const std::string& operator[](int index) const {
        static const std::string kEmpty;
        return index >= 0 && index < kSize ? texts_[static_cast<size_t>(index)] : kEmpty;
    }

    // Sets entry `index` (indexes outside 0..249 are ignored). Nothing in the program loads a
    // language, so only a language loader or a test would call it.
    void set(int index, std::string text) {
        if (index >= 0 && index < kSize) {
            texts_[static_cast<size_t>(index)] = std::move(text);
        }
    }

  private:
    std::array<std::string, kSize> texts_{};
};

}  // namespace mq
