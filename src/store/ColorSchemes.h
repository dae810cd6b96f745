// The saved colour schemes of the chart drawing (color.dbm: Seznam lists the schemes, Color
// holds one row per colour key of a scheme). The settings window opens color.dbm while it is
// shown and works on it through this class.
//
//   ColorSchemes schemes(files.OpenColor());
//   std::int64_t id = schemes.Save(std::nullopt, "Evening", colours);   // a new scheme
//   for (auto& [key, value] : schemes.Colors(id)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/Database.h"

namespace orvelan {

struct ColorScheme {
    std::int64_t id = 0;
    std::string nazevCZ, nazevSK, nazevEN;
    // The name of language 0 Czech, 1 Slovak or 2 English.
    const std::string& NameIn(int language) const;
};

class ColorSchemes {
public:
    using Colors = std::vector<std::pair<std::string, std::string>>;

    explicit ColorSchemes(Database color) : db_(std::move(color)) {}

    // Every scheme, ordered by its name in `language`.
    std::vector<ColorScheme> List(int language);
    std::size_t Count();
    // The colour rows of a scheme that a load may write into the settings: keys of the form
    // BColorC|BColorP|BColorPoz, group 0..2, "_", item, with a readable value (a colour text,
    // or "0"/"1" for BColorPoz); other rows are left out.
    Colors LoadableColors(std::int64_t scheme);
    // Stores the colours as the scheme's whole set, in one transaction: into the scheme `id`,
    // or a new scheme named `name` in all three languages when `id` is none. Returns its ID.
    std::int64_t Save(std::optional<std::int64_t> id, const std::string& name, const Colors& colors);
    // Deletes the scheme and its colours in one transaction.
    void Remove(std::int64_t id);

    // Whether a key and value may be loaded from a scheme into the settings.
    static bool IsSchemeColor(const std::string& key, const std::string& value);

    Database& database() { return db_; }

private:
    Database db_;
};

}  // namespace orvelan
