/*
 * Reads and writes the texts of one interpretation set table, and creates, renames and deletes the
 * set tables listed in Sady. Table names enter the SQL only through Database::QuoteIdentifier,
 * while keys and texts are bound as parameters. The eight key columns appear in the same order in
 * kKeyColumns, Values, kSetColumns and kKeyOrder, so position i of a key always names the same
 * column. CreateSet and DeleteSet make their schema change and their Sady change inside one
 * Transaction.
 */
#include "store/InterpretationEditing.h"

#include <array>

#include "store/AsciiCase.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Transaction.h"

namespace orvelan {

namespace {

// The order matters: Values returns the fields in this order, so BindKey and Matching pair column
// i with value i.
constexpr std::array<const char*, 8> kKeyColumns = {"Typ", "Planeta1", "Znameni1", "Dum1",
                                                    "Aspekt", "Planeta2", "Znameni2", "Dum2"};
constexpr const char* kSetColumns =
    " (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, Aspekt integer, Planeta2 integer,"
    " Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text)";
// Sorting on rowid last breaks ties between equal keys, so the order of the result is the same
// from call to call.
constexpr const char* kKeyOrder = " ORDER BY Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, rowid";

std::array<int, 8> Values(const TextKey& k) {
    return {k.Typ, k.Planeta1, k.Znameni1, k.Dum1, k.Aspekt, k.Planeta2, k.Znameni2, k.Dum2};
}

void BindKey(Statement& s, const TextKey& key, int first = 1) {
    const auto v = Values(key);
    for (std::size_t i = 0; i < v.size(); ++i) s.Bind(first + static_cast<int>(i), v[i]);
}

// Builds "Typ = ? AND Planeta1 = ? AND ... AND Dum2 = ?", eight placeholders in the order BindKey
// fills them.
std::string ExactKeyCondition() {
    std::string where;
    for (const char* c : kKeyColumns) {
        if (!where.empty()) where += " AND ";
        where += std::string(c) + " = ?";
    }
    return where;
}

}  // namespace

InterpretationEditing::InterpretationEditing(Database& texty) : db_(texty) {}

std::vector<InterpretationText> InterpretationEditing::Matching(const std::string& table, const TextKey& key) {
    const auto v = Values(key);
    std::string sql = "SELECT rowid, Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad FROM " +
                      Database::QuoteIdentifier(table) + " WHERE Typ = ?";
    // Typ is always bound, even when zero, while every other field filters only when non-zero.
    // Example: a key with Typ 3, Planeta1 5 and zeros elsewhere gives WHERE Typ = ? AND Planeta1 =
    // ?, bound to 3 and 5.
    std::vector<int> bound = {v[0]};
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] == 0) continue;
        sql += std::string(" AND ") + kKeyColumns[i] + " = ?";
        bound.push_back(v[i]);
    }
    sql += kKeyOrder;
    Statement s = db_.Prepare(sql);
    // Parameters are numbered from 1 in the order their conditions were appended.
    for (std::size_t i = 0; i < bound.size(); ++i) s.Bind(static_cast<int>(i) + 1, bound[i]);
    std::vector<InterpretationText> rows;
    while (s.Step()) {
        InterpretationText t;
        t.rowid = s.ColumnInt64(0);
        t.key = {s.ColumnInt(1), s.ColumnInt(2), s.ColumnInt(3), s.ColumnInt(4),
                 s.ColumnInt(5), s.ColumnInt(6), s.ColumnInt(7), s.ColumnInt(8)};
        t.Titul = s.ColumnText(9);
        t.Vyklad = s.ColumnText(10);
        rows.push_back(std::move(t));
    }
    return rows;
}

int InterpretationEditing::CountExact(const std::string& table, const TextKey& key) {
    Statement s = db_.Prepare("SELECT count(*) FROM " + Database::QuoteIdentifier(table) + " WHERE " + ExactKeyCondition());
    BindKey(s, key);
    return s.Step() ? s.ColumnInt(0) : 0;
}

