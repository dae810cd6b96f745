// A transaction that rolls back unless committed (scope guard over BEGIN/COMMIT).
#pragma once

namespace orvelan {

class Database;

class Transaction {
public:
    explicit Transaction(Database& db);  // BEGIN IMMEDIATE
    ~Transaction();                      // ROLLBACK unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& db_;
    bool open_ = false;
};

}  // namespace orvelan
