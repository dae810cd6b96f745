// orvelan-cli report (--jd JD | --date ... --zone HOURS) (--lat DEG --lon DEG | --place ID)
//                    [--house 1..16] [--unknown-time] [--sidereal] [--objects MASK195]
//                    [--aspect-kinds MASK20] [--name TEXT] [--set TABLE] [--format text|html]
#include <ostream>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/ReportInput.h"
#include "cli/UsageError.h"
#include "engine/EngineState.h"
#include "report/PlainSinks.h"
#include "store/DatabaseFiles.h"
#include "store/InterpretationSets.h"
#include "store/LanguageColumns.h"

namespace orvelan::cli {

namespace {

// The command's help text. Unlike the other commands, its formats are text and html.
const char* kReportHelp =
    "usage: orvelan-cli report (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS)\n"
    "                          (--lat DEG --lon DEG | --place ID) [--house 1..16] [--unknown-time]\n"
    "                          [--sidereal] [--objects MASK] [--aspect-kinds MASK] [--name TEXT]\n"
    "                          [--set TABLE] [--format text|html]\n"
    "\n"
    "Prints the natal interpretation report of the chart as the texts window shows it: the\n"
    "title and header, and the sections switched on in the settings Vyklad0..Vyklad9\n"
    "(positions, aspects, characteristics, interpretations, degree symbols, Celtic tree; the\n"
    "chart picture is left out). The texts come from the interpretation set whose table is\n"
    "--set (a Tbl of table Sady; default the current set, setting \"Sada\"); a text the set\n"
    "lacks gets one line saying so. Names, labels and numbers are in the language of the\n"
    "settings (\"jazyk\"). --format html writes a whole HTML page (default text).\n"
    "The chart options are those of report-keys.\n"
    "\n"
    "options:\n";

}  // namespace

// Checks the options, then loads the interpretation set and the Celtic texts. It builds the report
// request and renders it through a text or HTML sink, sending any notices to err.
int RunReportCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    ArgumentParser p;
    AddReportChartOptions(p);
    p.AddOption("--name", "TEXT", "the name in the header (default \"orvelan-cli\")");
    p.AddOption("--set", "TABLE", "the interpretation set's table (default: the current set)");
    p.AddOption("--format", "text|html", "output format (default text)");
    if (!ParseCommandLine(p, args, out, kReportHelp)) return 0;
    // Only text and html are accepted here, so ReadFormat's tsv and json do not apply.
    const std::string format = p.Has("--format") ? p.Value("--format") : "text";
    if (format != "text" && format != "html") throw UsageError("--format: \"" + format + "\" is neither text nor html");
    // A --name that is not valid UTF-8 is refused before anything is loaded.
    if (p.Has("--name") && !IsUtf8(p.Value("--name"))) throw UsageError("--name: the text is not UTF-8");

    CliEngine engine(p.Has("--sidereal"));
    // --set takes precedence; otherwise the "Sada" setting is used, with
    // InterpretationSets::kDefaultTable when that setting is absent.
    const std::string table =
        p.Has("--set") ? p.Value("--set") : engine->settings->GetString("Sada", InterpretationSets::kDefaultTable);
    Database texty = DatabaseFiles::OpenReadOnly(ProgramFolder(), "texty");
    Database kelt = DatabaseFiles::OpenReadOnly(ProgramFolder(), "kelt");
    // The language follows the "jazyk" setting, and "0" is used when the setting is missing.
    const LanguageColumns columns = LanguageColumns::For(LanguageColumns::FromSetting(engine->settings->GetString("jazyk", "0")));
    const ReportTextBundle texts = ReportTextBundle::Load(texty, kelt, table, columns);
    // A missing set named by --set is a usage error. A missing current set is reported on err with
    // exit status 1.
    if (!texts.set) {
        if (p.Has("--set")) throw UsageError("--set: there is no interpretation set \"" + table + "\"");
        err << "orvelan-cli report: the current interpretation set \"" << table << "\" is missing\n";
        return 1;
    }
    // The request is read only after the set has been found, so a missing set stops the command
    // before any chart input is read.
    ReportRequest request = ReadReportRequest(p, *engine, err);
    // The name replaces the person's name in both the chart and the natal person of the request.
    if (p.Has("--name")) request.chart.person.Jmeno = request.natal.person.Jmeno = p.Value("--name");
    request.sections[section::Picture] = false;  // neither text nor this HTML carries the wheel

    ReportSources sources;
    sources.phrases = engine->phrases;
    sources.settings = engine->settings;
    // sources holds pointers into texts, which stays alive until BuildInterpretationReport has
    // returned.
    sources.texts = &*texts.set;
    sources.symbols = &texts.symbols;
    sources.trees = &texts.trees;

    ReportOutcome outcome;
    if (format == "html") {
        HtmlReportSink sink;
        outcome = BuildInterpretationReport(request, sources, sink);
        out << sink.Page(engine->phrases->Phrase(364));
    } else {
        TextReportSink sink;
        outcome = BuildInterpretationReport(request, sources, sink);
        out << sink.text();
        // A final newline is added only when the text is not empty and lacks one.
        if (!sink.text().empty() && sink.text().back() != '\n') out << '\n';
    }
    // Notices the window shows in a message (a tree without its text).
    for (int phrase : outcome.noticePhrases) err << "orvelan-cli report: " << engine->phrases->Phrase(phrase) << "\n";
    return 0;
}

}  // namespace orvelan::cli
