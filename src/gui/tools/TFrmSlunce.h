// The Sun: rise, transit and set, the culmination, the day's length and the twilights at a
// place on a day, and a picture of the Sun's altitude over the day with its place at the
// chosen moment; an animation moves the moment on by 8 minutes a step.
#pragma once

#include <QWidget>

#include <array>

#include "engine/SunCourse.h"
#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListView;
class QTableWidget;
class QTimer;
class QCheckBox;

namespace orvelan {

class DataStore;
class ListSearch;
class PlaceStore;
class WorkspaceLink;

// What the picture shows: the day's altitudes and the Sun's place at the moment.
struct SunPictureData {
    bool valid = false;
    SunCourse course;
    double dayFraction = 0.0;  // the moment's time of day
    double altitude = 0.0;     // the Sun's altitude at the moment
    QString title;
};

// Paints the picture on any painter: the sky coloured by the Sun's altitude, the twilight
// bands, the scales, the day's course and the Sun. Nothing below 100 x 100 pixels.
void PaintSunPicture(QPainter& p, const QSize& size, const SunPictureData& data);

class SunPicture : public QWidget {
public:
    explicit SunPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetData(const SunPictureData& data) {
        data_ = data;
        update();
    }
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SunPictureData data_;
};

class TFrmSlunce : public DialogBase {
    Q_OBJECT
public:
    TFrmSlunce(DataStore& store, WorkspaceLink& link, QWidget* parent = nullptr);
    ~TFrmSlunce() override;

    QDateTimeEdit* DateEdit1() const { return date_; }
    QTableWidget* GridVychod() const { return gridVychod_; }
    QTableWidget* GridSvitani() const { return gridSvitani_; }
    QLabel* Label4() const { return label4_; }
    QTimer* Timer() const { return timer_; }
    SunPicture* Image1() const { return image_; }
    ListSearch* Places() const { return search_; }
    double Zone() const { return zone_; }
    // Moves to a place and computes.
    void SetPlace(int placeId);
    void Compute();
    // One step of the animation: 8 minutes on.
    void Step();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void hideEvent(QHideEvent* event) override;

private:
    DataStore& store_;
    WorkspaceLink& link_;
    std::unique_ptr<PlaceStore> places_;
    QDateTimeEdit* date_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListView* list_ = nullptr;
    ListSearch* search_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QTableWidget* gridVychod_ = nullptr;
    QTableWidget* gridSvitani_ = nullptr;
    SunPicture* image_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* close_ = nullptr;
    QCheckBox* checkOpen_ = nullptr;
    QTimer* timer_ = nullptr;
    double latitude_ = 0.0, longitude_ = 0.0;
    int stat_ = 0;
    QString placeName_;
    double zone_ = 0.0;
    bool drawing_ = false;
    bool setting_ = false;
};

}  // namespace orvelan
