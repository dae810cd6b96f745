/*
 * Computes the Sun's day at a chosen place and civil moment and shows it in two tables and a
 * painted picture. Initialize takes the moment and place from the workspace input, SetPlace loads
 * a place's coordinates and country, and Compute derives the zone offset for that country and
 * moment, fills rise, transit, set, culmination, day length and three twilights, and hands a
 * SunPictureData to the SunPicture widget, which paints through PaintSunPicture on screen and for
 * the JPEG export. The setting_ flag mutes the picker and list signals while the code moves them
 * itself, and drawing_ keeps Compute idle until Initialize has finished and after the window
 * hides.
 */
#include "gui/tools/TFrmSlunce.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "engine/Format.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/ListSearch.h"
#include "gui/common/NameOrder.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/common/WorkspaceLink.h"
#include "gui/graphics/ImageExport.h"
#include "gui/tools/ToolText.h"
#include "store/DataStore.h"
#include "store/PlaceStore.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {

constexpr int kHelpPage = 33;
// With 8-minute steps every 40 ms, one whole day passes in 180 steps, about 7.2 seconds.
constexpr int kAnimationMs = 40;
constexpr double kAnimationStep = 1.0 / 180.0;  // 8 minutes

// A time in hours as "hh:nn" of its day (a sunset after midnight shows the next day's time).
QString HoursText(double h) {
    // Folds any hour count into one day: 25.5 h gives f = 1.0625 - 1 = 0.0625, 90 minutes,
    // "01:30"; -1 h gives f = 0.9583, 1380 minutes, "23:00". The modulo turns a value rounding up
    // to 1440 minutes into "00:00".
    double f = h / 24.0 - std::floor(h / 24.0);
    int minutes = static_cast<int>(std::lround(f * 1440.0)) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Maps an altitude in degrees to the band colours the picture uses: light blue above the horizon,
// three greys for 0 to -6, -6 to -12 and -12 to -18, black below.
QColor SkyColour(double a) {
    if (a >= 0.0) return QColor(135, 206, 250);
    if (a >= -6.0) return QColor(192, 192, 192);
    if (a >= -12.0) return QColor(160, 160, 164);
    if (a >= -18.0) return QColor(128, 128, 128);
    return Qt::black;
}

}  // namespace

