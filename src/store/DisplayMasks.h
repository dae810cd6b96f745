// The display masks (table Zobraz of personal.dbm): rows 0..5 the object masks of chart
// slots 0..5, 195 characters "1"/"0" in object order; rows 6..11 their aspect masks, 20
// characters in aspect-kind order.
#pragma once

#include <array>
#include <string>

#include "engine/ChartTables.h"

namespace orvelan {

class Database;

class DisplayMasks {
public:
    static constexpr int kRows = 12;
    static constexpr int kObjectRows = 6;
    static constexpr std::size_t kObjectMaskLength = 195;
    static constexpr std::size_t kAspectMaskLength = 20;
    // The engine's defaults (engine/ChartTables.h): the Sun to Pluto, the node pair and the
    // four angles; the five major aspects.
    static std::string DefaultObjectMask();
    static constexpr const char* kDefaultAspectMask = orvelan::kDefaultAspectMask;

    explicit DisplayMasks(Database& personal) : db_(personal) {}

    // The twelve masks; a missing or empty row gives the default mask, and every mask is cut
    // or filled with "0" to its length.
    std::array<std::string, kRows> Read() const;
    // Inserts the default masks for the rows that have none; existing rows are never
    // changed, empty ones included. Returns the rows inserted.
    int SeedMissing();
    // Writes one row (0..11), inserting it when missing.
    void Write(int row, const std::string& value);
    // Writes all twelve rows in one transaction.
    void WriteAll(const std::array<std::string, kRows>& masks);

private:
    Database& db_;
};

}  // namespace orvelan
