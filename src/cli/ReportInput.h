// The natal chart of the report commands (report-keys, report): the chart inputs of the
// chart command and the display masks, computed into the natal slot and turned into a
// report request as the interpretation window does.
#pragma once

#include <iosfwd>

#include "report/InterpretationReport.h"

namespace orvelan::cli {

class ArgumentParser;

// --jd | --date with --zone, --lat/--lon | --place, --house, --unknown-time, --sidereal,
// --objects MASK195, --aspect-kinds MASK20.
void AddReportChartOptions(ArgumentParser& p);
// Computes the chart into the natal slot of `engine` and fills the request (natal report).
// The masks default to the stored ones of the natal workspace.
ReportRequest ReadReportRequest(const ArgumentParser& p, EngineState& engine, std::ostream& err);

}  // namespace orvelan::cli
