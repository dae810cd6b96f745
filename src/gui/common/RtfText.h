// Formatted notes as Rich Text Format (RTF 1.x, Microsoft's "Rich Text Format (RTF)
// Specification, version 1.9.1"), the form in which the persons' notes are stored: written
// from a QTextDocument and read back into one. The subset covers what the note editor makes
// and what other word processors commonly write for such text: paragraphs and line breaks,
// alignment, bullet and numbered lists, font face and size, bold, italic, underline,
// strike-out, text colour, Unicode characters (\uN) and the bytes of the Windows code pages
// 1250 and 1252 (\'hh). Pictures, tables, headers and other destinations are skipped.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace orvelan {

class RtfText {
public:
    static QByteArray Write(const QTextDocument& document);
    // Replaces the document's content. A text that is not RTF is taken as plain UTF-8 text.
    static void Read(const QByteArray& rtf, QTextDocument& document);
};

}  // namespace orvelan
