// What the numerology, Tibetan, biorhythm and tattva windows share: the heading line of a
// chart's person and moment, the settings they write, and the cell colours of their grids.
#pragma once

#include <QColor>
#include <QString>

#include <string>

namespace orvelan {

struct Clovek;

// Name + ", " + local date and time + " (UT" + zone + ")", and ", " + place with `withPlace`.
QString ChartHeading(const Clovek& c, bool withPlace);
// The local date of a civil moment in the interface language's short form.
QString ChartDate(double civil);

// Writes a setting when the program's settings are writable (not in read-only use).
void StoreSetting(const std::string& key, const std::string& value);
int SettingInt(const std::string& key, int def);

}  // namespace orvelan
