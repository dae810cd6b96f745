/*
 * Implements the in-memory settings and phrase sources; settings keys compare case-insensitively,
 * so "Sider" and "SIDER" name the same row.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <cctype>

namespace orvelan {

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    // Bytes go to tolower as unsigned char, which keeps non-ASCII bytes in the range tolower
    // accepts.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

std::string MapSettings::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    // An empty stored value falls back to the default, just like a missing key.
    if (it == values_.end() || it->second.empty()) return def;
    return it->second;
}

bool MapSettings::GetBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Any other stored text, including "true" or an empty string, reads as false.
    return it->second == "1";
}

std::string MapPhrases::Phrase(int id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace orvelan