std::int64_t InterpretationEditing::Insert(const std::string& table, const TextKey& key, const std::string& titul,
                                           const std::string& vyklad) {
    Statement s = db_.Prepare("INSERT INTO " + Database::QuoteIdentifier(table) +
                              " (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    BindKey(s, key);
    s.Bind(9, titul).Bind(10, vyklad);
    s.Run();
    // This is read right after Run on the same connection, so it is the rowid of this insert.
    return db_.LastInsertRowId();
}

void InterpretationEditing::UpdateText(const std::string& table, std::int64_t rowid, const std::string& titul,
                                       const std::string& vyklad) {
    Statement s = db_.Prepare("UPDATE " + Database::QuoteIdentifier(table) + " SET Titul = ?, Vyklad = ? WHERE rowid = ?");
    s.BindAll(titul, vyklad, rowid);
    s.Run();
}

void InterpretationEditing::Remove(const std::string& table, std::int64_t rowid) {
    Statement s = db_.Prepare("DELETE FROM " + Database::QuoteIdentifier(table) + " WHERE rowid = ?");
    s.Bind(1, rowid);
    s.Run();
}

bool InterpretationEditing::IsSetTable(const std::string& table) {
    // Compared without regard to case, so a name such as "sady" is refused as well.
    for (const char* own : {"Sady", "Symbol", "Numera"})
        if (EqualsNoCase(table, own)) return false;
    if (table.empty() || !db_.HasTable(table)) return false;
    for (const char* c : kKeyColumns)
        if (!db_.HasColumn(table, c)) return false;
    return db_.HasColumn(table, "Titul") && db_.HasColumn(table, "Vyklad");
}

std::string InterpretationEditing::CreateSet(const std::string& nazev, const std::string& popis,
                                             const std::function<long()>& draw) {
    Transaction t(db_);
    std::string name;
    // True when Sady already lists tbl in any letter case, even if that table is gone, so a new
    // set never takes a name that an old Sady row still holds.
    auto listed = [this](const std::string& tbl) {
        Statement s = db_.Prepare("SELECT count(*) FROM Sady WHERE Tbl = ? COLLATE NOCASE");
        s.Bind(1, tbl);
        return s.Step() && s.ColumnInt(0) > 0;
    };
    // 10^8 names: a free one turns up at once unless the file holds millions of tables.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const long n = draw() % 100000000L;
        // The remainder is negative when draw returns a negative number, and taking its magnitude
        // keeps the name in 0..99 999 999. Example: a draw of -123456789 gives -23456789, so the
        // name is "23456789".
        const std::string candidate = std::to_string(n < 0 ? -n : n);
        // A name is also rejected when name + "Key" is taken, because that is the name of the
        // index created below.
        if (!db_.HasTable(candidate) && !db_.HasTable(candidate + "Key") && !listed(candidate)) {
            name = candidate;
            break;
        }
    }
    // Reached only when all 1000 draws hit taken names, before anything has been written.
    if (name.empty()) throw DatabaseError(0, "no free table name for a new interpretation set", db_.path());
    db_.Exec("CREATE TABLE " + Database::QuoteIdentifier(name) + kSetColumns);
    // The unique index allows at most one row per eight-column key in the new table.
    db_.Exec("CREATE UNIQUE INDEX " + Database::QuoteIdentifier(name + "Key") + " ON " + Database::QuoteIdentifier(name) +
             " (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2)");
    Statement s = db_.Prepare("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES (?, ?, ?)");
    s.BindAll(nazev, popis, name);
    s.Run();
    t.Commit();
    return name;
}

void InterpretationEditing::UpdateSet(const std::string& tbl, const std::string& nazev, const std::string& popis) {
    Statement s = db_.Prepare("UPDATE Sady SET Nazev = ?, Popis = ? WHERE Tbl = ?");
    s.BindAll(nazev, popis, tbl);
    s.Run();
}

InterpretationEditing::DeleteRefusal InterpretationEditing::DeleteSet(const std::string& tbl, std::string* replacement) {
    bool listed = false;
    std::string other;
    {
        // One pass both checks that tbl is listed and picks the replacement: the first other row
        // by name whose table still exists. Rows that list a missing table are passed over.
        Statement s = db_.Prepare("SELECT Tbl FROM Sady ORDER BY Nazev, rowid");
        while (s.Step()) {
            const std::string t = s.ColumnText(0);
            if (t == tbl) listed = true;
            else if (other.empty() && db_.HasTable(t)) other = t;
        }
    }
    // Checked before anything is written, so a refusal leaves the file and *replacement untouched.
    if (!listed || !IsSetTable(tbl)) return DeleteRefusal::NotASet;
    if (other.empty()) return DeleteRefusal::LastSet;
    // A null pointer just skips handing out the replacement.
    if (replacement) *replacement = other;
    Transaction t(db_);
    db_.Exec("DROP TABLE " + Database::QuoteIdentifier(tbl));
    Statement s = db_.Prepare("DELETE FROM Sady WHERE Tbl = ?");
    s.Bind(1, tbl);
    s.Run();
    t.Commit();
    return DeleteRefusal::None;
}

}  // namespace orvelan
