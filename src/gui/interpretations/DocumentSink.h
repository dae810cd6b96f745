// The texts window's document as a report sink: text in the document fonts 2..6 of the
// settings ("Font2".."Font6", faces "Font2Name".."Font6Name"), line breaks, rules and the
// chart picture as an image held by the document itself (no file).
#pragma once

#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>
#include <functional>

#include "report/ReportSink.h"

class QTextDocument;

namespace orvelan {

class SettingsSource;

// Document font n (2..6) of the settings, with the per-font defaults (24, 14, 16, 14 and 12
// points); font 6 is also the base font. Colours are stored as Windows colour numbers
// 0x00BBGGRR.
QTextCharFormat DocumentFont(const SettingsSource& settings, int n);
// The same as a QFont (for the document's base font).
QFont DocumentQFont(const SettingsSource& settings, int n);

class DocumentSink : public ReportSink {
public:
    // Writes at the end of `document`. `picture` gives the chart wheel's image (a null image:
    // no picture).
    DocumentSink(QTextDocument& document, const SettingsSource& settings, std::function<QImage()> picture = {});

    void AddText(const std::string& text, int font = 0) override;
    void AddLineBreak() override;
    void AddMultiLine(const std::string& text) override;
    void AddHorizontalLine() override;
    void AddChartPicture(int width) override;
    void BeginUpdate() override;
    void EndUpdate() override;

    // The name under which the chart picture is held as the document's image resource.
    static const char* PictureName();

private:
    QTextDocument& document_;
    QTextCursor cursor_;
    std::array<QTextCharFormat, 7> fonts_;  // 2..6 used
    std::function<QImage()> picture_;
    int updateDepth_ = 0;
};

}  // namespace orvelan
