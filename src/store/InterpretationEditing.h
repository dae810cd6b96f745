// Editing the interpretation sets of texty.dbm: the texts of a set table under a key, and
// the sets themselves (table Sady with one table per set).
//
// Table names come from Sady (or are made here), are checked against the tables that exist
// and enter SQL only as quoted identifiers; key values and texts are always bound. The name
// a user gives a set is only ever a bound value of Sady.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/TextKey.h"

namespace orvelan {

class Database;

struct InterpretationText {
    std::int64_t rowid = 0;
    TextKey key;
    std::string Titul;
    std::string Vyklad;
};

class InterpretationEditing {
public:
    explicit InterpretationEditing(Database& texty);

    // --- Texts of set table `table`.
    // The rows whose kind equals key.Typ and whose fields equal every non-zero field of the
    // key, whatever their other fields hold; in key order.
    std::vector<InterpretationText> Matching(const std::string& table, const TextKey& key);
    // The rows stored under exactly this eight-column key.
    int CountExact(const std::string& table, const TextKey& key);
    // A new row; returns its rowid.
    std::int64_t Insert(const std::string& table, const TextKey& key, const std::string& titul,
                        const std::string& vyklad);
    // Changes only the title and the text of a row: its key stays.
    void UpdateText(const std::string& table, std::int64_t rowid, const std::string& titul,
                    const std::string& vyklad);
    void Remove(const std::string& table, std::int64_t rowid);

    // --- Sets.
    // Whether `table` may be treated as a set table: it exists, has the ten set columns and
    // is none of the texts database's own tables (Sady, Symbol, Numera).
    bool IsSetTable(const std::string& table);
    // Makes a new set: a table named by a random number 0..99 999 999 (drawn again while the
    // name is taken), with the set columns and the unique key index, and its Sady row, all in
    // one transaction. Returns the table name. `draw` gives the random numbers.
    std::string CreateSet(const std::string& nazev, const std::string& popis, const std::function<long()>& draw);
    // Changes the name and description of the set of table `tbl`.
    void UpdateSet(const std::string& tbl, const std::string& nazev, const std::string& popis);

    enum class DeleteRefusal {
        None,       // deleted
        LastSet,    // Sady holds no other set
        NotASet,    // not listed in Sady, missing, without the set columns, or a table of the file
    };
    // Deletes the set of table `tbl`: its table is dropped and its Sady row deleted in one
    // transaction. `replacement` receives the table of the set to make current instead (the
    // first other listed set by name), chosen before anything is deleted.
    DeleteRefusal DeleteSet(const std::string& tbl, std::string* replacement);

private:
    Database& db_;
};

}  // namespace orvelan
