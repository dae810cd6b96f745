// What the interpretation reports read from texty.dbm and kelt.dbm, held in memory: the rows
// of one interpretation set (loaded once, then looked up by key without SQL), the degree
// symbols and the Celtic trees in the interface language.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/TextKey.h"
#include "store/LanguageColumns.h"

namespace orvelan {

class Database;

// The eight key columns of an interpretation text. In a report's query a house 13 stands
// for an unknown house (it takes only texts whose house field is 0).
using InterpretationKey = TextKey;

// How a query compares the sign and house fields: Loose takes a row whose field equals the
// query's value or is 0 (a text for any sign or house); a query house 13 takes only 0.
// Exact takes only equal fields. Typ, the objects and the aspect always compare exactly.
enum class KeyMatch { Loose, Exact };

struct InterpretationRow {
    InterpretationKey key;
    std::string Titul;
    std::string Vyklad;
};

// The rows of one interpretation set.
class InterpretationTexts {
public:
    InterpretationTexts() = default;
    // Rows given directly (tests, tools); they are put into key order.
    explicit InterpretationTexts(std::vector<InterpretationRow> rows);

    // Reads every row of the set whose table `Sady` lists as Tbl = `table` (compared without
    // regard to letter case). The table name used is the one Sady holds, quoted as an
    // identifier; a name Sady does not list, or whose table is missing, gives nullopt.
    static std::optional<InterpretationTexts> Load(Database& texty, const std::string& table);

    // The rows a query takes, in key-column order.
    std::vector<const InterpretationRow*> Find(const InterpretationKey& query, KeyMatch match = KeyMatch::Loose) const;
    std::size_t size() const { return rows_.size(); }
    const std::vector<InterpretationRow>& rows() const { return rows_; }

private:
    std::vector<InterpretationRow> rows_;  // in key order
};

// The degree symbols of table Symbol (system Typ 1..3, degree Uhel 0..359) in one language.
class DegreeSymbols {
public:
    DegreeSymbols() = default;
    // Reads the notes of the language of `columns`; an absent table gives no symbols.
    DegreeSymbols(Database& texty, const LanguageColumns& columns);

    void Set(int typ, int uhel, std::string note);
    // The note of (typ, uhel); nullopt when there is no row. An empty note is returned as
    // it is.
    std::optional<std::string> Note(int typ, int uhel) const;
    // Whether system `typ` has a note for any degree.
    bool HasNotes(int typ) const;

private:
    std::vector<std::optional<std::string>> notes_ = std::vector<std::optional<std::string>>(3 * 360);
};

struct CelticTree {
    int ID = 0;
    std::string Strom;  // the tree's name
    std::string Text;
};

// The trees of table Kelt (kelt.dbm) in one language.
class CelticTrees {
public:
    CelticTrees() = default;
    CelticTrees(Database& kelt, const LanguageColumns& columns);

    void Set(CelticTree tree);
    std::optional<CelticTree> Find(int id) const;

private:
    std::vector<CelticTree> trees_;
};

// Everything a report reads, loaded at once before it is built: the set of table `table`
// (none when Sady does not list it or its table is missing), the degree symbols of texty and
// the trees of kelt in the language of `columns`. The windows pass the files of their
// DataStore, the current set's table and the store's language columns.
struct ReportTextBundle {
    std::optional<InterpretationTexts> set;
    DegreeSymbols symbols;
    CelticTrees trees;

    static ReportTextBundle Load(Database& texty, Database& kelt, const std::string& table, const LanguageColumns& columns);
};

}  // namespace orvelan
