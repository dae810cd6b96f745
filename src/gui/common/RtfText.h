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
    // Bounds of what is read: a note beyond them is read as far as they allow.
    static constexpr int kMaxBytes = 8 * 1024 * 1024;  // of the stored note
    static constexpr int kMaxParagraphs = 50000;
    static constexpr int kMaxGroupDepth = 128;         // nested "{...}"
    static constexpr int kMaxUnicodeSkip = 8;          // \ucN: fallback characters after \uN

    enum class Result {
        Complete,
        TooLarge,  // more bytes or paragraphs than the bounds: the beginning was read
        TooDeep,   // groups nested deeper than the bound: read up to that group
    };

    static QByteArray Write(const QTextDocument& document);
    // Replaces the document's content. A text that is not RTF is taken as plain UTF-8 text.
    // Reading takes time in proportion to the length of the text.
    static Result Read(const QByteArray& rtf, QTextDocument& document);
};

}  // namespace orvelan
