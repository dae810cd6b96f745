/*
 * Parses a command's arguments against the options registered beforehand with AddOption and
 * AddSwitch, storing the values given in a map by option name for Has, Value and Required to read.
 * Registration must come first; Parse clears the previous results and throws UsageError at the
 * first bad argument. Beside the parser sit strict decimal readers, a UTF-8 check that Parse
 * applies to every argument and value, and OneLine, which escapes text for a one-line error
 * message.
 */
#include "cli/ArgumentParser.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "cli/UsageError.h"

namespace orvelan::cli {

void ArgumentParser::AddOption(const std::string& name, const std::string& valueName, const std::string& help) {
    // Options keep their registration order, which OptionsHelp follows; Find returns the first
    // option registered under a name.
    options_.push_back({name, valueName, help, true});
}

void ArgumentParser::AddSwitch(const std::string& name, const std::string& help) {
    options_.push_back({name, "", help, false});
}

const ArgumentParser::Option* ArgumentParser::Find(const std::string& name) const {
    for (const Option& s : options_)
        if (s.name == name) return &s;
    return nullptr;
}

void ArgumentParser::Parse(const std::vector<std::string>& args) {
    // Cleared first so that a second Parse keeps nothing from earlier arguments.
    values_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Text in another encoding would be read as something else than the user typed.
        if (!IsUtf8(arg)) throw UsageError("\"" + arg + "\" is not UTF-8 text");
        // "--help" is accepted without registration and may repeat; it is stored with an empty
        // value.
        if (arg == "--help") {
            values_["--help"] = "";
            continue;
        }
        const Option* option = Find(arg);
        if (!option) {
            // Unregistered text beginning with "--" is reported as an unknown option, anything
            // else as a stray argument.
            if (arg.rfind("--", 0) == 0) throw UsageError("unknown option " + arg);
            throw UsageError("unexpected argument \"" + arg + "\"");
        }
        // This is checked before any value is read, so "--a 1 --a 2" fails at the second --a.
        if (values_.count(arg)) throw UsageError("option " + arg + " given twice");
        if (!option->takesValue) {
            values_[arg] = "";
            continue;
        }
        // Whatever argument follows is taken as the value, even one beginning with "--": "--from
        // --to" gives --from the value "--to".
        if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value (" + option->valueName + ")");
        if (!IsUtf8(args[i + 1])) throw UsageError(arg + ": \"" + args[i + 1] + "\" is not UTF-8 text");
        values_[arg] = args[++i];
    }
}

bool ArgumentParser::Has(const std::string& name) const { return values_.count(name) != 0; }

// Both an absent option and a given switch yield "", so only Has tells whether a switch was given.
std::string ArgumentParser::Value(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

std::string ArgumentParser::Required(const std::string& name) const {
    if (!Has(name)) throw UsageError("option " + name + " is required");
    return Value(name);
}

std::string ArgumentParser::OptionsHelp() const {
    std::string text;
    for (const Option& s : options_) {
        std::string left = "  " + s.name + (s.takesValue ? " " + s.valueName : "");
        // The left column is padded to 30 characters; a longer one is followed by two spaces, so
        // it never runs into the help text.
        if (left.size() < 30) left.resize(30, ' ');
        else left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

namespace {

// Plain decimal notation: an optional sign, digits with an optional fraction, nothing else
// (no spaces, no exponent, no hexadecimal, no "inf" or "nan").
bool IsPlainDecimal(const std::string& text, bool fraction) {
    std::size_t i = 0;
    // For example, "-.5" passes with one digit, "-" and "." fail with no digits, and "1.2.3" fails
    // at the second point. With fraction false, any point fails.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0, point = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.' && fraction && point == 0) ++point;
        else return false;
    }
    return digits > 0;
}

}  // namespace

double ParseDouble(const std::string& option, const std::string& text) {
    if (!IsPlainDecimal(text, true)) throw UsageError(option + ": \"" + text + "\" is not a number");
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // After the pre-check, strtod must still consume the whole text and give a finite value that
    // is in range; a literal of hundreds of digits fails here through ERANGE or infinity.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v))
        throw UsageError(option + ": \"" + text + "\" is not a number");
    return v;
}

int ParseInt(const std::string& option, const std::string& text) {
    // More than 12 characters is refused before strtol, and the value must lie within ±1000000,
    // which keeps the cast to int in range.
    if (!IsPlainDecimal(text, false) || text.size() > 12) throw UsageError(option + ": \"" + text + "\" is not a whole number");
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE || v < -1000000 || v > 1000000)
        throw UsageError(option + ": \"" + text + "\" is not a whole number");
    return static_cast<int>(v);
}

bool IsUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t code;
        // The lead byte sets the length and the first payload bits. For example, 0xC3 0xA9 is
        // length 2, with code (0x03 << 6) | 0x29 = 0xE9. The leads 0xC0 and 0xC1 are refused here
        // because they could only encode overlong forms.
        if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07;
        else return false;  // a continuation byte, an overlong lead, or beyond U+10FFFF
        // A sequence cut off by the end of the text is refused.
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string OneLine(const std::string& text) {
    // Control characters would break the one line of an error (or play tricks on a
    // terminal); bytes that are not UTF-8 would garble it.
    std::string out;
    const auto hex = [&out](unsigned char c) {
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') out += "\\n", ++i;
        else if (c == '\t') out += "\\t", ++i;
        else if (c == '\r') out += "\\r", ++i;
        else if (c < 0x20 || c == 0x7f) hex(c), ++i;
        else if (c < 0x80) out += static_cast<char>(c), ++i;
        else {
            // Copy one whole UTF-8 sequence, or escape the byte.
            std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            // IsUtf8 validates the candidate sequence fully. For example, the 2-byte text 0xE9 'a'
            // needs 3 bytes, fails the length test, and comes out as \xe9 followed by a.
            if (length > 1 && i + length <= text.size() && IsUtf8(text.substr(i, length))) {
                out.append(text, i, length);
                i += length;
            } else {
                hex(c);
                ++i;
            }
        }
    }
    return out;
}

}  // namespace orvelan::cli
