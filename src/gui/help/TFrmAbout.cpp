/*
 * Shows read-only text with the program title, the application version and the Qt and SQLite
 * versions, plus a button that closes the window. The HTML is built in SetCaptions, so it follows
 * the phrases of the current interface language.
 */
#include "gui/help/TFrmAbout.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>

#include "gui/common/UiContext.h"
#include "store/SqliteVersion.h"

namespace orvelan {

TFrmAbout::TFrmAbout(QWidget* parent) : DialogBase("FrmAbout", parent) {
    resize(460, 320);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    // Clicking a link never hands it to an outside browser.
    text_->setOpenExternalLinks(false);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
}

void TFrmAbout::SetCaptions() {
    setWindowTitle(Phrase(1027));
    close_->setText(Phrase(1029));
    const QString version = QCoreApplication::applicationVersion();
    // The title and version are HTML-escaped because they are placed inside markup. qVersion gives
    // the Qt version in use at run time.
    text_->setHtml(QStringLiteral("<h2 align=\"center\">%1</h2><p align=\"center\">%2</p>"
                                  "<p align=\"center\">Qt %3 &middot; SQLite %4</p>")
                       .arg(Phrase(105).toHtmlEscaped(), version.toHtmlEscaped(), QString::fromLatin1(qVersion()),
                            QString::fromStdString(SqliteVersion())));
}

}  // namespace orvelan
