#include "gui/interpretations/NumerologyReport.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "engine/Format.h"
#include "gui/common/UiContext.h"
#include "store/NumerologyTexts.h"

namespace orvelan {

namespace {

QTextCharFormat DocumentFont(int n) {
    const std::string key = "Font" + std::to_string(n);
    const FontSpec spec = ParseFontSpec(UiContext::Settings().GetString(key, "11;0;0;0;0;0;"));
    QTextCharFormat f;
    f.setFontFamilies({QString::fromStdString(UiContext::Settings().GetString(key + "Name", "Arial"))});
    f.setFontPointSize(spec.size > 0 ? spec.size : 11);
    // Colours are stored as Windows colour numbers: 0x00BBGGRR.
    f.setForeground(QColor(spec.colour & 0xFF, (spec.colour >> 8) & 0xFF, (spec.colour >> 16) & 0xFF));
    f.setFontWeight(spec.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(spec.italic);
    f.setFontUnderline(spec.underline);
    f.setFontStrikeOut(spec.strikeOut);
    return f;
}

// A horizontal line of the page's width, then an ordinary paragraph again.
void Rule(QTextCursor& c) {
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    c.insertBlock(rule);
    c.insertBlock(QTextBlockFormat());
}

}  // namespace

void BuildNumerologyReport(QTextDocument& document, const NumerologyReportInput& in, const NumerologyTexts& texts) {
    document.clear();
    QTextCursor c(&document);
    c.beginEditBlock();
    const QTextCharFormat f2 = DocumentFont(2), f3 = DocumentFont(3), f4 = DocumentFont(4), f6 = DocumentFont(6);
    c.insertText(Phrase(557), f2);
    c.insertBlock();
    c.insertBlock();
    c.insertText(Phrase(151) + QStringLiteral(": ") + in.name, f3);
    c.insertBlock();
    c.insertText(Phrase(253) + QStringLiteral(": ") + in.birthDate, f3);
    c.insertBlock();
    Rule(c);
    const QString scale = QStringLiteral("(") + Phrase(168) + QStringLiteral("=0, ") + Phrase(169) + QStringLiteral("=9)");
    const Numerology& n = in.values;
    auto section = [&](int heading, int first, const int values[3]) {
        c.insertText(Phrase(heading), f4);
        c.insertBlock();
        c.insertText(scale, f6);
        c.insertBlock();
        for (int i = 0; i < 3; ++i) {
            c.insertText(Phrase(first + i) + QStringLiteral(": ") + QString::number(values[i]), f6);
            c.insertBlock();
        }
    };
    const int rows[3] = {n.spirit, n.psyche, n.body};
    const int columns[3] = {n.childhood, n.adulthood, n.oldAge};
    section(167, 170, rows);
    c.insertBlock();
    section(173, 174, columns);
    Rule(c);
    auto print = [&](int typ, int cislo, int krat) {
        const auto row = texts.Find(typ, cislo, krat);
        if (!row) return;
        c.insertText(QString::fromStdString(row->Titul), f4);
        c.insertBlock();
        c.insertText(QString::fromStdString(row->Text), f6);
        c.insertBlock();
        c.insertBlock();
    };
    print(1, n.life, 0);
    for (int d = 1; d <= 9; ++d) print(2, d, n.count[static_cast<std::size_t>(d)]);
    c.endEditBlock();
}

}  // namespace orvelan
