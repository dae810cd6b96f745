#include "store/Transaction.h"

#include "store/Database.h"
#include "store/DatabaseError.h"

namespace orvelan {

Transaction::Transaction(Database& db) : db_(db) {
    db_.Exec("BEGIN IMMEDIATE");
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // Nothing sensible to do in a destructor; SQLite has rolled back already when
        // ROLLBACK itself fails.
    }
}

void Transaction::Commit() {
    db_.Exec("COMMIT");
    open_ = false;
}

}  // namespace orvelan
