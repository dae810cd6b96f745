/*
 * Turns the TSV text of table "Asteroid" into MinorBodyElements rows, and judges whether a
 * finished row can be used. The header is mapped by name to column positions. Each data row is
 * unescaped field by field, checked for its field count, parsed through ParseNumber and tagged
 * with a sort key. The rows are then stably ordered by that key. HasUsableElements is separate and
 * inspects only one finished row.
 */
#include "engine/MinorBodyTable.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>
#include <sstream>

#include "engine/TsvReader.h"

namespace orvelan {

namespace {

// NULL is told apart from any text by a lone NUL character.
std::string FieldText(const std::string& raw) { return IsTsvNull(raw) ? std::string(1, '\0') : UnescapeTsvField(raw); }

// Only the marker made by FieldText matches, so an ordinary empty field is not NULL here.
bool IsNull(const std::string& field) { return field.size() == 1 && field[0] == '\0'; }

double ParseNumber(const std::string& field, int lineNumber, const std::string& column) {
    if (IsNull(field) || field.empty()) return 0.0;
    std::istringstream in(field);
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    // The eof test after skipping whitespace catches leftover characters, and isfinite rejects any
    // infinite or NaN result.
    if (in.fail() || !(in >> std::ws).eof() || !std::isfinite(v))
        throw MinorBodyTableError("Asteroid table, line " + std::to_string(lineNumber) + ": column " + column +
                                  " is not a number: \"" + field + "\"");
    return v;
}

}  // namespace

std::vector<MinorBodyElements> ReadMinorBodyTable(std::istream& in) {
    static const char* const kRequired[] = {"Nazev", "JD", "Epoch", "m", "w", "n", "i", "e", "Den"};
    TsvReader reader(in);
    std::vector<std::pair<long long, MinorBodyElements>> rows;
    // With no header there are no rows, and the required-column check is not reached.
    if (reader.Header().empty()) return {};
    std::map<std::string, std::size_t> column;
    // Header names are unescaped like data fields, and a repeated name keeps the position of its
    // last occurrence.
    for (std::size_t k = 0; k < reader.Header().size(); ++k) column[FieldText(reader.Header()[k])] = k;
    for (const char* name : kRequired)
        if (!column.count(name))
            throw MinorBodyTableError("Asteroid table, line " + std::to_string(reader.HeaderLine()) + ": no column " + name);
    while (reader.Next()) {
        const int lineNumber = reader.LineNumber();
        std::vector<std::string> fields;
        fields.reserve(reader.Fields().size());
        for (const std::string& raw : reader.Fields()) fields.push_back(FieldText(raw));
        if (fields.size() != column.size())
            throw MinorBodyTableError("Asteroid table, line " + std::to_string(lineNumber) + ": " +
                                      std::to_string(fields.size()) + " fields where the header names " +
                                      std::to_string(column.size()));
        // Looks the column up by name on each call; for the required names, at() has already been
        // guaranteed by the check above.
        auto number = [&](const char* name) { return ParseNumber(fields[column.at(name)], lineNumber, name); };
        MinorBodyElements row;
        const std::string& name = fields[column.at("Nazev")];
        // A NULL name becomes empty, which ObjectEnglishName replaces with a numbered fallback.
        row.Nazev = IsNull(name) ? std::string() : name;
        row.JD = number("JD");
        const double epoch = number("Epoch");
        // A NULL or empty Epoch reads as 0 and passes, while 2000.5 throws.
        if (epoch != std::floor(epoch))
            throw MinorBodyTableError("Asteroid table, line " + std::to_string(lineNumber) + ": Epoch is not a year");
        row.Epoch = static_cast<int>(epoch);
        row.m = number("m");
        row.w = number("w");
        row.n = number("n");
        row.i = number("i");
        row.e = number("e");
        row.Den = number("Den");
        // Without an ID column the key is the row's position, so file order is kept. An ID is
        // truncated toward zero, and a NULL ID sorts as 0.
        const long long id = column.count("ID") ? static_cast<long long>(number("ID")) : static_cast<long long>(rows.size());
        rows.emplace_back(id, row);
    }
    // The sort is stable, so rows with equal keys keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MinorBodyElements> result;
    result.reserve(rows.size());
    for (auto& r : rows) result.push_back(r.second);
    return result;
}

bool HasUsableElements(const MinorBodyElements& row) {
    const double values[] = {row.JD, row.m, row.w, row.i, row.e, row.n, row.Den};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    // A row whose numbers all read as zero fails here because Den is 0; e must also lie in [0, 1).
    return row.Den > 0.0 && row.e >= 0.0 && row.e < 1.0;
}

}  // namespace orvelan
