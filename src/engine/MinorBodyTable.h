// The minor bodies' orbital elements as text: the reader of the rows of table "Asteroid" in
// the shipped TSV form, used until the store serves the table.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ChartTables.h"

namespace orvelan {

class MinorBodyTableError : public std::runtime_error {
public:
    explicit MinorBodyTableError(const std::string& what) : std::runtime_error(what) {}
};

// Reads the rows of table "Asteroid" from its TSV text (UTF-8; lines beginning with '#' are
// comments; the first other line names the columns; fields are separated by one TAB, with
// \t, \n and \\ escaped and \N for NULL). Columns are found by name: Nazev, JD, Epoch, m, w,
// n, i, e and Den are required, ID is optional and, when present, orders the rows. A NULL or
// empty number reads as 0 (a row without elements). Throws MinorBodyTableError naming the
// line of a malformed row.
std::vector<MinorBodyElements> ReadMinorBodyTable(std::istream& in);

// Whether a row carries elements from which a position can be computed (a positive
// semi-major axis and an elliptic eccentricity, all values finite).
bool HasUsableElements(const MinorBodyElements& row);

}  // namespace orvelan
