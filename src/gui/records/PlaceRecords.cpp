/*
 * Reads place names from table Mista in the language column that columns_ selects, either as a
 * filtered list through NameQuery or as one name by ID.
 */
#include "gui/records/PlaceRecords.h"

#include "store/Database.h"
#include "gui/records/NameQuery.h"

namespace orvelan {

std::vector<std::pair<int, std::string>> PlaceRecords::List(const std::string& contains) const {
    return NameQuery::Rows(db_, "Mista", columns_.placeName, contains);
}

std::string PlaceRecords::Name(int id) const {
    Statement s = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.placeName) + " FROM Mista WHERE ID = ?");
    s.Bind(1, id);
    return s.Step() ? s.ColumnText(0) : std::string();
}

}  // namespace orvelan
