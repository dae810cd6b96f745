// The settings store: one text value per key in table Sets of personal.dbm. Keys compare
// without regard to letter case; each caller supplies its own default. Every write goes to
// the file at once. The rows are held in memory as well, so reading costs no query; all
// writes to Sets go through this class (or are followed by Reload).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Settings.h"

namespace orvelan {

class Database;

class SettingsStore : public SettingsSource {
public:
    explicit SettingsStore(Database& personal);  // reads every row

    // The stored value; the default when the key has no row or its value is empty.
    std::string GetString(const std::string& key, const std::string& def) const override;
    // True only for a stored "1" ("true", "yes", "2" and "" are false); the default only
    // when the key has no row.
    bool GetBool(const std::string& key, bool def) const override;
    // The stored value read as a decimal integer; the default when the key has no row, its
    // value is empty or not a whole number.
    int GetInt(const std::string& key, int def) const;
    bool Has(const std::string& key) const;

    // Updates the key's row or inserts one, and writes it to the file at once. When the
    // write fails the new value stays in memory and DatabaseError is thrown.
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value) { SetString(key, value ? "1" : "0"); }
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    // Several keys in one transaction: all are written or, when a write fails, none (the
    // values in memory are read back from the file and DatabaseError is thrown).
    void SetMany(const std::vector<std::pair<std::string, std::string>>& values);

    // Re-reads every row (after Sets was written other than through this store).
    void Reload();

    // Every row, ordered by key.
    const std::map<std::string, std::string, CaseInsensitiveLess>& rows() const { return values_; }

private:
    Database& db_;
    std::map<std::string, std::string, CaseInsensitiveLess> values_;
};

}  // namespace orvelan
