/*
 * Converts between the databases' fixed-width date-time text and the engine's civil day count.
 * Parsing first checks every character position and separator, then the date and clock ranges, and
 * only then encodes. Formatting rounds to whole seconds before decoding, so the text never shows
 * 60 seconds.
 */
#include "store/ZoneDateText.h"

#include <cmath>
#include <cstdio>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Reads exactly count decimal digits starting at pos into value; false when the text is too short
// or any character is not a digit, so signs and spaces are refused.
bool Digits(const std::string& text, std::size_t pos, std::size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::optional<double> CivilFromDateText(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const std::size_t n = text.size();
    // Only the three layouts are accepted; for example "YYYY-MM-DD HH:MM" has 16 characters and
    // keeps the seconds at 0.
    if (n != 10 && n != 16 && n != 19) return std::nullopt;
    if (!Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d))
        return std::nullopt;
    if (n >= 16) {
        if (text[10] != ' ' || !Digits(text, 11, 2, h) || text[13] != ':' ||
            !Digits(text, 14, 2, mi))
            return std::nullopt;
    }
    if (n == 19) {
        if (text[16] != ':' || !Digits(text, 17, 2, s)) return std::nullopt;
    }
    // Parts the text leaves out stay 0, so a 10-character date means midnight; digits are never
    // negative, so only the upper limits need checking.
    if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return EncodeCivil(y, mo, d, h, mi, s);
}

std::string DateTextFromCivil(double civil) {
    // Whole seconds first, so that 23:59:59.7 becomes the next day's 00:00:00.
    const double seconds = std::round(civil * 86400.0);
    // Dividing the rounded seconds back gives a day count that lies on an exact second.
    const CivilDateTime t = DecodeCivil(seconds / 86400.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buf;
}

}  // namespace orvelan
