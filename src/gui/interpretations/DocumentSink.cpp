/*
 * Writes report output into a QTextDocument through a QTextCursor that stays at the document's
 * end. The constructor reads document fonts 2..6 from the settings once and keeps them. Each text,
 * break and rule is then written in one of those stored formats, with font 6 as the fallback and
 * the format for breaks and rules. The chart picture is fetched from a callback and stored as an
 * image resource of the document. BeginUpdate/EndUpdate group the writes into one edit block.
 */
#include "gui/interpretations/DocumentSink.h"

#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

#include "engine/Format.h"
#include "engine/Settings.h"

namespace orvelan {

namespace {
const char* DefaultSpec(int n) {
    switch (n) {
    case 2: return "24;0;0;0;0;0;";
    case 3:
    case 5: return "14;0;0;0;0;0;";
    case 4: return "16;0;0;0;0;0;";
    case 6: return "12;0;0;0;0;0;";
    default: return "11;0;0;0;0;0;";
    }
}
}  // namespace

QTextCharFormat DocumentFont(const SettingsSource& settings, int n) {
    const std::string key = "Font" + std::to_string(n);
    const FontSpec spec = ParseFontSpec(settings.GetString(key, DefaultSpec(n)));
    QTextCharFormat f;
    f.setFontFamilies({QString::fromStdString(settings.GetString(key + "Name", "Arial"))});
    // A size that is zero or negative falls back to 11 points.
    f.setFontPointSize(spec.size > 0 ? spec.size : 11);
    // The low byte is red, the next green, the next blue, so 0x0000FF gives pure red and 0xFF0000
    // gives pure blue.
    f.setForeground(QColor(spec.colour & 0xFF, (spec.colour >> 8) & 0xFF, (spec.colour >> 16) & 0xFF));
    f.setFontWeight(spec.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(spec.italic);
    f.setFontUnderline(spec.underline);
    f.setFontStrikeOut(spec.strikeOut);
    return f;
}

QFont DocumentQFont(const SettingsSource& settings, int n) {
    const QTextCharFormat f = DocumentFont(settings, n);
    // An empty family list gives an empty family name here, because value(0) returns an empty
    // string.
    QFont font(f.fontFamilies().toStringList().value(0));
    font.setPointSizeF(f.fontPointSize());
    font.setBold(f.fontWeight() >= QFont::Bold);
    font.setItalic(f.fontItalic());
    font.setUnderline(f.fontUnderline());
    font.setStrikeOut(f.fontStrikeOut());
    return font;
}

const char* DocumentSink::PictureName() { return "orvelan-chart.png"; }

DocumentSink::DocumentSink(QTextDocument& document, const SettingsSource& settings, std::function<QImage()> picture)
    : document_(document), cursor_(&document), picture_(std::move(picture)) {
    // Only slots 2..6 are filled; slots 0 and 1 keep default formats and are never used, because
    // AddText maps every other number to 6.
    for (int n = 2; n <= 6; ++n) fonts_[static_cast<std::size_t>(n)] = DocumentFont(settings, n);
    // Moving to End makes the sink append after whatever the document already holds.
    cursor_.movePosition(QTextCursor::End);
}

void DocumentSink::AddText(const std::string& text, int font) {
    // The default argument 0 and any value outside 2..6 both write in font 6.
    const int n = font >= 2 && font <= 6 ? font : 6;
    cursor_.insertText(QString::fromStdString(text), fonts_[static_cast<std::size_t>(n)]);
}

void DocumentSink::AddLineBreak() {
    QTextBlockFormat plain;
    cursor_.insertBlock(plain, fonts_[6]);
}

// CRLF pairs become single breaks; a lone CR stays in the text. There is no break after the last
// line, and an empty string inserts one empty piece.
void DocumentSink::AddMultiLine(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = s.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) AddLineBreak();
        cursor_.insertText(lines[i], fonts_[6]);
    }
}

// The second, plain block keeps the text that follows off the block that carries the rule.
void DocumentSink::AddHorizontalLine() {
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    cursor_.insertBlock(rule, fonts_[6]);
    cursor_.insertBlock(QTextBlockFormat(), fonts_[6]);
}

// Does nothing without a callback, with a width of zero or less, or when the callback gives a null
// or zero-width image. The height keeps the aspect ratio: an 800×600 image at width 400 gets
// height 300.
void DocumentSink::AddChartPicture(int width) {
    if (!picture_ || width <= 0) return;
    const QImage image = picture_();
    if (image.isNull() || image.width() <= 0) return;
    const QUrl name(QString::fromLatin1(PictureName()));
    document_.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat f;
    f.setName(name.toString());
    f.setWidth(width);
    f.setHeight(std::round(width * static_cast<double>(image.height()) / image.width()));
    cursor_.insertImage(f);
}

// Nested calls open only one edit block, at the outermost BeginUpdate, so the whole report is one
// undo step.
void DocumentSink::BeginUpdate() {
    if (updateDepth_++ == 0) cursor_.beginEditBlock();
}

void DocumentSink::EndUpdate() {
    // The depth check makes an EndUpdate without a matching BeginUpdate do nothing.
    if (updateDepth_ > 0 && --updateDepth_ == 0) cursor_.endEditBlock();
}

}  // namespace orvelan