void PaintSunPicture(QPainter& p, const QSize& size, const SunPictureData& d) {
    const int w = size.width(), h = size.height();
    if (w < 100 || h < 100) return;
    p.fillRect(0, 0, w, h, QColor(224, 255, 255));
    // Without valid data only the light background is painted.
    if (!d.valid) return;
    // The plot starts 30 px from the left and 20 px from the top, q and r being its width and
    // height; altitude -90..90 maps linearly onto the height, so h = 425 gives r = 400, y0 = 220,
    // y(90) = 20 and y(-90) = 420, while x maps the day fraction 0..1 onto 30..30 + q.
    const double q = w - 35, r = h - 25;
    const double y0 = r / 2.0 + 20.0;
    auto y = [&](double a) { return static_cast<int>(std::lround(y0 - r * a / 180.0)); };
    auto x = [&](double f) { return static_cast<int>(std::lround(30.0 + f * q)); };
    const int right = static_cast<int>(std::lround(q + 30.0)), bottom = static_cast<int>(std::lround(20.0 + r));
    // The upper half takes the colour of the Sun's current altitude, so the sky darkens as the
    // moment moves into twilight; the lower half is black with the three twilight bands painted
    // over it.
    p.fillRect(QRect(QPoint(30, 20), QPoint(right, y(0.0))), SkyColour(d.altitude));
    p.fillRect(QRect(QPoint(30, y(0.0)), QPoint(right, bottom)), Qt::black);
    p.fillRect(QRect(QPoint(30, y(0.0)), QPoint(right, y(-6.0))), QColor(192, 192, 192));
    p.fillRect(QRect(QPoint(30, y(-6.0)), QPoint(right, y(-12.0))), QColor(160, 160, 164));
    p.fillRect(QRect(QPoint(30, y(-12.0)), QPoint(right, y(-18.0))), QColor(128, 128, 128));
    p.setPen(QPen(QColor(30, 144, 255), 1));
    p.drawLine(30, y(0.0), right, y(0.0));
    p.drawLine(30, 20, 30, bottom);
    QFont font(QStringLiteral("Arial"), 10);
    p.setFont(font);
    const QFontMetrics fm(font);
    // Altitude scale every 10 degrees from -90 to 90, each label right-aligned just left of the
    // axis.
    for (int i = -9; i <= 9; ++i) {
        const int ty = y(10.0 * i);
        p.setPen(QColor(30, 144, 255));
        p.drawLine(25, ty, 30, ty);
        const QString label = QString::number(10 * i);
        p.setPen(Qt::black);
        p.drawText(QRect(20 - fm.horizontalAdvance(label), ty - 5, fm.horizontalAdvance(label), fm.height()), Qt::AlignLeft | Qt::AlignTop, label);
    }
    // Hour ticks 1 to 23 on the horizon, labelled in white beneath it over the grey band.
    for (int hour = 1; hour <= 23; ++hour) {
        const int tx = x(hour / 24.0);
        p.setPen(QColor(30, 144, 255));
        p.drawLine(tx, y(0.0) - 3, tx, y(0.0) + 3);
        const QString label = QString::number(hour);
        p.setPen(Qt::white);
        p.drawText(QRect(tx - 20, y(0.0) + 4, 40, fm.height()), Qt::AlignHCenter | Qt::AlignTop, label);
    }
    // Sample k lies at k/95 of the day.
    QPolygon course;
    // Dividing by kSunCourseSamples - 1 puts the first sample on the left edge and the last on the
    // right edge.
    for (int k = 0; k < kSunCourseSamples; ++k)
        course << QPoint(x(static_cast<double>(k) / (kSunCourseSamples - 1)), y(d.course.altitude[static_cast<std::size_t>(k)]));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, 2));
    p.drawPolyline(course);
    // The Sun as a yellow disc with a black centre at the moment's time of day and altitude.
    const QPoint sun(x(d.dayFraction), y(d.altitude));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::yellow);
    p.drawEllipse(sun, 12, 12);
    p.setBrush(Qt::black);
    p.drawEllipse(sun, 2, 2);
    QFont title(QStringLiteral("Arial"), 12, QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::black);
    const QFontMetrics tm(title);
    // The title gets a background box 4 px wider on each side so it stays readable over any sky
    // colour.
    const QRect tr(w / 2 - tm.horizontalAdvance(d.title) / 2 - 4, 0, tm.horizontalAdvance(d.title) + 8, tm.height());
    p.fillRect(tr, QColor(224, 255, 255));
    p.drawText(tr, Qt::AlignCenter, d.title);
}

// The same painting as on screen, at the widget's current size, into an image without alpha for
// the JPEG export.
QImage SunPicture::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter p(&image);
    PaintSunPicture(p, size(), data_);
    return image;
}

void SunPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintSunPicture(p, size(), data_);
}

