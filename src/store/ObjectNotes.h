// The user's own notes on the chart objects (table PoznObjekt of personal.dbm: ID = object
// number 1..195, Pozice, text).
#pragma once

#include <string>

namespace orvelan {

class Database;

class ObjectNotes {
public:
    explicit ObjectNotes(Database& personal) : db_(personal) {}

    // The note of an object; a missing row is created empty with Pozice 0.
    std::string Read(int object);
    void Write(int object, const std::string& text);

private:
    Database& db_;
};

}  // namespace orvelan
