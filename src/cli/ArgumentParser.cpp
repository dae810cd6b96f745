#include "cli/ArgumentParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "cli/UsageError.h"

namespace orvelan::cli {

void ArgumentParser::AddOption(const std::string& name, const std::string& valueName, const std::string& help) {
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
    values_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            values_["--help"] = "";
            continue;
        }
        const Option* option = Find(arg);
        if (!option) {
            if (arg.rfind("--", 0) == 0) throw UsageError("unknown option " + arg);
            throw UsageError("unexpected argument \"" + arg + "\"");
        }
        if (values_.count(arg)) throw UsageError("option " + arg + " given twice");
        if (!option->takesValue) {
            values_[arg] = "";
            continue;
        }
        if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value (" + option->valueName + ")");
        values_[arg] = args[++i];
    }
}

bool ArgumentParser::Has(const std::string& name) const { return values_.count(name) != 0; }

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
        if (left.size() < 30) left.resize(30, ' ');
        else left += "  ";
        text += left + s.help + "\n";
    }
    return text;
}

double ParseDouble(const std::string& option, const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v))
        throw UsageError(option + ": \"" + text + "\" is not a number");
    return v;
}

int ParseInt(const std::string& option, const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || v < -1000000 || v > 1000000)
        throw UsageError(option + ": \"" + text + "\" is not a whole number");
    return static_cast<int>(v);
}

}  // namespace orvelan::cli
