// A date-time edit that takes what is typed as it stands: the whole text can be typed over
// ("5.3.1990 14:30", with or without the spaces), a date that does not exist (31. 2.) is
// never turned into another day, and leaving the field or pressing Enter with such a text
// tells the user, puts the focus back and keeps the text for mending — the value stays the
// last valid one until then. The arrows and the sections work as in any date-time edit.
#pragma once

#include <QDateTimeEdit>

namespace orvelan {

class CivilDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit CivilDateTimeEdit(QWidget* parent = nullptr);
    // An edit of the date alone, in the date form of the interface language, with a calendar.
    static CivilDateTimeEdit* MakeDate(QWidget* parent);

    // Reads day, month and year, and with `withTime` hour and minute (seconds optional), in
    // that order, separated by anything but digits. False when the text names no such
    // moment or the year has not four digits.
    static bool Parse(const QString& text, bool withTime, QDateTime* out);

    // The text stands for a valid moment within the edit's range (nothing waits for mending).
    bool TextIsValid() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool WithTime() const;
    void Refuse();

    bool telling_ = false;
};

}  // namespace orvelan
