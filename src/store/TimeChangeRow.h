// Reading a row of LC (one state's time changes in one year) into a TimeChange, the same for
// the zone table that holds every row and for the states window that shows one.
#pragma once

#include <optional>

#include "store/ZoneTable.h"

namespace orvelan {

class Statement;

class TimeChangeRow {
public:
    // The LC columns in the order Read expects them, for "SELECT <kColumns> FROM LC ...".
    static constexpr const char* kColumns = "Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2";

    // The statement's current row; none for an unknown Typ or an unreadable date-time of a
    // period the type uses.
    static std::optional<TimeChange> Read(const Statement& s);
};

}  // namespace orvelan
