// The frame every search window shares: the period from/to (kept under "DatumOd" and
// "DatumDo"), the progress bar with the runner of the search, and the buttons that start,
// interrupt and close. The window adds its own lists between the rows:
//
//   frame_ = SearchFrame(this, [this] { Start(); });
//   layout->addLayout(frame_.DateRow(true));
//   ...
//   frame_.AddBottom(layout, MakeHelpButton());
#pragma once

#include <QString>

#include <functional>

class QDateTimeEdit;
class QDialog;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvelan {

class SearchRunner;

struct SearchFrame {
    SearchFrame() = default;
    // Makes the controls as children of `window`; OK runs `start`, the close button closes.
    SearchFrame(QDialog* window, const std::function<void()>& start);

    // "Period:" (with `withTitle`), from, the first date, to, the second date.
    QHBoxLayout* DateRow(bool withTitle) const;
    // The progress bar, then help, OK, interrupt and close in one row.
    void AddBottom(QVBoxLayout* layout, QWidget* help) const;
    void SetCaptions() const;
    // The stored period, today where none is stored.
    void LoadDates() const;
    void StoreDates() const;
    // False, with the notice and the focus on the first date, when the period runs backwards.
    bool DatesInOrder() const;
    // While a search runs: the inputs `locked` and the frame's own are off, interrupt and
    // progress shown.
    void Lock(bool searching, std::initializer_list<QWidget*> locked) const;

    QLabel* labelDates = nullptr;
    QLabel* labelOd = nullptr;
    QLabel* labelDo = nullptr;
    QDateTimeEdit* dateOd = nullptr;
    QDateTimeEdit* dateDo = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* interrupt = nullptr;
    QPushButton* close = nullptr;
    QProgressBar* progress = nullptr;
    SearchRunner* runner = nullptr;
};

}  // namespace orvelan
