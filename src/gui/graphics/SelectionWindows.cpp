// The object selection, the aspect selection and the list of objects not displayed.
#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/AspectKinds.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/Format.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/graphics/TFrmNezobraz.h"
#include "gui/graphics/TFrmVyberAspektu.h"
#include "gui/graphics/TFrmVyberObjektu.h"
#include "store/DataStore.h"
#include "store/DisplayMasks.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
// The object masks occupy rows 0..5 with one row per chart slot. The aspect mask of a slot is row
// 6 + slot.
constexpr int kAspectMaskRow = 6;  // aspect masks follow the six object masks
// Each list item carries its object number, so a change can be mapped back whatever page or row it
// sits on.
constexpr int kObjectRole = Qt::UserRole + 1;

// The window's opacity slider ("Transparent", shared by the selection and object windows).
QSlider* MakeOpacitySlider(QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QStringLiteral("TrackBar1"));
    // The slider runs 0..200, so opacity goes from (255 - 0) / 255 = 1.0 down to (255 - 200) / 255
    // ≈ 0.22. The window never becomes fully invisible.
    s->setRange(0, 200);
    QObject::connect(s, &QSlider::valueChanged, parent, [parent](int v) { parent->setWindowOpacity((255 - v) / 255.0); });
    return s;
}

void LoadOpacity(QSlider* slider) {
    // The stored value is clamped to the slider's range, and a missing setting gives "0", which is
    // fully opaque.
    slider->setValue(std::clamp(SettingInt(UiContext::Settings(), "Transparent", "0"), 0, 200));
}

void StoreOpacity(const QSlider* slider) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString("Transparent", std::to_string(slider->value()));
}

bool MaskHas(const std::string& mask, int position) {
    // Positions are 1-based, and a position past the end of the mask counts as unset. Example:
    // mask "101", position 3 reads mask[2] == '1', which is true; position 4 is false.
    return position >= 1 && static_cast<std::size_t>(position) <= mask.size() && mask[static_cast<std::size_t>(position - 1)] == '1';
}

// Item ranges of the five pages: planets, minor bodies, lots, fixed stars, others.
struct PageRange {
    int phrase, first, last;
};
// Each entry holds the tab caption's phrase and an inclusive object range. The pages are not in
// numeric order: "others" (37..46) follows the lots and stars in tab order.
constexpr PageRange kPages[] = {{156, 1, 10}, {409, 11, 36}, {415, 112, 183}, {416, 47, 111}, {157, 37, 46}};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Object selection

TFrmVyberObjektu::TFrmVyberObjektu(DataStore& store, EngineState& engine, WheelHost host, QWidget* parent)
    : DialogBase("FrmVyberObjektu", parent), store_(store), engine_(engine), host_(std::move(host)) {
    SetHelpPage(5);
    SetGeometryKey(QStringLiteral("VyberObjektu"), QRect(QPoint(), QSize(320, 460)));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // One checkable list per tab. All of them report changes to the same handler, which reads the
    // object number from the item.
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = new QListWidget(pages_);
        lists_[i]->setObjectName(QStringLiteral("CheckListBox%1").arg(i + 1));
        pages_->addTab(lists_[i], QString());
        connect(lists_[i], &QListWidget::itemChanged, this, &TFrmVyberObjektu::OnItemChanged);
    }
    slider_ = MakeOpacitySlider(this);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(slider_, 1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
}

QListWidgetItem* TFrmVyberObjektu::ItemOf(int object) const {
    // This is a linear search over every page, and it returns nullptr when no list holds the
    // object.
    for (QListWidget* list : lists_)
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->data(kObjectRole).toInt() == object) return list->item(r);
    return nullptr;
}

void TFrmVyberObjektu::SetCaptions() {
    setWindowTitle(Phrase(1129));
    close_->setText(Phrase(1029));
    for (int i = 0; i < 5; ++i) pages_->setTabText(i, Phrase(kPages[i].phrase));
    // A language change while the window is shown refills the lists so that the item names follow
    // the new language.
    if (isVisible()) Initialize();
}

void TFrmVyberObjektu::Initialize() {
    // Setting check states below emits itemChanged. The flag stops OnItemChanged from rewriting
    // the mask and redrawing once per item during the fill.
    filling_ = true;
    LoadOpacity(slider_);
    // The checks reflect only the host's current chart slot. Changing the slot needs another
    // Initialize.
    const std::string& mask = engine_.masks[static_cast<std::size_t>(host_.currentSlot())];
    for (int i = 0; i < 5; ++i) {
        QListWidget* list = lists_[static_cast<std::size_t>(i)];
        list->clear();
        for (int o = kPages[i].first; o <= kPages[i].last; ++o) {
            auto* item = new QListWidgetItem(ObjectNames::Name(engine_, UiContext::Phrases(), o), list);
            item->setData(kObjectRole, o);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(MaskHas(mask, o) ? Qt::Checked : Qt::Unchecked);
        }
    }
    filling_ = false;
}

