/*
 * Saves a chart image as a JPEG at quality 95 after asking for a path, through a chooser set with
 * SetFileChooser or else a Qt save dialog. The dialog starts in the folder kept under LastPDF, or
 * the home folder. On success that folder is stored back and, with OpenDok on and no chooser set,
 * the file is opened.
 */
#include "gui/graphics/ImageExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
ImageExport::FileChooser& Chooser() {
    // Starts empty, so the dialog is used until SetFileChooser sets a chooser.
    static ImageExport::FileChooser chooser;
    return chooser;
}
}  // namespace

void ImageExport::SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

bool ImageExport::SaveJpeg(QWidget* parent, const QImage& image) {
    const QString last = QString::fromStdString(UiContext::Settings().GetString("LastPDF", ""));
    const QString start = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
    const QString folder = QDir::currentPath();
    QString file;
    if (Chooser()) {
        file = Chooser()(parent, start);
    } else {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("jpg"));
        dialog.setNameFilter(QStringLiteral("JPG (*.jpg *.JPG)"));
        dialog.setDirectory(start);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) file = dialog.selectedFiles().first();
    }
    // Restores the working folder the dialog may have changed, also when the user cancels.
    QDir::setCurrent(folder);
    if (file.isEmpty()) return false;
    if (!image.save(file, "JPG", 95)) {
        Tell(Phrase(1900) + QStringLiteral(":\n") + QDir::toNativeSeparators(file));
        return false;
    }
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString("LastPDF", QFileInfo(file).absolutePath().toStdString());
    if (UiContext::Settings().GetBool("OpenDok", true) && !Chooser()) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

}  // namespace orvelan
