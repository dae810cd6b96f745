// One framed counter of the numerology square: a caption over a large number.
#pragma once

#include <QFrame>

class QLabel;

namespace orvelan {

class TFrame1 : public QFrame {
    Q_OBJECT
public:
    TFrame1(const QString& objectName, QWidget* parent);
    void SetCaption(const QString& text);
    void SetValue(const QString& text);
    QLabel* LabelNadpis() const { return labelNadpis_; }
    QLabel* LabelPocet() const { return labelPocet_; }

private:
    QLabel* labelNadpis_ = nullptr;
    QLabel* labelPocet_ = nullptr;
};

}  // namespace orvelan