void TFrmVyberObjektu::OnItemChanged(QListWidgetItem* item) {
    if (filling_) return;
    // This changes only the in-memory mask of the current slot. The personal file is written when
    // the window hides.
    SetDisplayFlag(engine_, host_.currentSlot(), item->data(kObjectRole).toInt(), item->checkState() == Qt::Checked);
    host_.redraw(true);
}

void TFrmVyberObjektu::hideEvent(QHideEvent* event) {
    // All six object masks are written, changed or not.
    DisplayMasks masks(store_.files().personal());
    // All six slots' object masks are written, not only the current one, because ticks made while
    // the window was shown may have gone to different slots.
    for (int row = 0; row < DisplayMasks::kObjectRows; ++row) masks.Write(row, engine_.masks[static_cast<std::size_t>(row)]);
    StoreOpacity(slider_);
    DialogBase::hideEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Aspect selection

TFrmVyberAspektu::TFrmVyberAspektu(DataStore& store, EngineState& engine, WheelHost host, QWidget* parent)
    : DialogBase("FrmVyberAspektu", parent), store_(store), engine_(engine), host_(std::move(host)) {
    SetHelpPage(5);
    setFixedSize(450, 300);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("CheckListBox1"));
    connect(list_, &QListWidget::itemChanged, this, &TFrmVyberAspektu::OnItemChanged);
    slider_ = MakeOpacitySlider(this);
    toggle_ = MakeButton("Button2", this);
    connect(toggle_, &QPushButton::clicked, this, &TFrmVyberAspektu::ToggleSelected);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(slider_, 1);
    bottom->addWidget(toggle_);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
}

void TFrmVyberAspektu::SetCaptions() {
    setWindowTitle(Phrase(1556));
    close_->setText(Phrase(1029));
    toggle_->setText(Phrase(1693));
    if (isVisible()) Initialize();
}

namespace {
// If the setting is missing, all twenty kinds count as enabled.
std::string EnabledKinds() { return UiContext::Settings().GetString("EnableAsp", "11111111111111111111"); }
bool KindEnabled(const std::string& enabled, int kind) {
    // A kind beyond the end of the string counts as enabled, and only a '0' disables. Example:
    // with "1101", kind 3 is disabled and kind 7 is enabled.
    return static_cast<std::size_t>(kind) > enabled.size() || enabled[static_cast<std::size_t>(kind - 1)] != '0';
}
}  // namespace

void TFrmVyberAspektu::ShowItem(int kind) {
    // The row is kind - 1. Initialize creates the items in kind order, and this requires the list
    // to be filled already.
    QListWidgetItem* item = list_->item(kind - 1);
    const bool enabled = KindEnabled(EnabledKinds(), kind);
    const std::string& mask = engine_.masks[static_cast<std::size_t>(kAspectMaskRow + host_.currentSlot())];
    // A disabled kind is shown unchecked even when its mask bit is set.
    item->setCheckState(enabled && MaskHas(mask, kind) ? Qt::Checked : Qt::Unchecked);
    // Greyed but still selectable, so that the toggle can enable it again.
    item->setFlags(enabled ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable) : Qt::ItemIsSelectable);
    item->setForeground(enabled ? palette().text() : palette().brush(QPalette::Disabled, QPalette::Text));
}

void TFrmVyberAspektu::Initialize() {
    filling_ = true;
    LoadOpacity(slider_);
    list_->clear();
    // Items are added in kind order so that row + 1 is the kind. OnItemChanged and ShowItem both
    // rely on this.
    for (int k = 1; k <= kAspectKindCount; ++k)
        new QListWidgetItem(QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QStringLiteral(" (") +
                                QString::number(AspectKind(k).Uhel) + QStringLiteral(")"),
                            list_);
    // ShowItem runs in a second pass, after every item exists.
    for (int k = 1; k <= kAspectKindCount; ++k) ShowItem(k);
    filling_ = false;
}

void TFrmVyberAspektu::OnItemChanged(QListWidgetItem* item) {
    if (filling_) return;
    const int kind = list_->row(item) + 1;
    // Only the current slot's aspect mask row changes here.
    SetDisplayFlag(engine_, kAspectMaskRow + host_.currentSlot(), kind, item->checkState() == Qt::Checked);
    host_.redraw(false);
}

