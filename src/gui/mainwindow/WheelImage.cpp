/*
 * Implements a widget that paints the last image given to SetImage at its top-left corner and
 * turns mouse, resize and leave events into signals with positions and sizes; it computes nothing
 * itself.
 */
#include "gui/mainwindow/WheelImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvelan {

WheelImage::WheelImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // Tracking makes moves report even without a button held.
    setMouseTracking(true);
    setMinimumSize(50, 50);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WheelImage::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void WheelImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image_.isNull()) painter.drawImage(QPointF(0, 0), image_);
}

void WheelImage::mouseMoveEvent(QMouseEvent* event) { emit MouseMoved(event->position().toPoint()); }

void WheelImage::mousePressEvent(QMouseEvent* event) {
    // Left clicks report on press, right clicks on release.
    if (event->button() == Qt::LeftButton) emit LeftClicked(event->position().toPoint());
}

void WheelImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit RightReleased(event->position().toPoint());
}

void WheelImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized(size());
}

void WheelImage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit MouseLeft();
}

}  // namespace orvelan
