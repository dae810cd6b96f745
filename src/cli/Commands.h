// The commands of orvelan-cli. Each takes the arguments after its name and writes its
// result to `out`; bad input throws UsageError (exit 2), other failures return 1 with a
// line on `err`. A new command is one file with its Run function and one row in main.cpp.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orvelan::cli {

using CommandArgs = std::vector<std::string>;

// chart: the positions of every object of a chart for one moment and place.
int RunChartCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// sun: sunrise, sunset, day length, noon and the three twilights of one day at one place.
int RunSunCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// crossing: the moment a body reaches a longitude, or "none".
int RunCrossingCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// period: transit aspects to a natal chart over a range of days, with their intervals.
int RunPeriodCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// search: the moments a body returns, makes an aspect, enters a house or sign, or the phase returns.
int RunSearchCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// ephemeris: the positions of chosen bodies, or every value of one body, day by day.
int RunEphemerisCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// composite: the midpoint chart of two persons; combined: the chart of their mean moment
// and place.
int RunCompositeCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunCombinedCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

// places: the stored places whose names contain a text.
int RunPlacesCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

// zone: the offset from Universal Time at a stored place or a point on a date.
int RunZoneCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

// numerology: digit counts, life number, sums, weekday and planetary hour of a birth date.
int RunNumerologyCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// pillars: the four pillars of a birth moment, or the Chinese new years of a range of years.
int RunPillarsCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// biorhythm: the three cycles and their marks day by day.
int RunBiorhythmCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// tattvas: the sixty tattva periods of a day.
int RunTattvasCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// import: persons, places and events of the previous version's personal.dbm into this one.
int RunImportCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// oneday: the events of one local day (sign changes or house entries, exact aspects, the Sun).
int RunOneDayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// aspectgraph: a moving planet's distance from a natal object over a span of years.
int RunAspectGraphCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// firdaria: the planetary periods of life.
int RunFirdariaCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// directions: a day after the birth for a year of life.
int RunDirectionsCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// datespan and dateadd: the date calculator.
int RunDateSpanCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunDateAddCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// birthdays: the stored persons born on a month and day.
int RunBirthdaysCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// report-keys: the keys of the texts the natal interpretation report looks for.
int RunReportKeysCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
// report: the natal interpretation report as plain text or HTML.
int RunReportCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace orvelan::cli
