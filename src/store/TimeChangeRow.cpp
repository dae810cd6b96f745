/*
 * Turns one LC row, read by column position in kColumns order, into a TimeChange. Rows whose type,
 * or any date the type uses, cannot be read are dropped.
 */
#include "store/TimeChangeRow.h"

#include "store/Statement.h"
#include "store/ZoneDateText.h"

namespace orvelan {

namespace {
bool ReadDate(const Statement& s, int column, double& out) {
    if (s.IsNull(column)) return false;
    const auto civil = CivilFromDateText(s.ColumnText(column));
    if (!civil) return false;
    out = *civil;
    return true;
}
}  // namespace

std::optional<TimeChange> TimeChangeRow::Read(const Statement& s) {
    TimeChange c;
    c.stat = s.ColumnInt(0);
    c.rok = s.ColumnInt(1);
    // Standard is read before the switch so every kind carries it. A whole year returns right
    // after and never touches the period columns, which may then be NULL.
    c.standard = s.ColumnDouble(3);
    switch (s.ColumnInt(2)) {
        case 0:
            c.typ = TimeChange::Kind::WholeYear;
            return c;
        case 1:
            c.typ = TimeChange::Kind::OnePeriod;
            break;
        case 2:
            c.typ = TimeChange::Kind::TwoPeriods;
            break;
        default:
            return std::nullopt;
    }
    if (!ReadDate(s, 4, c.start1) || !ReadDate(s, 5, c.stop1)) return std::nullopt;
    c.posun1 = s.ColumnDouble(6);
    if (c.typ == TimeChange::Kind::TwoPeriods) {
        // The second period's columns are read only for type 2, so a one-period row may leave them
        // NULL.
        if (!ReadDate(s, 7, c.start2) || !ReadDate(s, 8, c.stop2)) return std::nullopt;
        c.posun2 = s.ColumnDouble(9);
    }
    return c;
}

}  // namespace orvelan
