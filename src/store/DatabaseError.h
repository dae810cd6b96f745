// The failure of a database operation: the SQLite result code and its message.
#pragma once

#include <stdexcept>
#include <string>

namespace orvelan {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The (extended) SQLite result code, or 0 for a misuse found by this layer.
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace orvelan
