#include "store/Salvage.h"

#include <cstdint>
#include <set>
#include <vector>

#include "store/AsciiCase.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Transaction.h"

namespace orvelan {

namespace {

std::set<std::int64_t> Ids(Database& db, const std::string& table) {
    std::set<std::int64_t> ids;
    Statement s = db.Prepare("SELECT ID FROM " + Database::QuoteIdentifier(table));
    while (s.Step()) ids.insert(s.ColumnInt64(0));
    return ids;
}

// The columns of `table` in `restored` that `damaged` has too, ID first; empty when either
// lacks the table or its ID.
std::vector<std::string> SharedColumns(Database& damaged, Database& restored, const std::string& table) {
    std::vector<std::string> shared;
    const auto theirs = damaged.ColumnNames(table);
    auto has = [&](const std::string& name) {
        for (const auto& c : theirs)
            if (EqualsNoCase(c, name)) return true;
        return false;
    };
    if (!has("ID")) return {};
    shared.push_back("ID");
    for (const auto& c : restored.ColumnNames(table))
        if (!EqualsNoCase(c, "ID") && has(c)) shared.push_back(c);
    return shared.size() > 1 ? shared : std::vector<std::string>{};
}

// Copies the rows of one table; `keep` decides on a row of the damaged file (the select's
// columns in the order of `columns`).
int CopyMissing(Database& damaged, Database& restored, const std::string& table,
                bool (*keep)(const Statement& row, Database& restored)) {
    std::vector<std::string> columns;
    try {
        if (!damaged.HasTable(table) || !restored.HasTable(table)) return 0;
        columns = SharedColumns(damaged, restored, table);
    } catch (const DatabaseError&) {
        return 0;  // the schema itself is unreadable
    }
    if (columns.empty()) return 0;
    std::string list, marks;
    for (const auto& c : columns) {
        list += (list.empty() ? "" : ", ") + Database::QuoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    const std::string quoted = Database::QuoteIdentifier(table);
    std::set<std::int64_t> present = Ids(restored, table);
    Statement insert = restored.Prepare("INSERT INTO " + quoted + " (" + list + ") VALUES (" + marks + ")");
    int copied = 0;
    // Reads in one direction; false when the reading stopped at damage. A failed insert is
    // a fault of the restored file and goes to the caller.
    auto read = [&](const char* order) {
        Statement rows;
        try {
            rows = damaged.Prepare("SELECT " + list + " FROM " + quoted + " ORDER BY ID " + order);
        } catch (const DatabaseError&) {
            return false;
        }
        for (;;) {
            try {
                if (!rows.Step()) return true;
            } catch (const DatabaseError&) {
                return false;
            }
            const std::int64_t id = rows.ColumnInt64(0);
            if (present.count(id) || (keep && !keep(rows, restored))) continue;
            insert.Reset();
            for (int c = 0; c < static_cast<int>(columns.size()); ++c) insert.BindColumn(c + 1, rows, c);
            insert.Run();
            present.insert(id);
            ++copied;
        }
    };
    if (!read("ASC")) read("DESC");
    return copied;
}

bool PersonExists(const Statement& row, Database& restored) {
    const int osoba = row.ColumnIndex("Osoba");
    if (osoba < 0 || row.IsNull(osoba)) return false;
    Statement s = restored.Prepare("SELECT 1 FROM Osoby WHERE ID = ?");
    s.Bind(1, row.ColumnInt64(osoba));
    return s.Step();
}

}  // namespace

SalvageCounts SalvageRows(const std::string& damagedFile, Database& restored) {
    SalvageCounts counts;
    Database damaged;
    try {
        damaged = Database(damagedFile, Database::Mode::ReadOnly);
    } catch (const DatabaseError&) {
        return counts;
    }
    Transaction t(restored);
    counts.places = CopyMissing(damaged, restored, "Mista", nullptr);
    counts.persons = CopyMissing(damaged, restored, "Osoby", nullptr);
    counts.events = CopyMissing(damaged, restored, "Event", PersonExists);
    t.Commit();
    return counts;
}

}  // namespace orvelan
