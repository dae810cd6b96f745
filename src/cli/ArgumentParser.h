// A small parser of "--name value" options and "--name" switches, shared by the commands.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvelan::cli {

class ArgumentParser {
public:
    // An option that takes a value, shown in the help as "--name VALUE".
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help);
    // A switch without a value.
    void AddSwitch(const std::string& name, const std::string& help);

    // Reads the arguments after the command name. Throws UsageError on an unknown or
    // repeated option, a missing value, a stray argument or text that is not UTF-8.
    // "--help" is a switch of its own.
    void Parse(const std::vector<std::string>& args);

    bool Has(const std::string& name) const;
    // The value of an option given on the command line ("" when absent).
    std::string Value(const std::string& name) const;
    // The value of an option that must be given; throws UsageError when absent.
    std::string Required(const std::string& name) const;

    // One line per option: "  --name VALUE  help".
    std::string OptionsHelp() const;

private:
    struct Option {
        std::string name, valueName, help;
        bool takesValue;
    };
    const Option* Find(const std::string& name) const;

    std::vector<Option> options_;
    std::map<std::string, std::string> values_;
};

// Strict number readers: the whole text must be the number in plain decimal notation
// ("-12.5", "+3", "0.25"; no spaces, exponent or hexadecimal). They throw UsageError naming
// the option when it is not.
double ParseDouble(const std::string& option, const std::string& text);
int ParseInt(const std::string& option, const std::string& text);

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or bytes past
// U+10FFFF). Parse refuses arguments that are not.
bool IsUtf8(const std::string& text);
// The text made fit for one line of an error message: control characters as \n, \t, \r or
// \xHH, bytes that are not UTF-8 as \xHH.
std::string OneLine(const std::string& text);

}  // namespace orvelan::cli
