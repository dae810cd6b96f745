/*
 * Two ReportSink implementations that only append to a string member: TextReportSink keeps plain
 * text and drops fonts, while HtmlReportSink escapes everything into an HTML body. Builders first
 * make their Add calls in order; the result is then read with text(), or with Page(), which wraps
 * the body written so far in a full document. Chart pictures write nothing in either sink.
 */
#include "report/PlainSinks.h"

namespace orvelan {

void TextReportSink::AddText(const std::string& text, int) { text_ += text; }
void TextReportSink::AddLineBreak() { text_ += '\n'; }
void TextReportSink::AddMultiLine(const std::string& text) {
    // Line ends of any origin become "\n".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            text_ += '\n';
            // A "\r\n" pair counts as one line end: for "a\r\nb" the '\r' writes '\n' and the
            // index skips the '\n', giving "a\nb". A lone '\r' also becomes '\n', and a lone '\n'
            // is copied as it is.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            text_ += text[i];
        }
    }
}
// Forty dashes and a line end, so whatever follows starts on a fresh line.
void TextReportSink::AddHorizontalLine() { text_ += std::string(40, '-') + '\n'; }
void TextReportSink::AddChartPicture(int) {}

std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void HtmlReportSink::AddText(const std::string& text, int font) {
    // Only fonts 2..5 get a span, with class f2..f5 as defined in Page's style sheet; any other
    // font, 0 included, is written as escaped text in the body's base style.
    if (font >= 2 && font <= 5)
        body_ += "<span class=\"f" + std::to_string(font) + "\">" + HtmlEscape(text) + "</span>";
    else
        body_ += HtmlEscape(text);
}
void HtmlReportSink::AddLineBreak() { body_ += "<br>\n"; }
void HtmlReportSink::AddMultiLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each line end writes the pending line, escaped, followed by <br>; "\r\n" is taken once.
        // Text after the last line end gets no <br>, so "a\nb" gives "a<br>\nb".
        if (c == '\r' || c == '\n') {
            body_ += HtmlEscape(line) + "<br>\n";
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    body_ += HtmlEscape(line);
}
void HtmlReportSink::AddHorizontalLine() { body_ += "<hr>\n"; }
void HtmlReportSink::AddChartPicture(int) {}

// The title is escaped like the body text; the body is inserted as it already stands, since every
// Add call escaped its own text.
std::string HtmlReportSink::Page(const std::string& title) const {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscape(title) +
           "</title>\n<style>\nbody { font-family: Arial, sans-serif; font-size: 11pt; }\n"
           ".f2 { font-size: 160%; font-weight: bold; }\n.f3 { font-size: 110%; }\n"
           ".f4 { font-size: 130%; font-weight: bold; }\n.f5 { font-weight: bold; }\n</style>\n</head>\n<body>\n" +
           body_ + "\n</body>\n</html>\n";
}

}  // namespace orvelan
