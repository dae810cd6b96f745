// How the engine reads the user's settings and the phrase texts it composes.
// The settings store implements these for the program; tests and tools use MapSettings.
#pragma once

#include <map>
#include <string>

namespace orvelan {

class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    // The stored value; the default when the key has no row or its value is empty.
    virtual std::string GetString(const std::string& key, const std::string& def) const = 0;
    // True only for a stored "1"; the default only when the key has no row.
    virtual bool GetBool(const std::string& key, bool def) const = 0;
};

class PhraseSource {
public:
    virtual ~PhraseSource() = default;
    // The text of phrase `id` in the current language; empty when there is none.
    virtual std::string Phrase(int id) const = 0;
};

// Keys compare without regard to ASCII letter case, as in the settings table.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// Settings held in memory: the engine's defaults for tests, tools and a program without a store.
class MapSettings : public SettingsSource {
public:
    std::string GetString(const std::string& key, const std::string& def) const override;
    bool GetBool(const std::string& key, bool def) const override;
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }
    void Remove(const std::string& key) { values_.erase(key); }

private:
    std::map<std::string, std::string, CaseInsensitiveLess> values_;
};

class MapPhrases : public PhraseSource {
public:
    std::string Phrase(int id) const override;
    void Set(int id, const std::string& text) { texts_[id] = text; }

private:
    std::map<int, std::string> texts_;
};

}  // namespace orvelan
