/*
 * Selects the ID and one name column of a table and returns the rows in ID order. A non-empty text
 * adds a Upper(...) LIKE filter, and its pattern is bound as parameter 1. Each row's detail is
 * left empty.
 */
#include "store/NameQuery.h"

#include "store/Database.h"
#include "store/TextSearch.h"

namespace orvelan {

std::vector<NameRow> NameQuery::Rows(Database& db, const std::string& table, const std::string& column,
                                     const std::string& contains) {
    const std::string col = Database::QuoteIdentifier(column);
    std::string sql = "SELECT ID, " + col + " FROM " + Database::QuoteIdentifier(table);
    if (!contains.empty()) sql += " WHERE Upper(" + col + ") LIKE ?" + TextSearch::kEscape;
    sql += " ORDER BY ID";
    Statement s = db.Prepare(sql);
    if (!contains.empty()) s.Bind(1, TextSearch::ContainsPattern(contains));
    std::vector<NameRow> rows;
    while (s.Step()) rows.push_back({s.ColumnInt(0), s.ColumnText(1), std::string()});
    return rows;
}

}  // namespace orvelan
