// Bad input on the command line: reported as one line on stderr, exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace orvelan::cli {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orvelan::cli
