// The note reader on any bytes: it must neither crash nor hang, stay within its bounds, and
// read what it writes back to the same text.
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "gui/common/RtfText.h"

using orvelan::RtfText;

namespace {
// The text without control characters other than tab and line feed, which a note cannot
// hold and the writer leaves out.
QString Visible(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n')) out += c;
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    const RtfText::Result result = RtfText::Read(input, document);
    if (document.blockCount() > RtfText::kMaxParagraphs + 1) std::abort();
    if (result != RtfText::Result::Complete) return 0;
    // What the reader made, written and read again, is the same text.
    QTextDocument again;
    if (RtfText::Read(RtfText::Write(document), again) != RtfText::Result::Complete) std::abort();
    if (Visible(again.toPlainText()) != Visible(document.toPlainText())) std::abort();
    return 0;
}
