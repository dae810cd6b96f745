// The controls the pages of the persons window make alike: named line edits, captions that
// end in ":", and date pickers over the range of dates the program computes charts for.
#pragma once

#include <QString>

class QDateTimeEdit;
class QLineEdit;
class QWidget;

namespace orvelan {

class RecordControls {
public:
    static QLineEdit* LineEdit(const char* objectName, QWidget* parent);
    // The phrase followed by ":".
    static QString Caption(int phrase);
    // Dates from 1500 to 3000, with room for dates of the Julian calendar before their
    // conversion; with or without the time of day.
    static void PrepareDatePicker(QDateTimeEdit* edit, int language, bool withTime);
    // The clock's present moment as local civil time.
    static double Now();
};

}  // namespace orvelan
