// Report sinks without a window: plain text and an HTML page (the command line, tests).
#pragma once

#include <string>

#include "report/ReportSink.h"

namespace orvelan {

// Plain UTF-8 text: fonts are dropped, a horizontal line is a row of dashes, pictures are
// left out.
class TextReportSink : public ReportSink {
public:
    void AddText(const std::string& text, int font = 0) override;
    void AddLineBreak() override;
    void AddMultiLine(const std::string& text) override;
    void AddHorizontalLine() override;
    void AddChartPicture(int width) override;

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A standalone HTML page: each document font 2..6 is a class of its own, line breaks are
// <br>, pictures are left out.
class HtmlReportSink : public ReportSink {
public:
    void AddText(const std::string& text, int font = 0) override;
    void AddLineBreak() override;
    void AddMultiLine(const std::string& text) override;
    void AddHorizontalLine() override;
    void AddChartPicture(int width) override;

    // The whole page with `title` in its head.
    std::string Page(const std::string& title) const;

private:
    std::string body_;
};

// Text with & < > " escaped for HTML.
std::string HtmlEscape(const std::string& text);

}  // namespace orvelan
