// Escaping for the terminal, decoding UTF-8 strictly (no overlong forms, no surrogates, nothing
// past U+10FFFF) so a byte that a terminal might read as the start of a control sequence never
// passes as part of a character.
#include "TerminalText.h"

#include <cstdint>
#include <cstdio>

namespace mq::cli {

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    out += text;
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when none starts there.
size_t sequenceAt(std::string_view text, size_t at, uint32_t& code) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const uint8_t lead = byte(0);
    size_t length = 0;
    uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Characters shown as escapes though valid: the C1 controls, the separators a terminal may take
// as a line's end, and those that reorder the text around them without being seen.
bool escapedCharacter(uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || code == 0x061C ||
           code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                appendEscape(out, "\\x%02X", lead);
            } else {
                out.push_back(static_cast<char>(lead));
            }
            ++at;
            continue;
        }
        uint32_t code = 0;
        const size_t length = sequenceAt(text, at, code);
        if (length == 0) {
            appendEscape(out, "\\x%02X", lead);
            ++at;
        } else if (escapedCharacter(code)) {
            appendEscape(out, "\\u%04X", code);
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace mq::cli
