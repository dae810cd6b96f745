/*
 * Edits per-language columns of two text tables. LanguageColumns supplies the column names, which
 * are quoted as identifiers and spliced into the SQL, while every value is bound. Each write
 * reports success from the connection's change count for that one statement.
 */
#include "store/TextEditStores.h"

#include <cmath>

#include "store/Database.h"
#include "store/Statement.h"

namespace orvelan {

CelticTreeStore::CelticTreeStore(Database& kelt, LanguageColumns columns) : db_(kelt), columns_(std::move(columns)) {}

std::vector<CelticTree> CelticTreeStore::All() const {
    Statement st = db_.Prepare("SELECT ID, " + Database::QuoteIdentifier(columns_.celticTree) + ", " +
                               Database::QuoteIdentifier(columns_.celticText) + " FROM Kelt ORDER BY ID");
    std::vector<CelticTree> trees;
    while (st.Step()) trees.push_back(CelticTree{st.ColumnInt(0), st.ColumnText(1), st.ColumnText(2)});
    return trees;
}

bool CelticTreeStore::Update(const CelticTree& tree) {
    Statement st = db_.Prepare("UPDATE Kelt SET " + Database::QuoteIdentifier(columns_.celticTree) + " = ?, " +
                               Database::QuoteIdentifier(columns_.celticText) + " = ? WHERE ID = ?");
    st.BindAll(tree.Strom, tree.Text, tree.ID).Run();
    // An ID with no row changes nothing, so false is returned.
    return db_.Changes() > 0;
}

DegreeSymbolStore::DegreeSymbolStore(Database& texty, LanguageColumns columns) : db_(texty), columns_(std::move(columns)) {}

int DegreeSymbolStore::DegreeOf(double delka) {
    if (!std::isfinite(delka)) return 0;
    // Example: 725.3 floors to 725, giving 5. -0.5 floors to -1; -1 % 360 is -1 in C++, and adding
    // 360 and taking the remainder again gives 359. NaN and infinities return 0 before the cast.
    const long long whole = static_cast<long long>(std::floor(delka));
    return static_cast<int>(((whole % 360) + 360) % 360);
}

std::optional<std::string> DegreeSymbolStore::Note(int typ, int uhel) const {
    Statement st = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.symbolNote) +
                               " FROM Symbol WHERE Typ = ? AND Uhel = ? ORDER BY rowid LIMIT 1");
    st.BindAll(typ, uhel);
    if (!st.Step()) return std::nullopt;
    return st.ColumnText(0);
}

bool DegreeSymbolStore::Ensure(int typ, int uhel) {
    Statement st = db_.Prepare("INSERT OR IGNORE INTO Symbol (Typ, Uhel) VALUES (?, ?)");
    st.BindAll(typ, uhel).Run();
    // When the insert is ignored, the change count is 0, so the result tells whether a row was
    // added.
    return db_.Changes() > 0;
}

bool DegreeSymbolStore::SetNote(int typ, int uhel, const std::string& note) {
    Statement st = db_.Prepare("UPDATE Symbol SET " + Database::QuoteIdentifier(columns_.symbolNote) +
                               " = ? WHERE Typ = ? AND Uhel = ?");
    st.BindAll(note, typ, uhel).Run();
    return db_.Changes() > 0;
}

}  // namespace orvelan
