// The date-time text of the databases, "YYYY-MM-DD HH:MM:SS" (local civil time), and the
// civil day count of the engine (days since 1899-12-30 00:00).
#pragma once

#include <optional>
#include <string>

namespace orvelan {

// The civil day count of a text "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD HH:MM", or
// "YYYY-MM-DD" for midnight); nullopt for any other text or an impossible date or time.
std::optional<double> CivilFromDateText(const std::string& text);

// "YYYY-MM-DD HH:MM:SS" of a civil day count, rounded to the second.
std::string DateTextFromCivil(double civil);

}  // namespace orvelan
