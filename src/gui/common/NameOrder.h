// Names in the alphabetical order of the interface language (Czech "ch" after "h", "č"
// after "c"), which SQLite's byte order does not give.
#pragma once

#include <QLocale>

#include <vector>

#include "gui/common/NameListModel.h"
#include "store/NameRow.h"

namespace orvelan {

class NameOrder {
public:
    // The locale of interface language 0 Czech, 1 Slovak, 2 English.
    static QLocale LocaleOf(int language);
    // The rows sorted by name in that language's order, letter case aside; equal names keep
    // their order.
    static std::vector<NamedRow> Sorted(std::vector<NamedRow> rows, int language);
    // The (ID, UTF-8 name) rows of a repository as sorted rows.
    static std::vector<NamedRow> Sorted(const std::vector<NameRow>& rows, int language);
};

}  // namespace orvelan
