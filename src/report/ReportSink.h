// Where a text report is written: the texts window's rich-text document, or plain text and
// HTML for the command line. Report builders write in order of appearance; a font is one of
// the document fonts 2..6 (0 = the document's base font, which is font 6).
#pragma once

#include <string>

namespace orvelan {

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // Text without a line break, in document font `font` (0 = base font).
    virtual void AddText(const std::string& text, int font = 0) = 0;
    virtual void AddLineBreak() = 0;
    // Text that keeps its own line breaks ("\n"), in the base font.
    virtual void AddMultiLine(const std::string& text) = 0;
    // A solid horizontal line of width 1.
    virtual void AddHorizontalLine() = 0;
    // The wheel of the report's chart as a picture `width` pixels wide, its height kept in
    // the wheel's proportions. Sinks without pictures write nothing.
    virtual void AddChartPicture(int width) = 0;
    // Between these two the document is not repainted.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

}  // namespace orvelan
