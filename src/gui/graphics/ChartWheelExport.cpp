// The wheel written as a PDF page or an SVG picture through the same Paint as the screen.
#include "gui/graphics/ChartWheel.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace orvelan {

namespace {
// One pixel of the screen's wheel is one unit of the page or picture.
constexpr int kDotsPerInch = 96;
}  // namespace

bool ChartWheel::SavePdf(const QString& fileName) const {
    // Nothing is written until the wheel has an image and the request has an engine. The export
    // repaints from request_ rather than copying image_.
    if (image_.isNull() || !request_.engine) return false;
    // A zero or negative side becomes 1, so the page size stays positive; 0x600 becomes 1x600.
    const QSize size = request_.size.expandedTo(QSize(1, 1));
    {
        QPdfWriter pdf(fileName);
        pdf.setResolution(kDotsPerInch);
        // At 96 dpi one page unit is one screen pixel, so a 960x720 wheel gives a 10 x 7.5 inch
        // page.
        pdf.setPageSize(QPageSize(QSizeF(size.width() / double(kDotsPerInch), size.height() / double(kDotsPerInch)),
                                  QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("Orvelan"));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        // A fresh wheel does the painting, so this const method leaves its own object untouched;
        // only the header text is carried over.
        ChartWheel exported;
        exported.SetHeaderText(header_);
        exported.Paint(p, request_);
        if (!p.end()) return false;
    }
    // The writer and painter are destroyed at the end of the block, so the file is complete when
    // its size is read; an empty file counts as failure.
    return QFileInfo(fileName).size() > 0;
}

bool ChartWheel::SaveSvg(const QString& fileName) const {
    if (image_.isNull() || !request_.engine) return false;
    const QSize size = request_.size.expandedTo(QSize(1, 1));
    {
        QSvgGenerator svg;
        svg.setFileName(fileName);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kDotsPerInch);
        svg.setTitle(QStringLiteral("Orvelan"));
        QPainter p;
        if (!p.begin(&svg)) return false;
        ChartWheel exported;
        exported.SetHeaderText(header_);
        exported.Paint(p, request_);
        if (!p.end()) return false;
    }
    return QFileInfo(fileName).size() > 0;
}

bool ChartWheel::SaveAs(const QString& fileName) const {
    // The suffix is compared case-insensitively; anything other than pdf or svg, including no
    // suffix at all, is saved as JPEG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return SavePdf(fileName);
    if (suffix == QLatin1String("svg")) return SaveSvg(fileName);
    return SaveJpeg(fileName);
}

}  // namespace orvelan
