/*
 * Sorts name rows by the interface language's collation through precomputed sort keys. Each name
 * gets one key paired with its index; the pairs are sorted stably and the rows are then moved into
 * that order.
 */
#include "gui/common/NameOrder.h"

#include <QCollator>

#include <algorithm>
#include <utility>

namespace orvelan {

QLocale NameOrder::LocaleOf(int language) {
    // Any number other than 1 or 2 gives the Czech locale.
    switch (language) {
        case 1:
            return QLocale(QLocale::Slovak, QLocale::Slovakia);
        case 2:
            return QLocale(QLocale::English, QLocale::UnitedKingdom);
        default:
            return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    }
}

std::vector<NamedRow> NameOrder::Sorted(std::vector<NamedRow> rows, int language) {
    // The collator ignores letter case, so "praha" and "Praha" compare equal.
    QCollator collator(LocaleOf(language));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(rows.size());
    // Each name's key is computed once, so the comparisons during the sort do not collate the
    // strings again; the index links the key to its row.
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(collator.sortKey(rows[i].name), i);
    // The stable sort keeps equal names in input order: two "Praha" rows with IDs 5 and 9 stay 5
    // then 9.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<NamedRow> sorted;
    sorted.reserve(rows.size());
    // The rows are moved out of the by-value input, which is left with moved-from entries.
    for (const auto& k : keys) sorted.push_back(std::move(rows[k.second]));
    return sorted;
}

std::vector<NamedRow> NameOrder::Sorted(const std::vector<NameRow>& rows, int language) {
    std::vector<NamedRow> named;
    named.reserve(rows.size());
    // Names and details are converted from UTF-8 before the sort.
    for (const NameRow& row : rows) named.push_back({row.id, QString::fromStdString(row.name), QString::fromStdString(row.detail)});
    return Sorted(std::move(named), language);
}

}  // namespace orvelan
