// The export row of a table window: PDF, XLSX, HTML and print of the window's model, and the
// box that opens a saved file. Captions follow the language through SetCaptions().
#pragma once

#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QPushButton;

namespace orvelan {

class ExportBar : public QWidget {
    Q_OBJECT
public:
    // `heading` gives the page header at the time of the export; `footer` the page footer.
    ExportBar(QWidget* parent, std::function<const QAbstractItemModel*()> model, std::function<QString()> heading,
              int footerPhrase = 0);
    void SetCaptions();

    QPushButton* ButtonPdf() const { return pdf_; }
    QPushButton* ButtonXlsx() const { return xlsx_; }
    QPushButton* ButtonHtml() const { return html_; }
    QPushButton* ButtonPrint() const { return print_; }
    QCheckBox* CheckOpen() const { return open_; }

private:
    std::function<const QAbstractItemModel*()> model_;
    std::function<QString()> heading_;
    int footerPhrase_;
    QPushButton *pdf_, *xlsx_, *html_, *print_;
    QCheckBox* open_;
};

}  // namespace orvelan
