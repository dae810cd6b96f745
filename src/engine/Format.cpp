/*
 * Produces the display text for angles, zodiac longitudes, civil dates and times, time-zone
 * offsets and Roman numerals, parses semicolon-separated font texts and switches single characters
 * of the display masks. The two angle switches are read once into FormatSettings; the overloads
 * taking a SettingsSource read them again on every call. Angles and longitudes share one rounding
 * rule: minutes are rounded half to even, and a result of 60 carries into the degrees.
 */
#include "engine/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/EngineState.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

const char* const kDegree = "\xC2\xB0";   // °
const char* const kMinutes = "\xC2\xB4";  // ´

// Round half to even, whatever the current rounding mode.
double RoundHalfEven(double x) {
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Only spaces and tabs are stripped; an all-blank text becomes empty.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

FormatSettings FormatSettings::Read(const SettingsSource& settings) {
    FormatSettings f;
    f.decimalDegrees = settings.GetBool("StupneDecimal", false);
    f.eclipticLongitude = settings.GetBool("EkliptikDelka", false);
    return f;
}

std::string FormatAngle(double x) {
    if (!IsSet(x)) return "-";
    // The degrees come from truncation, so the minutes are always taken from the absolute
    // remainder. For example, 12.9999 rounds to 60 minutes and carries, giving 13° 00´.
    double d = std::trunc(x);
    double m = RoundHalfEven(std::fabs(x - d) * 60.0);
    if (m >= 60.0) {
        m = 0.0;
        d += x < 0.0 ? -1.0 : 1.0;
    }
    // A carry from 359° 59.5´ or more would show 360; it reads 0 instead.
    if (std::fabs(d) == 360.0) d = 0.0;
    // For -0.5 the truncated degrees are zero and print without a sign, so the minus is added by
    // hand. For -12.5 the sign already comes from the degrees.
    std::string text = (d == 0.0 && x < 0.0) ? "-" : "";
    text += std::to_string(static_cast<long long>(d)) + kDegree + " " + TwoDigits(static_cast<int>(m)) + kMinutes;
    return text;
}

std::string FormatValue(double x, const FormatSettings& settings) {
    if (!IsSet(x)) return "-";
    if (!settings.decimalDegrees) return FormatAngle(x);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return std::string(buf) + kDegree;
}

std::string FormatValue(double x, const SettingsSource& settings) {
    return FormatValue(x, FormatSettings::Read(settings));
}

std::string FormatLongitude(double longitude, const FormatSettings& settings, const PhraseSource& phrases) {
    if (!IsSet(longitude)) return "-";
    if (settings.eclipticLongitude) return FormatValue(longitude, settings);
    const double l = Normalize360(longitude);
    // For 125.5, d is 125 and m is 30. The sign index is 4, so the text is "5 ", then phrase 898,
    // then " 30".
    int d = static_cast<int>(std::trunc(l));
    int m = static_cast<int>(RoundHalfEven((l - d) * 60.0));
    if (m >= 60) {
        m = 0;
        ++d;
    }
    // A minute carry can push d to 360, which must wrap before the sign index is taken. Otherwise
    // the index would be 12.
    if (d >= 360) d -= 360;
    const int sign = d / 30;
    return std::to_string(d % 30) + " " + phrases.Phrase(894 + sign) + " " + TwoDigits(m);
}

std::string FormatLongitude(double longitude, const SettingsSource& settings, const PhraseSource& phrases) {
    return FormatLongitude(longitude, FormatSettings::Read(settings), phrases);
}

std::string FormatCivil(double civil, const std::string& pattern) {
    const CivilDateTime t = DecodeCivil(civil);
    // Twelve-hour counting is decided once for the whole pattern, so an AP or ap anywhere changes
    // every h field.
    const bool twelveHour = pattern.find("AP") != std::string::npos || pattern.find("ap") != std::string::npos;
    std::string out;
    std::size_t i = 0;
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        return n;
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A quoted run is copied without its quotes. An unterminated quote copies the rest of the
        // pattern.
        if (c == '\'') {
            const auto end = pattern.find('\'', i + 1);
            out += pattern.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? pattern.size() : end + 1;
            continue;
        }
        // A pair of letters is matched as AP, Ap, aP or ap. The case of the first letter alone
        // picks "PM/AM" or "pm/am". An A without a following P falls through to the letter run
        // below.
        if ((c == 'A' || c == 'a') && i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p')) {
            const bool pm = t.hour >= 12;
            out += c == 'A' ? (pm ? "PM" : "AM") : (pm ? "pm" : "am");
            i += 2;
            continue;
        }
        // The whole run of one letter is consumed at once. One letter prints unpadded, and two or
        // more print two digits, so "ddd" acts like "dd".
        const std::size_t n = run(c);
        auto number = [&](int v, std::size_t width) {
            out += width >= 2 ? TwoDigits(v) : std::to_string(v);
        };
        switch (c) {
            case 'd': number(t.day, n); break;
            case 'M': number(t.month, n); break;
            case 'y':
                if (n >= 4) {
                    out += std::to_string(t.year);
                } else {
                    // Fewer than four y's give the last two digits, kept non-negative. A year of
                    // -5 prints 95.
                    number(((t.year % 100) + 100) % 100, 2);
                }
                break;
            case 'H': number(t.hour, n); break;
            case 'h': {
                int h = t.hour;
                if (twelveHour) {
                    h %= 12;
                    if (h == 0) h = 12;
                }
                number(h, n);
                break;
            }
            case 'm': number(t.minute, n); break;
            case 's': number(t.second, n); break;
            // Any other character run is copied unchanged.
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

std::string FormatDateTime(double civil, const DateTimeFormat& format) {
    // Trimming drops the joining space when either pattern is empty.
    return Trim(FormatCivil(civil, format.date) + " " + FormatCivil(civil, format.time));
}

std::string FormatZoneOffset(double hours) {
    // An offset of 5.5 hours gives 19800 seconds, so 5 and 30 print as "+5:30". Leftover seconds
    // are dropped from the minutes.
    const long long totalSeconds = std::llround(std::fabs(hours) * 3600.0);
    const long long h = totalSeconds / 3600;
    const long long minutes = totalSeconds % 3600 / 60;
    // A negative offset that rounds to zero seconds still prints "+".
    std::string text = hours >= 0.0 || totalSeconds == 0 ? "+" : "-";
    text += std::to_string(h) + ":";
    text += minutes == 0 ? std::string("00") : std::to_string(minutes);
    return text;
}

std::string RomanNumeral(int k) {
    static const char* const kRoman[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return k >= 1 && k <= 12 ? kRoman[k] : std::to_string(k);
}

std::string RomanNumeral(const std::string& text) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol skips leading blanks, so " 5" becomes "V". Trailing characters, or a value outside
    // 1..12, return the text unchanged.
    if (text.empty() || *end != '\0' || v < 1 || v > 12) return text;
    return RomanNumeral(static_cast<int>(v));
}

FontSpec ParseFontSpec(const std::string& text) {
    FontSpec f;
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    // Only text that ends with ';' becomes a field. In "14;255;1" the bold flag stays false.
    while (true) {
        const auto semi = text.find(';', start);
        if (semi == std::string::npos) break;
        fields.push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    auto integer = [&](std::size_t i, int& target) {
        if (i >= fields.size()) return;
        char* end = nullptr;
        const long v = std::strtol(fields[i].c_str(), &end, 10);
        if (!fields[i].empty() && *end == '\0') target = static_cast<int>(v);
    };
    // A flag is set only by the exact field "1".
    auto flag = [&](std::size_t i) { return i < fields.size() && fields[i] == "1"; };
    integer(0, f.size);
    integer(1, f.colour);
    f.bold = flag(2);
    f.italic = flag(3);
    f.underline = flag(4);
    f.strikeOut = flag(5);
    return f;
}

void SetDisplayFlag(EngineState& e, int mask, int position, bool on) {
    // Out-of-range mask indices and positions return without any change; the mask text is never
    // lengthened.
    if (mask < 0 || mask >= static_cast<int>(e.masks.size())) return;
    std::string& m = e.masks[mask];
    if (position < 1 || static_cast<std::size_t>(position) > m.size()) return;
    m[position - 1] = on ? '1' : '0';
}

}  // namespace orvelan
