// The picture of the chart wheel in the centre of the main window (`Image1`): it shows the
// off-screen bitmap the wheel was drawn on (in device pixels, so it is sharp on any screen)
// and reports the mouse and its size, in logical pixels, to the main window.
#pragma once

#include <QImage>
#include <QWidget>

namespace orvelan {

class WheelImage : public QWidget {
    Q_OBJECT
public:
    explicit WheelImage(QWidget* parent = nullptr);

    // `image` carries its device pixel ratio.
    void SetImage(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void MouseMoved(QPoint position);
    void LeftClicked(QPoint position);
    void RightReleased(QPoint position);
    void Resized(QSize size);
    // The pointer left the picture.
    void MouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage image_;
};

}  // namespace orvelan
