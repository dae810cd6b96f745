/*
 * Keeps a case-insensitive map of the Sets rows in memory and writes each change straight to the
 * file. The constructor and Reload fill the map with one query, and the getters read only the map.
 * GetInt parses through GetString, so an empty value also yields the default. SetString changes
 * the map before the row, so SetMany relies on Reload to bring the map back in line after a failed
 * transaction.
 */
#include "store/SettingsStore.h"

#include "store/DatabaseError.h"
#include "store/Transaction.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "store/Database.h"

namespace orvelan {

SettingsStore::SettingsStore(Database& personal) : db_(personal) { Reload(); }

void SettingsStore::Reload() {
    // Cleared first so that rows deleted from the file also drop out of the map.
    values_.clear();
    Statement s = db_.Prepare("SELECT Klic, Value FROM Sets");
    while (s.Step()) values_[s.ColumnText(0)] = s.ColumnText(1);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return def;
    return it->second;
}

bool SettingsStore::GetBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    return it->second == "1";
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    const std::string text = GetString(key, std::string());
    if (text.empty()) return def;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Anything but a whole decimal number gives the default: "12abc" stops at 'a', so *end is not
    // NUL. Where long is wider than int, "99999999999" passes strtol but fails the INT_MAX test.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT_MIN || value > INT_MAX) return def;
    return static_cast<int>(value);
}

bool SettingsStore::Has(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    // Keep the spelling of an existing key; a new key is stored as the caller wrote it.
    auto it = values_.find(key);
    if (it != values_.end()) it->second = value;
    else values_.emplace(key, value);
    // Zero changed rows means no row matches the key in any letter case, so a new row is inserted.
    Statement update = db_.Prepare("UPDATE Sets SET Value = ? WHERE Klic = ? COLLATE NOCASE");
    update.BindAll(value, key).Run();
    if (db_.Changes() == 0) db_.Prepare("INSERT INTO Sets (Klic, Value) VALUES (?, ?)").BindAll(key, value).Run();
}

void SettingsStore::SetMany(const std::vector<std::pair<std::string, std::string>>& values) {
    try {
        Transaction transaction(db_);
        for (const auto& [key, value] : values) SetString(key, value);
        transaction.Commit();
    } catch (const DatabaseError&) {
        Reload();
        throw;
    }
}

}  // namespace orvelan