// Builds a left column of inputs, result tables and buttons, with the picture stretching to the
// right; places come from the personal file.
TFrmSlunce::TFrmSlunce(DataStore& store, WorkspaceLink& link, QWidget* parent)
    : DialogBase("FrmSlunce", parent), store_(store), link_(link) {
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Slunce"), QRect(0, 0, 980, 620));
    places_ = std::make_unique<PlaceStore>(store_.files().personal(), store_.columns());

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    label1_ = new QLabel(this);
    date_ = new CivilDateTimeEdit(this);
    date_->setObjectName(QStringLiteral("DateEdit1"));
    label2_ = new QLabel(this);
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("SearchEdit1"));
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("DBGrid1"));
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    gridVychod_ = new QTableWidget(5, 2, this);
    gridVychod_->setObjectName(QStringLiteral("GridVychod"));
    label3_ = new QLabel(this);
    gridSvitani_ = new QTableWidget(4, 3, this);
    gridSvitani_->setObjectName(QStringLiteral("GridSvitani"));
    // Both tables are fixed grids of items made here, so SetCaptions and Compute only set texts;
    // column 0 holds the right-aligned labels.
    for (QTableWidget* g : {gridVychod_, gridSvitani_}) {
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(c == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
                g->setItem(r, c, item);
            }
        // All rows times the default row height plus a small margin, so no row ever needs
        // scrolling.
        g->setFixedHeight(g->rowCount() * g->verticalHeader()->defaultSectionSize() + 4);
    }
    for (QWidget* wdg : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(date_), static_cast<QWidget*>(label4_),
                         static_cast<QWidget*>(label2_), static_cast<QWidget*>(searchEdit_)})
        left->addWidget(wdg);
    left->addWidget(list_, 1);
    left->addWidget(gridVychod_);
    left->addWidget(label3_);
    left->addWidget(gridSvitani_);
    auto* buttons = new QHBoxLayout;
    button3_ = MakeButton("Button3", this);
    auto* jpg = MakeButton("Button2", this);
    jpg->setText(QStringLiteral("JPG"));
    checkOpen_ = TableExport::MakeOpenDocumentBox(this);
    checkOpen_->setObjectName(QStringLiteral("CheckOpen"));
    close_ = MakeButton("Button1", this);
    buttons->addWidget(button3_);
    buttons->addWidget(jpg);
    buttons->addWidget(checkOpen_);
    left->addLayout(buttons);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close_);
    closeRow->addWidget(MakeHelpButton());
    left->addLayout(closeRow);
    layout->addLayout(left, 0);
    image_ = new SunPicture(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setMinimumSize(300, 200);
    layout->addWidget(image_, 1);

    search_ = new ListSearch(searchEdit_, list_, ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    // The list shows place names matching the filter, sorted in the store's language.
    search_->SetLoader([this](const QString& filter) {
        return NameOrder::Sorted(places_->Names(filter.toStdString()), store_.language());
    });
    // A list change moves the place only when the code is not positioning the list itself, as
    // Initialize does.
    connect(search_, &ListSearch::CurrentChanged, this, [this] {
        if (!setting_) SetPlace(search_->CurrentId());
    });
    timer_ = new QTimer(this);
    timer_->setInterval(kAnimationMs);
    connect(timer_, &QTimer::timeout, this, &TFrmSlunce::Step);
    // The same button starts and stops the animation.
    connect(button3_, &QPushButton::clicked, this, [this] { timer_->isActive() ? timer_->stop() : timer_->start(); });
    connect(jpg, &QPushButton::clicked, this, [this] { ImageExport::SaveJpeg(this, image_->Render()); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // Editing the picker recomputes, except while the code sets it itself.
    connect(date_, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!setting_) Compute();
    });
}

TFrmSlunce::~TFrmSlunce() = default;

void TFrmSlunce::SetCaptions() {
    setWindowTitle(Phrase(833));
    if (auto* help = findChild<QPushButton*>(QStringLiteral("ButtonHelp"))) help->setText(Phrase(1661));
    label1_->setText(Phrase(152) + QStringLiteral(":"));
    label2_->setText(Phrase(154) + QStringLiteral(":"));
    searchEdit_->setPlaceholderText(Phrase(1155));
    searchEdit_->setToolTip(Phrase(1155));
    label3_->setText(Phrase(1468) + QStringLiteral(":"));
    // Labels of rows 0 to 4, the order in which Compute fills rise, transit, set, culmination and
    // day length.
    const int rows[] = {113, 1457, 115, 1458, 1459};
    for (int r = 0; r < 5; ++r) gridVychod_->item(r, 0)->setText(Phrase(rows[r]) + QStringLiteral(":"));
    gridSvitani_->item(0, 1)->setText(Phrase(1463) + QStringLiteral(":"));
    gridSvitani_->item(0, 2)->setText(Phrase(1464) + QStringLiteral(":"));
    // The three twilight rows take consecutive phrases, 1465 to 1467.
    for (int r = 1; r <= 3; ++r) gridSvitani_->item(r, 0)->setText(Phrase(1464 + r) + QStringLiteral(":"));
    button3_->setText(Phrase(219));
    close_->setText(Phrase(1029));
    checkOpen_->setText(Phrase(1133));
    // Setting the picker up for the language changes its format; the moment is read before and
    // written back after, with setting_ raised so this does not compute.
    setting_ = true;
    const double moment = CivilTime::Get(date_);
    CivilTime::SetUp(date_, UiContext::Language(), true);
    CivilTime::Set(date_, moment);
    setting_ = false;
}

// drawing_ stays false while the list and picker are moved, so nothing computes with old
// coordinates; the single computation runs through SetPlace at the end.
void TFrmSlunce::Initialize() {
    drawing_ = false;
    timer_->stop();
    searchEdit_->clear();
    const int current = link_.CurrentSlot();
    // The composite slot has no own moment here, so slot::Ted stands in for it.
    const Clovek& in = link_.Input(current == slot::Composite ? slot::Ted : current);
    setting_ = true;
    search_->Reload();
    // An input without a place falls back to slot::Ted's place; if that id is not in the list
    // either, the first place is taken.
    const int place = in.MistoID > 0 ? in.MistoID : link_.Input(slot::Ted).MistoID;
    if (!search_->SetCurrentId(place)) search_->SetFirst();
    CivilTime::Set(date_, in.DatumCas);
    setting_ = false;
    // The input's own zone, shown until Compute writes the offset derived for the place.
    label4_->setText(QStringLiteral("UT") + QString::fromStdString(FormatZoneOffset(in.Zona)));
    drawing_ = true;
    SetPlace(search_->CurrentId());
}

// Hiding stops the animation and turns drawing off, so no timer step or signal computes while the
// window is hidden.
void TFrmSlunce::hideEvent(QHideEvent* event) {
    timer_->stop();
    drawing_ = false;
    searchEdit_->clear();
    DialogBase::hideEvent(event);
}

// An unknown id leaves the previous coordinates and results as they were.
void TFrmSlunce::SetPlace(int placeId) {
    const auto place = places_->Find(placeId);
    if (!place) return;
    latitude_ = place->sirka;
    longitude_ = place->delka;
    stat_ = place->stat;
    placeName_ = QString::fromStdString(place->NameIn(store_.language()));
    Compute();
}

// The picker moves under setting_ and Compute then runs once, so the picker signal adds no second
// computation.
void TFrmSlunce::Step() {
    setting_ = true;
    CivilTime::Set(date_, CivilTime::Get(date_) + kAnimationStep);
    setting_ = false;
    Compute();
}

void TFrmSlunce::Compute() {
    if (!drawing_) return;
    const double moment = CivilTime::Get(date_);
    // The moment's day number: rise, set and course are for that whole day, the altitude for the
    // exact moment.
    const double day = std::floor(moment);
    // The offset comes from the place's country at this moment, so it can change while the
    // animation crosses a zone change.
    zone_ = link_.Zones().ZoneOffset(stat_, moment);
    label4_->setText(QStringLiteral("UT") + QString::fromStdString(FormatZoneOffset(zone_)));
    const SunDay sun = SunriseSunset(horizon::SunriseSunset, zone_, latitude_, longitude_, day);
    const SunCourse course = ComputeSunCourse(zone_, latitude_, longitude_, day);
    const double altitude = SunApparentAltitude(zone_, longitude_, latitude_, moment);

    auto set = [](QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); };
    // A negative rise means no ordinary rise and set: -1 shows phrase 85 and a day length of
    // 24:00, any other negative value phrase 86 and 00:00.
    const bool normal = sun.rise >= 0.0;
    const QString none = Phrase(sun.rise == -1.0 ? 85 : 86);
    set(gridVychod_, 0, 1, normal ? HoursText(sun.rise) : none);
    set(gridVychod_, 1, 1, HoursText(course.transit));
    set(gridVychod_, 2, 1, normal ? HoursText(sun.set) : none);
    set(gridVychod_, 3, 1, QString::fromStdString(FormatAngle(course.culmination)));
    set(gridVychod_, 4, 1, normal ? HoursText(sun.dayLength) : sun.rise == -1.0 ? QStringLiteral("24:00") : QStringLiteral("00:00"));
    // Each twilight row is computed with its own horizon, and a missing rise or set shows "---" on
    // its side only.
    const double twilights[] = {horizon::CivilTwilight, horizon::NauticalTwilight, horizon::AstronomicalTwilight};
    for (int r = 0; r < 3; ++r) {
        const SunDay t = SunriseSunset(twilights[r], zone_, latitude_, longitude_, day);
        set(gridSvitani_, r + 1, 1, t.rise >= 0.0 ? HoursText(t.rise) : QStringLiteral("---"));
        set(gridSvitani_, r + 1, 2, t.set >= 0.0 ? HoursText(t.set) : QStringLiteral("---"));
    }
    SunPictureData data;
    data.valid = true;
    data.course = course;
    // The moment's time of day as a fraction, e.g. 12:00 gives 0.5 and puts the Sun halfway across
    // the picture.
    data.dayFraction = moment - day;
    data.altitude = altitude;
    data.title = placeName_ + QStringLiteral(", ") + CivilText(day, false) + QStringLiteral(", ") +
                 CivilTime::ToDateTime(moment).toString(QStringLiteral("HH:mm")) + QStringLiteral(" UT") +
                 QString::fromStdString(FormatZoneOffset(zone_));
    image_->SetData(data);
}

}  // namespace orvelan
