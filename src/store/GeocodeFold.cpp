/*
 * Folds UTF-8 text to a lowercase form with the accents of Latin letters removed. GeocodeFold
 * walks the text one code point at a time with NextCodePoint and lowercases ASCII capitals. It
 * replaces letters found in the sorted kFolds table by their Latin base and copies every other
 * sequence unchanged, malformed bytes included.
 */
#include "store/GeocodeFold.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace orvelan {

namespace {

// One table entry: a code point and the ASCII text that replaces it.
struct Fold {
    std::uint32_t codePoint;
    const char* base;
};

// Latin-1 Supplement and Latin Extended-A letters (U+00C0-U+017F) and the Vietnamese and
// Romanian letters U+01A0/01A1/01AF/01B0 and U+0218-021B, by their Unicode canonical
// decomposition with the combining marks dropped; letters without a decomposition
// (ß, æ, ø, ł, đ, þ, ı, ħ, ŋ ...) by their usual Latin transcription.
constexpr Fold kFolds[] = {
    {0x00C0, "a"}, {0x00C1, "a"}, {0x00C2, "a"}, {0x00C3, "a"}, {0x00C4, "a"}, {0x00C5, "a"},
    {0x00C6, "ae"}, {0x00C7, "c"}, {0x00C8, "e"}, {0x00C9, "e"}, {0x00CA, "e"}, {0x00CB, "e"},
    {0x00CC, "i"}, {0x00CD, "i"}, {0x00CE, "i"}, {0x00CF, "i"}, {0x00D0, "d"}, {0x00D1, "n"},
    {0x00D2, "o"}, {0x00D3, "o"}, {0x00D4, "o"}, {0x00D5, "o"}, {0x00D6, "o"}, {0x00D8, "o"},
    {0x00D9, "u"}, {0x00DA, "u"}, {0x00DB, "u"}, {0x00DC, "u"}, {0x00DD, "y"}, {0x00DE, "th"},
    {0x00DF, "ss"}, {0x00E0, "a"}, {0x00E1, "a"}, {0x00E2, "a"}, {0x00E3, "a"}, {0x00E4, "a"},
    {0x00E5, "a"}, {0x00E6, "ae"}, {0x00E7, "c"}, {0x00E8, "e"}, {0x00E9, "e"}, {0x00EA, "e"},
    {0x00EB, "e"}, {0x00EC, "i"}, {0x00ED, "i"}, {0x00EE, "i"}, {0x00EF, "i"}, {0x00F0, "d"},
    {0x00F1, "n"}, {0x00F2, "o"}, {0x00F3, "o"}, {0x00F4, "o"}, {0x00F5, "o"}, {0x00F6, "o"},
    {0x00F8, "o"}, {0x00F9, "u"}, {0x00FA, "u"}, {0x00FB, "u"}, {0x00FC, "u"}, {0x00FD, "y"},
    {0x00FE, "th"}, {0x00FF, "y"}, {0x0100, "a"}, {0x0101, "a"}, {0x0102, "a"}, {0x0103, "a"},
    {0x0104, "a"}, {0x0105, "a"}, {0x0106, "c"}, {0x0107, "c"}, {0x0108, "c"}, {0x0109, "c"},
    {0x010A, "c"}, {0x010B, "c"}, {0x010C, "c"}, {0x010D, "c"}, {0x010E, "d"}, {0x010F, "d"},
    {0x0110, "d"}, {0x0111, "d"}, {0x0112, "e"}, {0x0113, "e"}, {0x0114, "e"}, {0x0115, "e"},
    {0x0116, "e"}, {0x0117, "e"}, {0x0118, "e"}, {0x0119, "e"}, {0x011A, "e"}, {0x011B, "e"},
    {0x011C, "g"}, {0x011D, "g"}, {0x011E, "g"}, {0x011F, "g"}, {0x0120, "g"}, {0x0121, "g"},
    {0x0122, "g"}, {0x0123, "g"}, {0x0124, "h"}, {0x0125, "h"}, {0x0126, "h"}, {0x0127, "h"},
    {0x0128, "i"}, {0x0129, "i"}, {0x012A, "i"}, {0x012B, "i"}, {0x012C, "i"}, {0x012D, "i"},
    {0x012E, "i"}, {0x012F, "i"}, {0x0130, "i"}, {0x0131, "i"}, {0x0132, "ij"}, {0x0133, "ij"},
    {0x0134, "j"}, {0x0135, "j"}, {0x0136, "k"}, {0x0137, "k"}, {0x0138, "k"}, {0x0139, "l"},
    {0x013A, "l"}, {0x013B, "l"}, {0x013C, "l"}, {0x013D, "l"}, {0x013E, "l"}, {0x013F, "l"},
    {0x0140, "l"}, {0x0141, "l"}, {0x0142, "l"}, {0x0143, "n"}, {0x0144, "n"}, {0x0145, "n"},
    {0x0146, "n"}, {0x0147, "n"}, {0x0148, "n"}, {0x0149, "n"}, {0x014A, "n"}, {0x014B, "n"},
    {0x014C, "o"}, {0x014D, "o"}, {0x014E, "o"}, {0x014F, "o"}, {0x0150, "o"}, {0x0151, "o"},
    {0x0152, "oe"}, {0x0153, "oe"}, {0x0154, "r"}, {0x0155, "r"}, {0x0156, "r"}, {0x0157, "r"},
    {0x0158, "r"}, {0x0159, "r"}, {0x015A, "s"}, {0x015B, "s"}, {0x015C, "s"}, {0x015D, "s"},
    {0x015E, "s"}, {0x015F, "s"}, {0x0160, "s"}, {0x0161, "s"}, {0x0162, "t"}, {0x0163, "t"},
    {0x0164, "t"}, {0x0165, "t"}, {0x0166, "t"}, {0x0167, "t"}, {0x0168, "u"}, {0x0169, "u"},
    {0x016A, "u"}, {0x016B, "u"}, {0x016C, "u"}, {0x016D, "u"}, {0x016E, "u"}, {0x016F, "u"},
    {0x0170, "u"}, {0x0171, "u"}, {0x0172, "u"}, {0x0173, "u"}, {0x0174, "w"}, {0x0175, "w"},
    {0x0176, "y"}, {0x0177, "y"}, {0x0178, "y"}, {0x0179, "z"}, {0x017A, "z"}, {0x017B, "z"},
    {0x017C, "z"}, {0x017D, "z"}, {0x017E, "z"}, {0x017F, "s"}, {0x01A0, "o"}, {0x01A1, "o"},
    {0x01AF, "u"}, {0x01B0, "u"}, {0x0218, "s"}, {0x0219, "s"}, {0x021A, "t"}, {0x021B, "t"},
};

// Returned for a truncated sequence or a bad continuation byte. It lies above 0xC0 and has no
// table entry, so GeocodeFold copies the single lead byte.
constexpr std::uint32_t kMalformed = 0x110000;  // beyond Unicode: copied as it stands

// Decodes the UTF-8 sequence at text[i] and sets its length; a malformed byte stands for
// itself.
std::uint32_t NextCodePoint(const std::string& text, std::size_t& i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    std::uint32_t cp = c;
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start two-, three- and four-byte sequences and
    // keep their low 5, 4 and 3 bits. Any other byte, ASCII or a stray continuation byte, has no
    // extra bytes.
    if (c >= 0xC0 && c < 0xE0) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c < 0xF0) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c < 0xF8) { extra = 3; cp = c & 0x07; }
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text counts as malformed. Only its lead byte is consumed, and the bytes after it are read on
    // their own.
    if (extra == 0 || i + extra >= text.size()) {
        length = 1;
        return extra == 0 ? c : kMalformed;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char d = byte(i + k);
        if ((d & 0xC0) != 0x80) {
            length = 1;
            return kMalformed;
        }
        // Each continuation byte adds 6 bits: C5 BD gives (0x05 << 6) | 0x3D = 0x17D.
        cp = (cp << 6) | (d & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::string GeocodeFold(const std::string& utf8) {
    std::string out;
    // This reserve is always enough: every table entry is a two-byte sequence and no base is
    // longer than two characters, so the output never outgrows the input.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t length = 1;
        const std::uint32_t cp = NextCodePoint(utf8, i, length);
        // ASCII capitals lie below 0xC0 and have no table entries, so they are lowercased here.
        // The table bases are already lowercase, so "Žena" becomes "zena".
        if (cp >= 'A' && cp <= 'Z') {
            out += static_cast<char>(cp - 'A' + 'a');
        } else if (cp >= 0xC0) {
            // kFolds must stay sorted by codePoint, since lower_bound relies on it. A code point
            // between entries, such as U+0180, is not found.
            const auto it = std::lower_bound(
                std::begin(kFolds), std::end(kFolds), cp,
                [](const Fold& f, std::uint32_t value) { return f.codePoint < value; });
            if (it != std::end(kFolds) && it->codePoint == cp) {
                out += it->base;
            } else {
                // A code point without an entry, or kMalformed, is copied as the `length` bytes it
                // was read from.
                out.append(utf8, i, length);
            }
        } else {
            // Everything below 0xC0 passes through unchanged, including ASCII other than capitals
            // and stray continuation bytes.
            out.append(utf8, i, length);
        }
        // Advancing by the decoded length keeps i on the start of a sequence, or one byte past a
        // malformed lead byte.
        i += length;
    }
    return out;
}

}  // namespace orvelan
