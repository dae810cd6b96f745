// A fresh "personal.dbm" in a temporary folder with the tables of the shipped schema
// (data/personal/schema.sql) and no rows: the small fixture of the repository tests, which
// insert only the rows each case needs.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "store/Database.h"
#include "store/TempFolder.h"

namespace orvelan::testing {

class EmptyPersonal : public TempFolder {
public:
    EmptyPersonal() : db((path() / "personal.dbm").string(), Database::Mode::Create) {
        std::ifstream schema(std::string(ORVELAN_SOURCE_DIR) + "/data/personal/schema.sql");
        std::ostringstream text;
        text << schema.rdbuf();
        db.Exec(text.str());
    }

    Database db;
};

}  // namespace orvelan::testing
