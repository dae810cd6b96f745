// Saving a window's picture as a JPEG file: the save dialog starts in the folder of the last
// export ("LastPDF"), the folder is kept, and the file is opened when "OpenDok" is on.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace orvelan {

class ImageExport {
public:
    // Asks for the file and writes it at quality 95; false when nothing was written (a file
    // that cannot be written is named in a notice).
    static bool SaveJpeg(QWidget* parent, const QImage& image);
    // Tests replace the save dialog (returns the chosen file or an empty text).
    using FileChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;
    static void SetFileChooser(FileChooser chooser);
};

}  // namespace orvelan
