/*
 * Loads report texts from the text databases into memory and answers lookups without SQL.
 * InterpretationTexts sorts its rows by key, so Find can jump by binary search to the run of one
 * Typ and Planeta1 and filter the rest field by field. DegreeSymbols keeps a fixed table of 3 ×
 * 360 optional notes, and CelticTrees keeps a short list. ReportTextBundle::Load fills all three
 * from the given databases in one call.
 */
#include "store/ReportTexts.h"

#include <algorithm>
#include <tuple>

#include "store/AsciiCase.h"
#include "store/Database.h"
#include "store/Statement.h"

namespace orvelan {

namespace {

constexpr int kUnknownHouse = 13;

// A sign or house field of a row against the query's value.
bool FieldMatches(int row, int query, KeyMatch match) {
    // Exact gives no special meaning to 0: a row with sign 0 matches only a query with sign 0.
    if (match == KeyMatch::Exact) return row == query;
    if (query == kUnknownHouse) return row == 0;  // house unknown: only texts for any house
    // Loose: query house 5 takes rows with house 5 or 0, while query house 13 takes only rows with
    // house 0.
    return row == query || row == 0;
}

}  // namespace

InterpretationTexts::InterpretationTexts(std::vector<InterpretationRow> rows) : rows_(std::move(rows)) {
    // stable_sort keeps rows with equal keys in the order given, so Find returns such rows in that
    // order.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const InterpretationRow& a, const InterpretationRow& b) { return a.key < b.key; });
}

std::optional<InterpretationTexts> InterpretationTexts::Load(Database& texty, const std::string& table) {
    // The name that goes into the SQL text is the one Sady holds, never the caller's.
    std::string listed;
    {
        Statement s = texty.Prepare("SELECT Tbl FROM Sady ORDER BY rowid");
        while (s.Step()) {
            const std::string tbl = s.ColumnText(0);
            // The first Sady row in rowid order that matches wins, and its spelling is the one
            // kept for the query.
            if (EqualsNoCase(tbl, table)) {
                listed = tbl;
                break;
            }
        }
    }
    // A table listed in Sady but absent from the file also gives nullopt rather than an empty set.
    if (listed.empty() || !texty.HasTable(listed)) return std::nullopt;
    std::vector<InterpretationRow> rows;
    Statement s = texty.Prepare("SELECT Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad FROM " +
                                Database::QuoteIdentifier(listed));
    while (s.Step()) {
        InterpretationRow r;
        r.key = {s.ColumnInt(0), s.ColumnInt(1), s.ColumnInt(2), s.ColumnInt(3),
                 s.ColumnInt(4), s.ColumnInt(5), s.ColumnInt(6), s.ColumnInt(7)};
        r.Titul = s.ColumnText(8);
        r.Vyklad = s.ColumnText(9);
        rows.push_back(std::move(r));
    }
    return InterpretationTexts(std::move(rows));
}

std::vector<const InterpretationRow*> InterpretationTexts::Find(const InterpretationKey& q, KeyMatch match) const {
    std::vector<const InterpretationRow*> found;
    // Rows are in key order, so the rows of (Typ, Planeta1) form one run.
    auto lower = std::lower_bound(rows_.begin(), rows_.end(), q, [](const InterpretationRow& r, const InterpretationKey& k) {
        return std::tie(r.key.Typ, r.key.Planeta1) < std::tie(k.Typ, k.Planeta1);
    });
    for (auto it = lower; it != rows_.end() && it->key.Typ == q.Typ && it->key.Planeta1 == q.Planeta1; ++it) {
        const InterpretationKey& k = it->key;
        // The aspect and second object must match exactly before the sign and house tests run.
        if (k.Aspekt != q.Aspekt || k.Planeta2 != q.Planeta2) continue;
        if (!FieldMatches(k.Znameni1, q.Znameni1, match) || !FieldMatches(k.Dum1, q.Dum1, match) ||
            !FieldMatches(k.Znameni2, q.Znameni2, match) || !FieldMatches(k.Dum2, q.Dum2, match))
            continue;
        found.push_back(&*it);
    }
    return found;
}

DegreeSymbols::DegreeSymbols(Database& texty, const LanguageColumns& columns) {
    if (!texty.HasTable("Symbol")) return;
    Statement s = texty.Prepare("SELECT Typ, Uhel, " + Database::QuoteIdentifier(columns.symbolNote) +
                                " FROM Symbol ORDER BY rowid DESC");
    // Read last to first, so the first row of a key is the one kept.
    while (s.Step()) Set(s.ColumnInt(0), s.ColumnInt(1), s.ColumnText(2));
}

void DegreeSymbols::Set(int typ, int uhel, std::string note) {
    // Keys outside typ 1..3 or degree 0..359 are dropped without notice.
    if (typ < 1 || typ > 3 || uhel < 0 || uhel >= 360) return;
    // Each system takes 360 consecutive slots, so typ 2, uhel 15 lands at 360 + 15 = 375.
    notes_[static_cast<std::size_t>((typ - 1) * 360 + uhel)] = std::move(note);
}

std::optional<std::string> DegreeSymbols::Note(int typ, int uhel) const {
    if (typ < 1 || typ > 3 || uhel < 0 || uhel >= 360) return std::nullopt;
    // Returns a copy of the stored optional: an unset slot gives nullopt and an empty note gives
    // an empty string.
    return notes_[static_cast<std::size_t>((typ - 1) * 360 + uhel)];
}

bool DegreeSymbols::HasNotes(int typ) const {
    if (typ < 1 || typ > 3) return false;
    for (int uhel = 0; uhel < 360; ++uhel) {
        const auto& note = notes_[static_cast<std::size_t>((typ - 1) * 360 + uhel)];
        // A slot holding an empty note does not count.
        if (note && !note->empty()) return true;
    }
    return false;
}

CelticTrees::CelticTrees(Database& kelt, const LanguageColumns& columns) {
    if (!kelt.HasTable("Kelt")) return;
    Statement s = kelt.Prepare("SELECT ID, " + Database::QuoteIdentifier(columns.celticTree) + ", " +
                               Database::QuoteIdentifier(columns.celticText) + " FROM Kelt ORDER BY ID");
    while (s.Step()) Set({s.ColumnInt(0), s.ColumnText(1), s.ColumnText(2)});
}

void CelticTrees::Set(CelticTree tree) {
    // Linear scan; Kelt is read in ID order, so of several rows with one ID the first one read is
    // kept.
    for (auto& t : trees_)
        if (t.ID == tree.ID) return;  // the first row of an ID counts
    trees_.push_back(std::move(tree));
}

std::optional<CelticTree> CelticTrees::Find(int id) const {
    for (const auto& t : trees_)
        if (t.ID == id) return t;
    return std::nullopt;
}

ReportTextBundle ReportTextBundle::Load(Database& texty, Database& kelt, const std::string& table,
                                        const LanguageColumns& columns) {
    ReportTextBundle b;
    // A missing set leaves set empty while the symbols and trees still load.
    b.set = InterpretationTexts::Load(texty, table);
    b.symbols = DegreeSymbols(texty, columns);
    b.trees = CelticTrees(kelt, columns);
    return b;
}

}  // namespace orvelan
