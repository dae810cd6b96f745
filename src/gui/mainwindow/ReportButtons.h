// The report and tool buttons of the left page control, one page per workspace. A button
// whose window is not part of the program yet stays disabled.
#pragma once

#include <QTabWidget>

#include <map>
#include <utility>
#include <vector>

class QPushButton;

namespace orvelan {

enum class Report {
    Celtic, Interpretations, Summary, Table, Aspects, Parallels, OneDay, Ephemerides, Tibetan, Tattvas,
    Numerology, Animation, Sun, Constellation, Biorhythms, Firdaria, Combined, Composite, Swap, Directions,
    AspectsOverPeriod, AspectGraphs
};

class ReportButtons : public QTabWidget {
    Q_OBJECT
public:
    explicit ReportButtons(QWidget* parent = nullptr);

    void SetCaptions();
    // The button of `report` on workspace page `tab` (0 Ted .. 3 Tranz); nullptr when that
    // page has none.
    QPushButton* Button(int tab, Report report) const;
    // Enables the report on every page that has it (its window exists).
    void SetAvailable(Report report, bool available);
    bool IsAvailable(Report report) const;

signals:
    void Clicked(Report report);

private:
    std::map<std::pair<int, Report>, QPushButton*> buttons_;
    std::map<Report, bool> available_;
};

}  // namespace orvelan
