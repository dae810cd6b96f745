/*
 * Reads, seeds and writes the twelve mask rows of Zobraz through the personal database handle the
 * object holds. Read repairs missing, empty and wrong-length rows only in the array it returns;
 * the table itself changes only through SeedMissing and Write.
 */
#include "store/DisplayMasks.h"

#include "engine/ChartData.h"
#include "engine/ChartTables.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <vector>

namespace orvelan {

// Qualified so that it calls the engine's free function: unqualified, the name would find this
// member and call itself without end.
std::string DisplayMasks::DefaultObjectMask() { return orvelan::DefaultObjectMask(); }

std::array<std::string, DisplayMasks::kRows> DisplayMasks::Read() const {
    std::array<std::string, kRows> masks;
    Statement st = db_.Prepare("SELECT Hodnota FROM Zobraz WHERE ID = ?");
    for (int row = 0; row < kRows; ++row) {
        st.Reset();
        st.Bind(1, row);
        std::string value = st.Step() ? st.ColumnText(0) : std::string();
        const bool objects = row < kObjectRows;
        // Rows 0..5 are object masks and rows 6..11 aspect masks, so the row number picks both the
        // default and the length.
        if (value.empty()) value = objects ? DefaultObjectMask() : kDefaultAspectMask;
        // Pads with "0" or cuts: a stored aspect mask "11111" comes back as those five characters
        // followed by fifteen "0".
        value.resize(objects ? kObjectMaskLength : kAspectMaskLength, '0');
        masks[static_cast<std::size_t>(row)] = value;
    }
    return masks;
}

int DisplayMasks::SeedMissing() {
    Statement has = db_.Prepare("SELECT 1 FROM Zobraz WHERE ID = ?");
    std::vector<int> missing;
    for (int id = 0; id < kRows; ++id) {
        has.Reset();
        has.Bind(1, id);
        if (!has.Step()) missing.push_back(id);
    }
    // Nothing to seed is nothing to write: a start with every mask in place takes no write
    // lock (and works on a file that cannot be written).
    if (missing.empty()) return 0;
    Statement insert = db_.Prepare("INSERT INTO Zobraz (ID, Hodnota) VALUES (?, ?)");
    const std::string objects = DefaultObjectMask();
    // Every row has been checked before the first insert, so all inserts commit together in this
    // one transaction.
    Transaction t(db_);
    for (int id : missing) {
        insert.Reset();
        insert.BindAll(id, id < kObjectRows ? objects : std::string(kDefaultAspectMask)).Run();
    }
    t.Commit();
    return static_cast<int>(missing.size());
}

void DisplayMasks::Write(int row, const std::string& value) {
    // The table has no key: a missing row is inserted.
    db_.Prepare("UPDATE Zobraz SET Hodnota = ? WHERE ID = ?").BindAll(value, row).Run();
    // An UPDATE that matched no row reports zero changes, which is taken to mean the row is
    // absent.
    if (db_.Changes() == 0) db_.Prepare("INSERT INTO Zobraz (ID, Hodnota) VALUES (?, ?)").BindAll(row, value).Run();
}

void DisplayMasks::WriteAll(const std::array<std::string, kRows>& masks) {
    Transaction t(db_);
    for (int row = 0; row < kRows; ++row) Write(row, masks[static_cast<std::size_t>(row)]);
    t.Commit();
}

}  // namespace orvelan
