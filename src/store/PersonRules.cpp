#include "store/PersonRules.h"

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool SchemeChar(char c, bool first) {
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return alpha;
    return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool PersonWebEnabled(const std::string& web) {
    const auto dot = web.find('.');
    if (dot == std::string::npos) return false;
    const std::size_t p = dot + 1;  // 1-based
    return p > 1 && p + 1 < web.size();
}

bool PersonMailKept(const std::string& mail) {
    if (mail.empty()) return true;
    const auto at = mail.find('@');
    if (at == std::string::npos || at == 0) return false;
    const auto dot = mail.find('.');
    return dot != std::string::npos && dot + 1 >= 4;
}

std::optional<std::string> PersonWebAddress(const std::string& web) {
    const auto begin = web.find_first_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    const std::string text = web.substr(begin, web.find_last_not_of(' ') - begin + 1);
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F || c == '\\') return std::nullopt;
    }
    // A scheme is letters, digits, "+", "-", "." before the first ":", starting with a letter
    // (RFC 3986, 3.1). "C:/x" has the scheme "c" and is refused like any other.
    std::string address;
    const std::size_t colon = text.find(':');
    std::size_t i = 0;
    while (i < text.size() && SchemeChar(text[i], i == 0)) ++i;
    // "example.cz:8080" is a host and a port, not a scheme with a "." in it.
    const bool hasScheme = colon != std::string::npos && i == colon && colon > 0 &&
                           text.substr(0, colon).find('.') == std::string::npos;
    if (hasScheme) {
        const std::string scheme = Lower(text.substr(0, colon));
        if (scheme != "http" && scheme != "https") return std::nullopt;
        if (text.compare(colon, 3, "://") != 0) return std::nullopt;
        address = text;
    } else {
        // "host:port/..." has a ":" after a host name; "//host" and "/path" have no host.
        if (text[0] == '/' || text[0] == '.') return std::nullopt;
        address = "https://" + text;
    }
    const std::size_t hostStart = address.find("://") + 3;
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string authority = address.substr(hostStart, hostEnd == std::string::npos
                                                          ? std::string::npos
                                                          : hostEnd - hostStart);
    const auto userEnd = authority.rfind('@');
    const std::string host =
        authority.substr(userEnd == std::string::npos ? 0 : userEnd + 1);
    const std::string hostName = host.substr(0, host.find(':'));
    if (hostName.empty()) return std::nullopt;
    return address;
}

double JulianToGregorian(double civil) {
    const CivilDateTime t = DecodeCivil(civil);
    // Julian day number of a Julian-calendar date (Meeus, Astronomical Algorithms, ch. 7,
    // with B = 0; integer form for any year).
    const int a = (14 - t.month) / 12;
    const long y = t.year + 4800L - a;
    const long m = t.month + 12L * a - 3;
    const long jdn = t.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    // The civil day count of that day's midnight, then the time of day again.
    const double midnight = static_cast<double>(jdn) - 0.5 - kCivilEpochJD;
    const double timeOfDay = civil - std::floor(civil);
    return midnight + timeOfDay;
}

}  // namespace orvelan
