/*
 * Reads and writes rows of the Numera table keyed by (Typ, Cislo, Krat). Only the title and text
 * columns named by the current LanguageColumns are touched, and SetColumns can switch them between
 * calls. The column names are quoted into the SQL, and every key value is bound as a parameter.
 */
#include "store/NumerologyTexts.h"

#include "store/Database.h"
#include "store/Statement.h"

namespace orvelan {

NumerologyTexts::NumerologyTexts(Database& texty, LanguageColumns columns) : db_(texty), columns_(std::move(columns)) {}

std::optional<NumerologyText> NumerologyTexts::Find(int typ, int cislo, int krat) const {
    // ORDER BY rowid LIMIT 1 makes the result definite: the oldest row is taken should more than
    // one row match.
    Statement st = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.numerologyTitle) + ", " +
                               Database::QuoteIdentifier(columns_.numerologyText) +
                               " FROM Numera WHERE Typ = ? AND Cislo = ? AND Krat = ? ORDER BY rowid LIMIT 1");
    st.BindAll(typ, cislo, krat);
    if (!st.Step()) return std::nullopt;
    return NumerologyText{typ, cislo, krat, st.ColumnText(0), st.ColumnText(1)};
}

bool NumerologyTexts::Insert(const NumerologyText& row) {
    // Looking the key up first makes a taken key return false rather than adding a second row for
    // it.
    if (Find(row.Typ, row.Cislo, row.Krat)) return false;
    Statement st = db_.Prepare("INSERT INTO Numera (Typ, Cislo, Krat, " + Database::QuoteIdentifier(columns_.numerologyTitle) +
                               ", " + Database::QuoteIdentifier(columns_.numerologyText) + ") VALUES (?, ?, ?, ?, ?)");
    st.BindAll(row.Typ, row.Cislo, row.Krat, row.Titul, row.Text).Run();
    return true;
}

bool NumerologyTexts::Update(const NumerologyText& row) {
    Statement st = db_.Prepare("UPDATE Numera SET " + Database::QuoteIdentifier(columns_.numerologyTitle) + " = ?, " +
                               Database::QuoteIdentifier(columns_.numerologyText) +
                               " = ? WHERE Typ = ? AND Cislo = ? AND Krat = ?");
    st.BindAll(row.Titul, row.Text, row.Typ, row.Cislo, row.Krat).Run();
    // Changes() reports the rows hit by this UPDATE, so false means no row had the key. A row
    // whose values were already equal still counts.
    return db_.Changes() > 0;
}

bool NumerologyTexts::Remove(int typ, int cislo, int krat) {
    Statement st = db_.Prepare("DELETE FROM Numera WHERE Typ = ? AND Cislo = ? AND Krat = ?");
    st.BindAll(typ, cislo, krat).Run();
    // Zero changes means no row had the key.
    return db_.Changes() > 0;
}

}  // namespace orvelan
