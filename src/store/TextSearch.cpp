/*
 * Upper-cases UTF-8 text one code point at a time and builds escaped LIKE patterns from it.
 * SqlUpper exposes the same Upper to SQL as upper(), so a column and a typed pattern go through
 * one mapping. Upper decodes each sequence, maps it with UpperCodePoint, and re-encodes only when
 * the code point changes. Bytes that do not decode are copied as they are.
 */
#include "store/TextSearch.h"

#include <sqlite3.h>

namespace orvelan {

namespace {

// Simple upper-case mapping of the Unicode Character Database (UnicodeData.txt, field 12)
// for the blocks named in the header.
char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // For example, é (0xE9) becomes É (0xC9). ÷ is excluded because 0xF7 - 0x20 is ×, not a
    // capital.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // à..þ except ÷
    if (c == 0xFF) return 0x178;                                   // ÿ -> Ÿ
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs upper/lower in turn; the runs 0139..0148 and 0179..017E start
        // on an odd code point. ı (0131), ĸ (0138), ŉ (0149) and ſ (017F) have no simple pair
        // here.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // Example: ā (0x101) is odd outside the runs, so it is lower case and becomes Ā (0x100). ž
        // (0x17E) is even inside 0x179..0x17E, so it is lower case and becomes Ž (0x17D).
        const bool lower = oddRun ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek α..ω
    // ς is handled apart because 0x3C2 - 0x20 is not Σ.
    if (c == 0x3C2) return 0x3A3;                                  // final ς -> Σ
    if (c >= 0x3AC && c <= 0x3AF) {                                // ά έ ή ί
        static const char32_t accented[] = {0x386, 0x388, 0x389, 0x38A};
        return accented[c - 0x3AC];
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic а..я
    // For example, ё (0x451) becomes Ё (0x401).
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ѐ..џ
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    // One byte below 0x80, two below 0x800, three below 0x10000, four otherwise; for example, Š
    // (0x160) gives the bytes C5 A0.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

void SqlUpper(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // NULL, or a call with another argument count, gives NULL, as the built-in upper does for
    // NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // The byte count is taken after sqlite3_value_text, so it matches the UTF-8 text.
    const int size = sqlite3_value_bytes(argv[0]);
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    const std::string upper = TextSearch::Upper(std::string_view(text, static_cast<std::size_t>(size)));
    sqlite3_result_text64(context, upper.data(), upper.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::string TextSearch::Upper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 110xxxxx two, 1110xxxx three, 11110xxx four. A
        // continuation byte or 0xF8 and above gives 0, which counts as invalid.
        std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = length != 0 && i + length <= s.size();
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        // Each following byte must be 10xxxxxx; a sequence cut off by the end of the text already
        // failed the bounds test.
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += s[i];  // not UTF-8: left as it is
            ++i;
            continue;
        }
        const char32_t upper = UpperCodePoint(c);
        // An unchanged code point copies the original bytes, so text outside the mapped blocks
        // keeps its exact encoding.
        if (upper == c) out.append(s.substr(i, length));
        else AppendUtf8(out, upper);
        i += length;
    }
    return out;
}

std::string TextSearch::ContainsPattern(std::string_view typed) { return "%" + Escape(Upper(typed)) + "%"; }

std::string TextSearch::PrefixPattern(std::string_view typed) { return Escape(Upper(typed)) + "%"; }

void TextSearch::RegisterFunctions(sqlite3* db) {
    // A one-argument "upper" registered on the connection replaces SQLite's built-in upper for
    // that connection. SQLITE_DETERMINISTIC declares that equal input always gives equal output.
    sqlite3_create_function_v2(db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, SqlUpper,
                               nullptr, nullptr, nullptr);
}

}  // namespace orvelan
