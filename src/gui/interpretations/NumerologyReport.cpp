/*
 * Writes the numerology report into a sink as one update. The report has a title, the person's
 * name and birth date, a rule, and two sections. The first section lists spirit, psyche and body,
 * and the second lists childhood, adulthood and old age, each value under a 0-to-9 scale note.
 * After a second rule come the texts for the life number and for each digit 1..9 with the number
 * of times that digit occurs. Texts missing from the store are skipped without a placeholder.
 */
#include "gui/interpretations/NumerologyReport.h"

#include "gui/common/UiContext.h"
#include "report/ReportSink.h"
#include "store/NumerologyTexts.h"

namespace orvelan {

void BuildNumerologyReport(ReportSink& sink, const NumerologyReportInput& in, const NumerologyTexts& texts) {
    auto text = [&](const QString& s, int font) { sink.AddText(s.toStdString(), font); };
    sink.BeginUpdate();
    text(Phrase(557), 2);
    sink.AddLineBreak();
    sink.AddLineBreak();
    text(Phrase(151) + QStringLiteral(": ") + in.name, 3);
    sink.AddLineBreak();
    text(Phrase(253) + QStringLiteral(": ") + in.birthDate, 3);
    sink.AddLineBreak();
    sink.AddHorizontalLine();
    // The scale note names the two ends of the value range, 0 and 9.
    const QString scale = QStringLiteral("(") + Phrase(168) + QStringLiteral("=0, ") + Phrase(169) + QStringLiteral("=9)");
    const Numerology& n = in.values;
    // `first` is the phrase of the first of three consecutive labels, so section(167, 170, rows)
    // labels its values with phrases 170, 171 and 172.
    auto section = [&](int heading, int first, const int values[3]) {
        text(Phrase(heading), 4);
        sink.AddLineBreak();
        text(scale, 6);
        sink.AddLineBreak();
        for (int i = 0; i < 3; ++i) {
            text(Phrase(first + i) + QStringLiteral(": ") + QString::number(values[i]), 6);
            sink.AddLineBreak();
        }
    };
    const int rows[3] = {n.spirit, n.psyche, n.body};
    const int columns[3] = {n.childhood, n.adulthood, n.oldAge};
    section(167, 170, rows);
    sink.AddLineBreak();
    section(173, 174, columns);
    sink.AddHorizontalLine();
    // Looks up a text by kind, number and count; kind 1 is the life number with count 0, kind 2 a
    // digit with its count.
    auto print = [&](int typ, int cislo, int krat) {
        const auto row = texts.Find(typ, cislo, krat);
        if (!row) return;
        sink.AddText(row->Titul, 4);
        sink.AddLineBreak();
        sink.AddMultiLine(row->Text);
        sink.AddLineBreak();
        sink.AddLineBreak();
    };
    print(1, n.life, 0);
    // count is indexed by the digit itself, so index 0 is never read here.
    for (int d = 1; d <= 9; ++d) print(2, d, n.count[static_cast<std::size_t>(d)]);
    sink.EndUpdate();
}

}  // namespace orvelan