void TFrmVyberAspektu::ToggleSelected() {
    const int row = list_->currentRow();
    // currentRow is -1 when no row is selected, so the user is told to pick one.
    if (row < 0) {
        Tell(Phrase(1695));
        return;
    }
    const int kind = row + 1;
    std::string enabled = EnabledKinds();
    // A short setting is padded with '1', matching KindEnabled's treatment of missing positions,
    // and a longer one is truncated.
    enabled.resize(kAspectKindCount, '1');
    const bool enable = enabled[static_cast<std::size_t>(row)] == '0';
    // Without any enabled kind no chart would have an aspect: the last one stays.
    if (!enable && std::count(enabled.begin(), enabled.end(), '1') <= 1) {
        Tell(Phrase(3202));
        return;
    }
    enabled[static_cast<std::size_t>(row)] = enable ? '1' : '0';
    // Stored at once: every computation reads it from the settings.
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString("EnableAsp", enabled);
    // The flag is set or cleared in the aspect masks of all five slots (rows 6..10), not only the
    // current one.
    for (int slot = 0; slot <= 4; ++slot) SetDisplayFlag(engine_, kAspectMaskRow + slot, kind, enable);
    // ShowItem changes the check state, which would otherwise trigger OnItemChanged and write the
    // mask again.
    filling_ = true;
    ShowItem(kind);
    filling_ = false;
    // The host receives the full, padded string of enabled kinds.
    host_.enabledAspectsChanged(enabled);
}

void TFrmVyberAspektu::hideEvent(QHideEvent* event) {
    DisplayMasks masks(store_.files().personal());
    // Only the aspect rows, from kObjectRows up to kRows, are written. The object rows belong to
    // the object window.
    for (int row = DisplayMasks::kObjectRows; row < DisplayMasks::kRows; ++row)
        masks.Write(row, engine_.masks[static_cast<std::size_t>(row)]);
    StoreOpacity(slider_);
    DialogBase::hideEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Objects not displayed

TFrmNezobraz::TFrmNezobraz(const EngineState& engine, WheelHost host, QWidget* parent)
    : DialogBase("FrmNezobraz", parent), engine_(engine), host_(std::move(host)) {
    SetHelpPage(5);
    SetGeometryKey(QStringLiteral("Nezobraz"), QRect(QPoint(), QSize(520, 360)));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(true);
    close_ = MakeButton("Button1", this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(MakeHelpButton());
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
}

int TFrmNezobraz::ReasonPhrase(const EngineState& engine, int slot, int object, bool housesShown) {
    // The composite's validity takes both charts into account (it has no moment of its own).
    const ChartValidity v = ValidityOf(engine, slot);
    // The first matching cause wins, checked in this order: Pluto, minor bodies, then objects that
    // need houses. Phrase 1572 is the fallback when none matches.
    if (object == obj::Pluto && !v.plutoAspects) return 1574;
    if (IsMinorBody(object) && !v.minorBodies) return 1575;
    // Objects 41..46 and every object numbered from the first lot upwards need a known time and
    // shown houses.
    const bool needsHouses = (object >= 41 && object <= 46) || object >= obj::FirstLot;
    if (needsHouses && (!housesShown || !v.timeKnown)) return 1576;
    return 1572;
}

void TFrmNezobraz::SetCaptions() {
    setWindowTitle(Phrase(1569));
    label_->setText(Phrase(1569) + QStringLiteral(":"));
    grid_->setHorizontalHeaderLabels({Phrase(309), Phrase(1571)});
    close_->setText(Phrase(1029));
    if (isVisible()) Initialize();
}

void TFrmNezobraz::Initialize() {
    const int slot = host_.currentSlot();
    const std::string& mask = engine_.masks[static_cast<std::size_t>(slot)];
    grid_->setRowCount(0);
    for (int o = 1; o <= obj::Count; ++o) {
        // An object is listed only when the current slot's mask asks for it but the host did not
        // place it.
        if (!MaskHas(mask, o) || host_.placed(slot, o)) continue;
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(ObjectNames::Name(engine_, UiContext::Phrases(), o)));
        grid_->setItem(row, 1, new QTableWidgetItem(Phrase(ReasonPhrase(engine_, slot, o, host_.housesShown(slot)))));
    }
    grid_->resizeRowsToContents();
    // Passing nullptr recomputes the column widths without forwarding a fake event to the base
    // class, which resizeEvent guards against.
    resizeEvent(nullptr);
}

void TFrmNezobraz::resizeEvent(QResizeEvent* event) {
    if (event) DialogBase::resizeEvent(event);
    // The object column is fixed at 150 pixels. Example: a viewport 500 wide leaves 500 - 150 - 10
    // = 340 for the reason column, and a 180-wide viewport gives max(50, 20) = 50.
    grid_->setColumnWidth(0, 150);
    // The reason fills the width the object column leaves.
    grid_->setColumnWidth(1, std::max(50, grid_->viewport()->width() - 150 - 10));
}

}  // namespace orvelan
