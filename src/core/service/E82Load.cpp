// Parsing the .e82 lines and applying them to the page images.
#include "service/E82Load.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "protocol/InstrumentText.h"
#include "service/E82FieldLabels.h"

namespace mq {

namespace {

// Turns .e82 text into changes of two page copies. applyE82 splits the text into lines and skips
// those not starting with a digit. It reads each remaining line as key, comma, "=" and value, then
// passes the value to store or the name to storeName; each of these writes only the bytes of that
// key. The caller's pages are replaced only after the last line passed.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view text) {
    const char* const kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Digits with optional sign and at most one ".", read as value × scale (scale 1 for whole
// numbers), truncated toward zero; empty without digits or on overflow.
std::optional<int> number(std::string_view text, bool decimal) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int64_t whole = 0;
    int64_t fraction = 0;
    int fractionDigits = 0;
    int digits = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.' && decimal && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            return std::nullopt;
        }
        ++digits;
        if (!afterPoint) {
            whole = whole * 10 + (c - '0');
            // Checked on every digit, so a long digit string cannot overflow the 64-bit sum.
            if (whole > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
        } else if (fractionDigits < 2) {
            fraction = fraction * 10 + (c - '0');
            ++fractionDigits;
        }
    }
    // A lone sign or "." has no digits and gives no value.
    if (digits == 0) {
        return std::nullopt;
    }
    int64_t value = whole;
    if (decimal) {
        // The fraction is padded to hundredths: "-1.5" gives whole 1 and fraction 5, padded to 50,
        // so value 150 and then -150.
        for (; fractionDigits < 2; ++fractionDigits) {
            fraction *= 10;
        }
        value = whole * 100 + fraction;
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int32_t>::max() ||
        value < std::numeric_limits<int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Each threshold uses three consecutive keys from kFirstThreshold: low limit, high limit, name.
// The name keys are therefore kFirstThreshold+2, +5, +8 and so on, up to the last threshold.
bool isNameKey(int key) {
    return key >= e82::kFirstThreshold + 2 && key < e82::kFirstThreshold + 3 * e82::kThresholds &&
           (key - e82::kFirstThreshold) % 3 == 2;
}

// Splits at LF; a CR before the LF belongs to the line end. The last line counts whole even
// without a line end.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty text gives no lines, and a final LF ends the loop without an empty last line: "a" CR
    // LF "b" LF gives "a" and "b".
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Writes at most kNameLength bytes from e82::name(t). A shorter name gets one zero after it, and
// the bytes beyond that keep their old values; a longer name is cut and gets no zero.
void storeName(PageBytes& page0, int t, std::string_view name) {
    const int offset = e82::name(t);
    for (int i = 0; i < e82::kNameLength; ++i) {
        const char c = i < static_cast<int>(name.size()) ? name[i] : '\0';
        page0[offset + i] = static_cast<uint8_t>(c);
        if (c == '\0') {
            return;
        }
    }
}

void storeLimit(PageBytes& page0, int offset, int value) {
    // Stored times ten as a big-endian 16-bit number, cut to its low 16 bits: -5 gives -50, stored
    // FF CE, which e82Text reads back as -5.
    const auto stored = static_cast<uint16_t>(static_cast<int64_t>(value) * 10);
    page0[offset] = static_cast<uint8_t>(stored >> 8);
    page0[offset + 1] = static_cast<uint8_t>(stored & 0xFF);
}

void store(PageBytes& page0, PageBytes& page1, int key, int value) {
    // A setting takes one byte, at its key's own offset in page 0, cut to the low 8 bits. Keys in
    // no range, such as 0 or 99999, change nothing.
    if (key >= 1 && key <= e82::kLastSetting) {
        page0[key] = static_cast<uint8_t>(value);
    } else if (key >= e82::kFirstThreshold && key < e82::kCountKey) {
        // Name keys never reach here because applyE82 stores names first, so remainder 0 is the
        // low limit and any other remainder the high limit.
        const int t = (key - e82::kFirstThreshold) / 3;
        storeLimit(page0,
                   (key - e82::kFirstThreshold) % 3 == 0 ? e82::lowLimit(t) : e82::highLimit(t),
                   value);
    } else if (key == e82::kCountKey) {
        page1[0] = static_cast<uint8_t>(value);
    } else if (key >= e82::kFirstWavelength && key < e82::kFirstWavelength + e82::kWavelengths) {
        const int offset = e82::wavelength(key - e82::kFirstWavelength);
        // Remainder and quotient as integer division gives them (toward zero), each cut to
        // its low 8 bits: -5 is stored as FB 00.
        page1[offset] = static_cast<uint8_t>(value % 256);
        page1[offset + 1] = static_cast<uint8_t>(value / 256);
    }
}

// File text is single-byte (Windows-1252 in practice), shown as Latin-1, which agrees with it
// outside 0x80..0x9F; message boxes take UTF-8.
std::string quoted(std::string_view text) {
    return "'" + latin1ToUtf8(text) + "'";
}

std::string at(size_t lineNumber) {
    return "Line " + std::to_string(lineNumber) + " of the file: ";
}

}  // namespace

// Decimal reading is chosen by whether the trimmed value holds a "." at all; "1.2.3" is then
// refused by number.
std::optional<int> parseE82Value(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = trim(line.substr(equals + 1));
    return number(value, value.find('.') != std::string_view::npos);
}

bool applyE82(std::string_view text, PageBytes& page0, PageBytes& page1, std::string& error) {
    // Lines are applied in file order to these copies, so a key given twice keeps its later value.
    PageBytes new0 = page0;
    PageBytes new1 = page1;
    const std::vector<std::string_view> lines = splitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.size() > kMaxE82Line) {
            error = at(n + 1) + "the line is longer than 99 characters.";
            return false;
        }
        if (line.empty() || !isDigit(line[0])) {
            continue;
        }
        const size_t comma = line.find(',');
        // The "=" must come after the comma: "3=5,x" counts as having none.
        const size_t equals = comma == std::string_view::npos ? comma : line.find('=', comma + 1);
        if (equals == std::string_view::npos) {
            error = at(n + 1) + "a numbered line needs a \",\" and then a \"=\".";
            return false;
        }
        const std::string_view keyText = line.substr(0, comma);
        // The key text starts with a digit, so it is never empty; a blank before the comma makes
        // it invalid.
        if (keyText.find_first_not_of("0123456789") != std::string_view::npos) {
            error = at(n + 1) + quoted(keyText) + " is not a valid key.";
            return false;
        }
        // Keys of many digits are simply keys above 72: ignored, their value still checked.
        const int key = keyText.size() > 4 ? 99999 : *number(keyText, false);
        // A name is the raw rest of the line after "=", blanks included, and is never read as a
        // number.
        if (isNameKey(key)) {
            storeName(new0, (key - e82::kFirstThreshold) / 3, line.substr(equals + 1));
            continue;
        }
        const std::optional<int> value = parseE82Value(line.substr(comma + 1));
        if (!value) {
            const std::string_view shown = trim(line.substr(equals + 1));
            error = at(n + 1) + (shown.empty() ? std::string("the value is empty.")
                                               : quoted(shown) + " is not a valid number.");
            return false;
        }
        // Only the low byte of the count is stored, so that byte is checked. 266 has low byte 10,
        // passes and stores 10; 11 fails, and so does -1, whose low byte is 255.
        if (key == e82::kCountKey && (*value & 0xFF) > e82::kWavelengths) {
            error = at(n + 1) + "at most 10 wavelengths can be calibrated.";
            return false;
        }
        store(new0, new1, key, *value);
    }
    page0 = new0;
    page1 = new1;
    return true;
}

}  // namespace mq
