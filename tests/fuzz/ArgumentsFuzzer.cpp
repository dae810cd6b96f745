// The command line's argument parser and number readers on any bytes (arguments separated by
// NUL): no crash, and every error it raises fits on one line as printed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/UsageError.h"

using namespace orvelan::cli;

namespace {
void CheckOneLine(const std::string& text) {
    const std::string line = OneLine(text);
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7f) std::abort();
    if (!IsUtf8(line)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    ArgumentParser p;
    p.AddOption("--jd", "JD", "a Julian day");
    p.AddOption("--limit", "N", "a count");
    p.AddOption("--search", "TEXT", "a text");
    p.AddSwitch("--sidereal", "a switch");
    try {
        p.Parse(args);
        for (const char* option : {"--jd", "--limit", "--search"})
            if (!IsUtf8(p.Value(option))) std::abort();  // Parse lets no other text through
        if (p.Has("--jd")) ParseDouble("--jd", p.Value("--jd"));
        if (p.Has("--limit")) ParseInt("--limit", p.Value("--limit"));
    } catch (const UsageError& e) {
        CheckOneLine(e.what());
    }
    for (const auto& a : args) CheckOneLine(a);
    return 0;
}
