/*
 * Stores named colour schemes in two tables: Seznam holds one row per scheme with its Czech,
 * Slovak and English names, and Color holds the scheme's key/value pairs under the same ID. List
 * and Count read Seznam, and LoadableColors passes a scheme's pairs through IsSchemeColor. Save
 * and Remove change both tables inside one Transaction that is committed only after every
 * statement has run.
 */
#include "store/ColorSchemes.h"

#include "store/ColorText.h"
#include "store/Statement.h"
#include "store/Transaction.h"

namespace orvelan {

const std::string& ColorScheme::NameIn(int language) const {
    // Language 1 is Slovak, 2 is English, and any other value falls back to Czech.
    if (language == 1) return nazevSK;
    if (language == 2) return nazevEN;
    return nazevCZ;
}

std::vector<ColorScheme> ColorSchemes::List(int language) {
    // The ORDER BY column comes from this fixed list, never from outside.
    const char* column = language == 1 ? "NazevSK" : language == 2 ? "NazevEN" : "NazevCZ";
    Statement s = db_.Prepare(std::string("SELECT ID, NazevCZ, NazevSK, NazevEN FROM Seznam ORDER BY ") + column +
                              ", ID");
    std::vector<ColorScheme> list;
    while (s.Step()) list.push_back({s.ColumnInt64(0), s.ColumnText(1), s.ColumnText(2), s.ColumnText(3)});
    return list;
}

std::size_t ColorSchemes::Count() {
    Statement s = db_.Prepare("SELECT COUNT(*) FROM Seznam");
    // With no result row the count is 0.
    return s.Step() ? static_cast<std::size_t>(s.ColumnInt64(0)) : 0;
}

bool ColorSchemes::IsSchemeColor(const std::string& key, const std::string& value) {
    std::string rest;
    bool flag = false;
    // BColorPoz must be tried before BColorP, which is its prefix; otherwise "BColorPoz0_1" would
    // leave the rest "oz0_1" and fail. A key without any of these prefixes leaves rest empty and
    // fails the length test.
    for (const char* prefix : {"BColorPoz", "BColorC", "BColorP"}) {
        const std::string p(prefix);
        if (key.compare(0, p.size(), p) == 0) {
            rest = key.substr(p.size());
            flag = p == "BColorPoz";
            break;
        }
    }
    // group digit 0..2, "_", one or two digits
    if (rest.size() < 3 || rest.size() > 4 || rest[0] < '0' || rest[0] > '2' || rest[1] != '_') return false;
    for (std::size_t i = 2; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return false;
    // BColorPoz keys hold on/off flags; the other keys must parse as a colour.
    if (flag) return value == "0" || value == "1";
    return ColorText::Parse(value).has_value();
}

ColorSchemes::Colors ColorSchemes::LoadableColors(std::int64_t scheme) {
    // rowid order returns the pairs in the order Save inserted them.
    Statement s = db_.Prepare("SELECT Klic, Barva FROM Color WHERE ID = ? ORDER BY rowid");
    s.Bind(1, scheme);
    Colors colors;
    while (s.Step()) {
        std::string key = s.ColumnText(0), value = s.ColumnText(1);
        if (IsSchemeColor(key, value)) colors.emplace_back(std::move(key), std::move(value));
    }
    return colors;
}

// With an id, that scheme's colours are replaced and its names are left as they are. Without one,
// a new Seznam row gets the name in all three languages, and its row ID becomes the scheme ID that
// is returned.
std::int64_t ColorSchemes::Save(std::optional<std::int64_t> id, const std::string& name, const Colors& colors) {
    Transaction transaction(db_);
    std::int64_t scheme = 0;
    if (id) {
        scheme = *id;
    } else {
        db_.Prepare("INSERT INTO Seznam (NazevCZ, NazevSK, NazevEN) VALUES (?, ?, ?)").BindAll(name, name, name).Run();
        scheme = db_.LastInsertRowId();
    }
    db_.Prepare("DELETE FROM Color WHERE ID = ?").Bind(1, scheme).Run();
    Statement insert = db_.Prepare("INSERT INTO Color (ID, Klic, Barva) VALUES (?, ?, ?)");
    for (const auto& [key, value] : colors) {
        // Resetting before each rebind lets one prepared statement insert every pair.
        insert.Reset();
        insert.BindAll(scheme, key, value).Run();
    }
    transaction.Commit();
    return scheme;
}

void ColorSchemes::Remove(std::int64_t id) {
    Transaction transaction(db_);
    // The scheme's colours are deleted first, then its Seznam row.
    db_.Prepare("DELETE FROM Color WHERE ID = ?").Bind(1, id).Run();
    db_.Prepare("DELETE FROM Seznam WHERE ID = ?").Bind(1, id).Run();
    transaction.Commit();
}

}  // namespace orvelan
