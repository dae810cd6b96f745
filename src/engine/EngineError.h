#pragma once

#include <stdexcept>
#include <string>

namespace orvelan {

// A stored setting that a computation needs as a number is not one.
class SettingError : public std::runtime_error {
public:
    explicit SettingError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace orvelan
