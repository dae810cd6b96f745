/*
 * Edits the user's places (name, latitude and longitude with sign boxes, and state) next to a map,
 * and hands back the chosen place to ChoosePlace. Picking a row in the filtered list goes through
 * OnPlaceChanged to ShowPlace, which fills the editor from the stored place. A user edit sets
 * pending_, and PostPending checks and writes it before the list moves on or the window closes.
 * syncing_ wraps every list change the code makes itself, so that OnPlaceChanged and OnStateChosen
 * ignore it, and ready_ is false until Initialize has finished loading. A map click looks up the
 * atlas town and state and can save it as a place, and done emits TablesChanged once if places or
 * states were written.
 */
#include "gui/records/TFrmMIsta.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <limits>
#include <set>

#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/Clock.h"
#include "store/DataStore.h"
#include "store/ZoneChanges.h"
#include "store/ZoneTable.h"
#include "gui/common/CivilTime.h"
#include "gui/common/ListSearch.h"
#include "gui/records/MapTileSource.h"
#include "gui/records/MapTowns.h"
#include "gui/records/MapView.h"
#include "gui/common/NameOrder.h"
#include "gui/common/StoreWrite.h"
#include "gui/records/OsmTiles.h"
#include "gui/records/TFrmLc.h"
#include "gui/records/TFrmNewMisto.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 10;
// Places found by other names (the atlas's) when the list is filtered.
constexpr int kSearchHits = 1000;

// The fewest people of a town labelled on the offline map at a zoom level.
std::int64_t LabelPopulation(int zoom) {
    // Thresholds fall as the zoom rises: zoom 6 gives 50000, and zoom 9 or more gives 0, so towns
    // of any size may be labelled there.
    if (zoom <= 3) return 2000000;
    if (zoom == 4) return 500000;
    if (zoom == 5) return 200000;
    if (zoom == 6) return 50000;
    if (zoom == 7) return 15000;
    if (zoom == 8) return 5000;
    return 0;
}

// Language 1 picks the SK name, 2 the EN name, and any other value the CZ name; an empty name
// falls back to the EN one.
const std::string& NameIn(const AtlasPlace& p, int language) {
    const std::string& name = language == 1 ? p.nazevSK : language == 2 ? p.nazevEN : p.nazevCZ;
    return name.empty() ? p.nazevEN : name;
}
}  // namespace

// The geocoder and the place search are both built over atlas_, which reads the program's files,
// while the places and state records come from the personal file.
TFrmMIsta::TFrmMIsta(DataStore& store, ZoneTable* zones, QWidget* parent)
    : DialogBase("FrmMista", parent),
      store_(store),
      zones_(zones),
      atlas_(store.files().program()),
      geocoder_(atlas_, store.files().personal()),
      places_(store.files().personal()),
      placeSearch_(store.files().personal(), atlas_) {
    setModal(true);
    SetHelpPage(kHelpPage);
    BuildLayout();
    setMinimumSize(600, 450);
    SetGeometryKey(QStringLiteral("Mista"), QRect(20, 20, 800, 600));
    places_.SetLanguage(store_.columns());
    // Built here and rebuilt in Initialize and OpenStates, so that the state names follow the
    // current columns and the latest state edits.
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());

    // The place list is filled through LoadPlaces, so a filter also finds places by their atlas
    // names.
    placeList_ = new ListSearch(searchMista_, gridMista_, ListSearch::kFilterOnEnter | ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    placeList_->SetLoader([this](const QString& filter) { return LoadPlaces(filter); });
    connect(placeList_, &ListSearch::CurrentChanged, this, &TFrmMIsta::OnPlaceChanged);
    stateList_ = new ListSearch(searchStat_, gridStat_, ListSearch::kUpIntoList | ListSearch::kKeepARow, this);
    stateList_->SetLoader([this](const QString& filter) {
        return NameOrder::Sorted(stateRecords_->Names(filter.toStdString()), store_.language());
    });
    connect(stateList_, &ListSearch::CurrentChanged, this, &TFrmMIsta::OnStateChosen);

    // Single-shot: each change of place restarts the wait, so stepping quickly through the list
    // moves the marker only once, kMarkerDelayMs after the last step.
    markerTimer_ = new QTimer(this);
    markerTimer_->setSingleShot(true);
    markerTimer_->setInterval(kMarkerDelayMs);
    connect(markerTimer_, &QTimer::timeout, this, &TFrmMIsta::FollowMarker);

    newMisto_ = new TFrmNewMisto(this);
    SetOnlineTiles(new OsmTiles(this));

    // textEdited fires only for typing, not for setText, so ShowPlace filling the fields never
    // marks an edit.
    connect(editNazev_, &QLineEdit::textEdited, this, &TFrmMIsta::BeginEdit);
    connect(editSirka_, &QLineEdit::textEdited, this, &TFrmMIsta::BeginEdit);
    connect(editDelka_, &QLineEdit::textEdited, this, &TFrmMIsta::BeginEdit);
    // On leaving a coordinate field, the typed text is parsed into its stored value and the marker
    // follows.
    connect(editSirka_, &QLineEdit::editingFinished, this, [this] { OnCoordinateEdited(editSirka_, checkSever_); });
    connect(editDelka_, &QLineEdit::editingFinished, this, [this] { OnCoordinateEdited(editDelka_, checkVychod_); });
    // clicked fires only for the user's clicks, so setChecked in ShowPlace does not flip any
    // signs.
    connect(checkSever_, &QCheckBox::clicked, this, [this](bool on) { OnSignBox(editSirka_, checkSever_, on); });
    connect(checkVychod_, &QCheckBox::clicked, this, [this](bool on) { OnSignBox(editDelka_, checkVychod_, on); });
    connect(buttonNovy_, &QPushButton::clicked, this, &TFrmMIsta::NewPlace);
    connect(buttonUloz_, &QPushButton::clicked, this, &TFrmMIsta::SavePlace);
    connect(buttonSmaz_, &QPushButton::clicked, this, &TFrmMIsta::DeletePlace);
    connect(buttonStat_, &QPushButton::clicked, this, &TFrmMIsta::OpenStates);
    connect(buttNajdi_, &QPushButton::clicked, this, &TFrmMIsta::FindAddress);
    connect(editNajdi_, &QLineEdit::returnPressed, this, &TFrmMIsta::FindAddress);
    connect(providerGroup_, &QButtonGroup::idClicked, this, &TFrmMIsta::OnProvider);
    connect(map_, &MapView::Clicked, this, &TFrmMIsta::OnMapClicked);
    connect(buttonUse_, &QPushButton::clicked, this, &TFrmMIsta::UseAndClose);
    connect(buttonZavri_, &QPushButton::clicked, this, &TFrmMIsta::CloseKeepingEdits);

    // Called by the map for each view: the towns of at least LabelPopulation(zoom) people inside
    // the bounds, each named in the current language.
    map_->SetTowns([this](double south, double north, double west, double east, int zoom) {
        std::vector<MapTown> towns;
        const int language = store_.language();
        for (const AtlasPlace& p : MapTowns(store_.files().program()).In(south, north, west, east, LabelPopulation(zoom), 300))
            towns.push_back({p.sirka, p.delka, QString::fromStdString(NameIn(p, language))});
        return towns;
    });
}

TFrmMIsta::~TFrmMIsta() = default;

// The left panel holds the place list (3 parts of the spare height) over the editor (2 parts), and
// the splitter gives all extra width to the map side.
void TFrmMIsta::BuildLayout() {
    searchMista_ = new QLineEdit(this);
    searchMista_->setObjectName(QStringLiteral("SearchBox"));
    gridMista_ = new QListView(this);
    gridMista_->setObjectName(QStringLiteral("GridMista"));

    labelNazev_ = new QLabel(this);
    editNazev_ = new QLineEdit(this);
    editNazev_->setObjectName(QStringLiteral("EditNazev"));
    labelSirka_ = new QLabel(this);
    editSirka_ = new QLineEdit(this);
    editSirka_->setObjectName(QStringLiteral("EditSirka"));
    checkSever_ = new QCheckBox(this);
    checkSever_->setObjectName(QStringLiteral("CheckSever"));
    labelDelka_ = new QLabel(this);
    editDelka_ = new QLineEdit(this);
    editDelka_->setObjectName(QStringLiteral("EditDelka"));
    checkVychod_ = new QCheckBox(this);
    checkVychod_->setObjectName(QStringLiteral("CheckVychod"));
    labelStat_ = new QLabel(this);
    searchStat_ = new QLineEdit(this);
    searchStat_->setObjectName(QStringLiteral("SearchBox1"));
    gridStat_ = new QListView(this);
    gridStat_->setObjectName(QStringLiteral("DBGridStat"));
    buttonStat_ = MakeButton("ButtonStat", this);
    buttonNovy_ = MakeButton("ButtonNovy", this);
    buttonUloz_ = MakeButton("ButtonUloz", this);
    buttonSmaz_ = MakeButton("ButtonSmaz", this);

    auto* editor = new QGridLayout;
    editor->addWidget(labelNazev_, 0, 0);
    editor->addWidget(editNazev_, 0, 1, 1, 2);
    editor->addWidget(labelSirka_, 1, 0);
    editor->addWidget(editSirka_, 1, 1);
    editor->addWidget(checkSever_, 1, 2);
    editor->addWidget(labelDelka_, 2, 0);
    editor->addWidget(editDelka_, 2, 1);
    editor->addWidget(checkVychod_, 2, 2);
    editor->addWidget(labelStat_, 3, 0);
    editor->addWidget(searchStat_, 3, 1, 1, 2);
    editor->addWidget(gridStat_, 4, 0, 1, 3);
    gridStat_->setMinimumHeight(gridStat_->fontMetrics().height() * 7);
    editor->setColumnStretch(1, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(buttonNovy_, 0, 0);
    buttons->addWidget(buttonUloz_, 0, 1);
    buttons->addWidget(buttonSmaz_, 1, 0);
    buttons->addWidget(buttonStat_, 1, 1);

    auto* leftPanel = new QWidget(this);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(searchMista_);
    left->addWidget(gridMista_, 3);
    left->addLayout(editor, 2);
    left->addLayout(buttons);

    editNajdi_ = new QLineEdit(this);
    editNajdi_->setObjectName(QStringLiteral("EditNajdi"));
    editNajdi_->setClearButtonEnabled(true);
    buttNajdi_ = MakeButton("ButtNajdi", this);
    groupProvider_ = new QGroupBox(this);
    providerGroup_ = new QButtonGroup(this);
    auto* providers = new QHBoxLayout(groupProvider_);
    providers->setContentsMargins(6, 2, 6, 2);
    // Each button's id equals its index in radioProvider_, so idClicked passes the same value that
    // provider_ stores and that indexes radioProvider_.
    for (int i = 0; i < 2; ++i) {
        radioProvider_[i] = new QRadioButton(groupProvider_);
        radioProvider_[i]->setObjectName(QStringLiteral("RadioMapa%1").arg(i));
        providerGroup_->addButton(radioProvider_[i], i);
        providers->addWidget(radioProvider_[i]);
    }
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(editNajdi_, 1);
    findRow->addWidget(buttNajdi_);
    providers->addStretch(1);

    map_ = new MapView(this);
    labelHint_ = new QLabel(this);
    labelHint_->setObjectName(QStringLiteral("LabelHint"));
    labelHint_->setWordWrap(true);

    auto* rightPanel = new QWidget(this);
    auto* right = new QVBoxLayout(rightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(findRow);
    right->addWidget(map_, 1);
    right->addWidget(groupProvider_);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(leftPanel);
    splitter->addWidget(rightPanel);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 530});
    splitter->setChildrenCollapsible(false);

    buttonUse_ = MakeButton("ButtonUse", this);
    buttonZavri_ = MakeButton("ButtonZavri", this);
    buttonHelp_ = MakeHelpButton();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(labelHint_, 1);
    bottom->addWidget(buttonUse_);
    bottom->addWidget(buttonZavri_);
    bottom->addWidget(buttonHelp_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
}

void TFrmMIsta::SetCaptions() {
    setWindowTitle(Phrase(1007));
    searchMista_->setPlaceholderText(Phrase(1155));
    searchMista_->setToolTip(Phrase(1155));
    labelNazev_->setText(Phrase(431) + QStringLiteral(":"));
    labelSirka_->setText(Phrase(351) + QStringLiteral(":"));
    labelDelka_->setText(Phrase(350) + QStringLiteral(":"));
    checkSever_->setText(Phrase(1822));
    checkVychod_->setText(Phrase(1823));
    labelStat_->setText(Phrase(111) + QStringLiteral(":"));
    searchStat_->setPlaceholderText(Phrase(1815));
    searchStat_->setToolTip(Phrase(1815));
    buttonStat_->setText(Phrase(1542));
    buttonNovy_->setText(Phrase(465));
    buttonUloz_->setText(Phrase(299));
    buttonSmaz_->setText(Phrase(1526));
    editNajdi_->setPlaceholderText(Phrase(1825));
    buttNajdi_->setText(Phrase(1493));
    groupProvider_->setTitle(Phrase(1527));
    radioProvider_[kOffline]->setText(Phrase(1820));
    radioProvider_[kOpenStreetMap]->setText(Phrase(1821));
    labelHint_->setText(Phrase(1824));
    buttonUse_->setText(Phrase(1540));
    buttonZavri_->setText(Phrase(1029));
    buttonHelp_->setText(Phrase(1661));
}

// Moves the Unreachable connection to the new source, so only the current one can trigger the
// notice; a null source disables the online choice. The map's own source changes only in
// Initialize and OnProvider.
void TFrmMIsta::SetOnlineTiles(MapTileSource* tiles) {
    if (onlineTiles_) disconnect(onlineTiles_, &MapTileSource::Unreachable, this, &TFrmMIsta::OnUnreachable);
    onlineTiles_ = tiles;
    if (onlineTiles_) connect(onlineTiles_, &MapTileSource::Unreachable, this, &TFrmMIsta::OnUnreachable);
    radioProvider_[kOpenStreetMap]->setEnabled(tiles != nullptr);
}

void TFrmMIsta::OnUnreachable() {
    // The notice belongs to the online map only; the offline map needs no network.
    if (provider_ != kOpenStreetMap || !isVisible() || networkWarned_) return;
    // networkWarned_ is cleared in each Initialize, so the notice appears at most once per
    // showing.
    networkWarned_ = true;
    Tell(Phrase(1535));
    // Without the network the online map stays blank: the outline map takes its place.
    radioProvider_[kOffline]->setChecked(true);
    OnProvider(kOffline);
}

// The preselected id opens the list on that place; after exec, the closing paths have left either
// the chosen id or -1 in reference_.
int TFrmMIsta::ChoosePlace(int preselected) {
    SetReference(preselected);
    exec();
    return Reference();
}

// For example, the filter "Wien" first takes the own places whose current-language name contains
// it, then adds up to kSearchHits atlas hits under their current-language names. A place found
// both ways is listed once.
std::vector<NamedRow> TFrmMIsta::LoadPlaces(const QString& filter) {
    const int language = store_.language();
    if (filter.isEmpty()) return NameOrder::Sorted(places_.Names(), language);
    // Names containing the text in the current language, and places the atlas knows by
    // another name containing it ("Wien" finds "Vídeň").
    auto rows = places_.Names(filter.toStdString());
    std::set<int> listed;
    for (const auto& row : rows) listed.insert(row.id);
    for (const PlaceHit& hit : placeSearch_.Find(filter.toStdString(), kSearchHits)) {
        const int id = static_cast<int>(hit.id);
        // A failed insert means the id was already listed by its own name.
        if (!listed.insert(id).second) continue;
        const std::string& name = language == 1 ? hit.nazevSK : language == 2 ? hit.nazevEN : hit.nazevCZ;
        rows.push_back({id, name, std::string()});
    }
    return NameOrder::Sorted(rows, language);
}

int TFrmMIsta::CurrentPlaceId() const { return placeList_->CurrentId(); }
int TFrmMIsta::SelectedStateId() const { return stateList_->CurrentId(); }

void TFrmMIsta::Initialize() {
    // Kept false while loading, so that list signals, state picks and provider clicks neither mark
    // an edit nor start the marker timer.
    ready_ = false;
    // Relative paths used by later calls resolve against the data folder from now on.
    QDir::setCurrent(QString::fromStdString(store_.files().folder().string()));

    places_.SetLanguage(store_.columns());
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    pending_ = false;
    inserting_ = false;
    changed_ = false;
    // The country outlines are handed to the map only once per window object, not on each showing.
    if (!ringsLoaded_) {
        map_->SetRings(atlas_.Rings());
        ringsLoaded_ = true;
    }
    syncing_ = true;
    searchMista_->clear();
    searchStat_->clear();
    stateList_->Reload();
    placeList_->Reload();
    // With no preselection, or with one the list does not hold, the first row is shown.
    if (reference_ <= 0 || !placeList_->SetCurrentId(reference_)) placeList_->SetFirst();
    syncing_ = false;
    // Cleared so that a later showing without SetReference does not reuse this id.
    reference_ = -1;

    const SettingsSource& settings = UiContext::Settings();
    // A setting that is not a number gives atoi's 0.
    map_->SetZoom(std::atoi(settings.GetString("GmapZooom", "12").c_str()));
    // The online map is used only when the setting is "1" and a tile source exists; otherwise the
    // offline map is used.
    provider_ = settings.GetString("Mapa", "0") == "1" && onlineTiles_ ? kOpenStreetMap : kOffline;
    radioProvider_[provider_]->setChecked(true);
    map_->SetTileSource(provider_ == kOpenStreetMap ? onlineTiles_ : nullptr);
    map_->SetAttribution(Phrase(provider_ == kOpenStreetMap ? 1826 : 1827));
    map_->ClearMarker();
    networkWarned_ = false;
    if (provider_ == kOpenStreetMap) onlineTiles_->Probe();
    shownPlace_ = CurrentPlaceId();
    ShowPlace(shownPlace_);
    markerTimer_->stop();
    // Called directly, since the timer is started only once ready_ is true.
    FollowMarker();
    searchMista_->setFocus(Qt::OtherFocusReason);
    ready_ = true;
}

void TFrmMIsta::OnPlaceChanged(int id) {
    if (syncing_) return;
    // For example, with place A edited and B clicked, PostPending writes A and puts the list back
    // on A. The list is then moved again to B, so that list and editor agree.
    if (pending_ && id != shownPlace_) {
        if (!PostPending()) {
            // A refused place keeps the editor; the list returns to where it was.
            syncing_ = true;
            placeList_->SetCurrentId(shownPlace_);
            syncing_ = false;
            return;
        }
        syncing_ = true;
        placeList_->SetCurrentId(id);
        syncing_ = false;
    }
    shownPlace_ = id;
    ShowPlace(id);
    if (ready_) markerTimer_->start();
}

// A missing place (id 0 or removed) shows an empty name, 0 and 0, and no state.
void TFrmMIsta::ShowPlace(int id) {
    const auto place = places_.Find(id);
    const int language = store_.language();
    const std::string& name = !place ? std::string()
                              : language == 1 ? place->nazevSK
                              : language == 2 ? place->nazevEN
                                              : place->nazevCZ;
    editNazev_->setText(QString::fromStdString(name));
    const double sirka = place ? place->sirka : 0.0;
    const double delka = place ? place->delka : 0.0;
    editSirka_->setText(CoordinateText(sirka));
    editDelka_->setText(CoordinateText(delka));
    // Unmodified fields make Coordinate return the stored value at full precision rather than
    // parsing the shown text.
    editSirka_->setModified(false);
    editDelka_->setModified(false);
    checkSever_->setChecked(!std::signbit(sirka));
    checkVychod_->setChecked(!std::signbit(delka));
    // The sign of -0 lives in the boxes: the fields show 0.
    editSirka_->setProperty("value", sirka);
    editDelka_->setProperty("value", delka);
    SyncStateList(place ? place->stat : 0);
}

// The search is cleared so that the state's row can be found. A state the list lacks, such as 0,
// leaves no row current.
void TFrmMIsta::SyncStateList(int stat) {
    syncing_ = true;
    searchStat_->clear();
    if (!stateList_->SetCurrentId(stat)) gridStat_->setCurrentIndex(QModelIndex());
    syncing_ = false;
}

void TFrmMIsta::OnStateChosen(int /*id*/) {
    // Only the user's own picks of a state mark the place as edited.
    if (syncing_ || !ready_) return;
    BeginEdit();
}

QString TFrmMIsta::CoordinateText(double value) {
    // Both 0 and -0 compare equal to 0.0 and show "0"; other values get the shortest text that
    // reads back as the same double.
    if (value == 0.0) return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Typed text such as "-14,5" becomes -14.5, and text that is no number gives NaN, which
// PostPending reports. Untouched fields return the stored value, which keeps the sign of -0.
double TFrmMIsta::Coordinate(const QLineEdit* edit) const {
    if (!edit->isModified()) return edit->property("value").toDouble();
    QString text = edit->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.replace(QChar(0x2212), QLatin1Char('-'));  // the typographic minus
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

void TFrmMIsta::OnCoordinateEdited(QLineEdit* edit, QCheckBox* box) {
    // NaN leaves the field marked as modified and its old value in place, so PostPending still
    // catches the text.
    if (!edit->isModified()) return;
    const double value = Coordinate(edit);
    if (std::isnan(value)) return;
    edit->setProperty("value", value);
    edit->setModified(false);
    // The sign box follows the parsed value, so "-0" unchecks it.
    box->setChecked(!std::signbit(value));
    MarkerToFields();
}

void TFrmMIsta::OnSignBox(QLineEdit* edit, QCheckBox* /*box*/, bool nonNegative) {
    BeginEdit();
    double value = Coordinate(edit);
    // An unreadable field is reset to 0 before the box's sign is applied to it.
    if (std::isnan(value)) value = 0.0;
    value = PlaceStore::WithSign(value, nonNegative);
    edit->setProperty("value", value);
    edit->setText(CoordinateText(value));
    edit->setModified(false);
    MarkerToFields();
}

void TFrmMIsta::MarkerToFields() {
    // The marker moves only when both fields hold numbers.
    const double sirka = Coordinate(editSirka_);
    const double delka = Coordinate(editDelka_);
    if (!std::isnan(sirka) && !std::isnan(delka)) map_->ShowMarker(sirka, delka);
}

// Shows the stored coordinates of the current place, not the unsaved ones in the editor.
void TFrmMIsta::FollowMarker() {
    markerTimer_->stop();
    const auto place = places_.Find(CurrentPlaceId());
    if (place) map_->ShowMarker(place->sirka, place->delka);
}

void TFrmMIsta::BeginEdit() {
    // Ignored while Initialize is loading.
    if (ready_) pending_ = true;
}

// Returns true when nothing is pending or the write succeeds, and false, leaving the editor and
// pending_ as they are, when a check fails or the write fails. An existing place is copied from
// the store, and only the current language's name is replaced.
bool TFrmMIsta::PostPending() {
    if (!pending_) return true;
    const int language = store_.language();
    Place p;
    if (!inserting_) {
        const auto stored = places_.Find(shownPlace_);
        // The shown place is gone from the store: the edit is dropped, and moving on is allowed.
        if (!stored) {
            pending_ = false;
            return true;
        }
        p = *stored;
    }
    const std::string name = editNazev_->text().trimmed().toStdString();
    if (inserting_) {
        // A new place gets the typed name in all three languages.
        p.nazevCZ = p.nazevSK = p.nazevEN = name;
    } else {
        (language == 1 ? p.nazevSK : language == 2 ? p.nazevEN : p.nazevCZ) = name;
    }
    p.sirka = Coordinate(editSirka_);
    p.delka = Coordinate(editDelka_);
    p.stat = SelectedStateId();
    // A text that is no number is named as such, not as a value out of range (after the name,
    // which is checked first).
    const bool named = !editNazev_->text().trimmed().isEmpty();
    // Latitude is checked before longitude, and the first unreadable field gets the focus.
    for (const auto& [edit, phrase] : {std::pair{editSirka_, 3004}, std::pair{editDelka_, 3005}}) {
        if (!named || !std::isnan(Coordinate(edit))) continue;
        Tell(Phrase(phrase));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    switch (PlaceStore::CheckPlace(p, language)) {
        case PlaceStore::Check::Ok:
            break;
        case PlaceStore::Check::EmptyName:
            Tell(Phrase(3002));
            editNazev_->setFocus(Qt::OtherFocusReason);
            return false;
        case PlaceStore::Check::LongitudeOutOfRange:
            Tell(Phrase(31));
            editDelka_->setFocus(Qt::OtherFocusReason);
            return false;
        case PlaceStore::Check::LatitudeOutOfRange:
            Tell(Phrase(29));
            editSirka_->setFocus(Qt::OtherFocusReason);
            return false;
    }
    // A state is required only for new places; existing ones are written with whatever state is
    // selected.
    if (inserting_ && p.stat <= 0) {
        Tell(Phrase(3008));
        searchStat_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    int id = shownPlace_;
    if (!StoreWrite([&] {
            if (inserting_) id = static_cast<int>(places_.InsertNew(name, p.sirka, p.delka, p.stat));
            else places_.Update(p);
        }))
        return false;
    pending_ = false;
    inserting_ = false;
    changed_ = true;
    syncing_ = true;
    placeList_->Refresh();
    // The saved place can be hidden by the current filter; the filter is then removed so that the
    // row can be selected.
    if (!placeList_->SetCurrentId(id)) {
        placeList_->RemoveFilter();
        placeList_->SetCurrentId(id);
    }
    syncing_ = false;
    shownPlace_ = id;
    ShowPlace(id);
    return true;
}

// Drops the edit without writing, and puts the editor and marker back to the stored place.
void TFrmMIsta::CancelPending() {
    pending_ = false;
    inserting_ = false;
    ShowPlace(shownPlace_);
    FollowMarker();
}

void TFrmMIsta::NewPlace() {
    // Any earlier edit is discarded, not saved. The new place counts as pending at once, so
    // leaving it runs PostPending's checks.
    CancelPending();
    pending_ = true;
    inserting_ = true;
    editNazev_->clear();
    for (QLineEdit* e : {editSirka_, editDelka_}) {
        e->setText(QStringLiteral("0"));
        e->setProperty("value", 0.0);
        e->setModified(false);
    }
    checkSever_->setChecked(true);
    checkVychod_->setChecked(true);
    // A new place starts without a state: the previous place's country is not its own.
    syncing_ = true;
    stateList_->List()->setCurrentIndex(QModelIndex());
    stateList_->List()->clearSelection();
    syncing_ = false;
    editNazev_->setFocus(Qt::OtherFocusReason);
}

void TFrmMIsta::SavePlace() {
    // Forces a write even without a change, so Save always checks and rewrites the shown place.
    pending_ = true;
    PostPending();
}

void TFrmMIsta::DeletePlace() {
    // While editing, the delete button drops the edit instead of deleting.
    if (pending_) {
        CancelPending();
        return;
    }
    const int id = CurrentPlaceId();
    if (id <= 0) return;
    if (places_.IsBirthplace(id)) {
        Tell(Phrase(1345));
        return;
    }
    if (Ask(Phrase(12)) != TFrmDotaz::kYes) return;
    // The row is kept so that the selection stays in place: deleting row 4 of rows 0 to 4 leaves
    // rows 0 to 3 and selects row 3.
    const int row = gridMista_->currentIndex().row();
    if (!StoreWrite([&] { places_.Remove(id); }, Kept::Nothing)) return;
    changed_ = true;
    placeList_->Refresh();
    const int rows = placeList_->RowCount();
    if (rows > 0) {
        syncing_ = true;
        gridMista_->setCurrentIndex(gridMista_->model()->index(std::min(row, rows - 1), 0));
        syncing_ = false;
    }
    shownPlace_ = CurrentPlaceId();
    ShowPlace(shownPlace_);
    FollowMarker();
}

void TFrmMIsta::OpenStates() {
    // The states window is created once, on first use, and any write in it marks this window as
    // changed.
    if (!lc_) {
        if (!ownLc_) ownLc_ = std::make_unique<TFrmLc>(store_, zones_, this);
        lc_ = ownLc_.get();
        connect(lc_, &TFrmLc::TablesChanged, this, [this] { changed_ = true; });
    }
    lc_->Preselect(SelectedStateId(), Clock::Instance().Now().date().year());
    lc_->exec();
    // States may have been added, renamed or removed, so the records and the state list are read
    // again.
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    const int keep = SelectedStateId();
    syncing_ = true;
    stateList_->Reload();
    syncing_ = false;
    const auto place = places_.Find(shownPlace_);
    // An unsaved pick is kept; otherwise the stored place's state is shown.
    SyncStateList(pending_ ? keep : place ? place->stat : 0);
}

void TFrmMIsta::FindAddress() {
    const QString text = editNajdi_->text().trimmed();
    if (text.isEmpty()) {
        editNajdi_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the first atlas hit is used, and only the marker moves; the fields keep their values.
    const auto found = atlas_.Search(text.toStdString(), 1);
    if (found.empty()) {
        Tell(Phrase(1528));
        return;
    }
    map_->ShowMarker(found.front().sirka, found.front().delka);
}

void TFrmMIsta::OnMapClicked(double sirka, double delka) {
    lok_.Sirka = sirka;
    lok_.Delka = delka;
    const int language = store_.language();
    // A town of the atlas at the point is tried first, then the country containing it, and a point
    // in neither stops here.
    const auto town = atlas_.PlaceAt(sirka, delka);
    if (town) {
        lok_.Nazev = QString::fromStdString(NameIn(*town, language));
        lok_.StatKod = QString::fromStdString(town->kod).toUpper();
    } else if (const auto country = atlas_.CountryAt(sirka, delka)) {
        // A country without a town of the atlas near the point.
        lok_.Nazev.clear();
        lok_.StatKod = QString::fromStdString(*country).toUpper();
    } else {
        Tell(Phrase(1349));
        return;
    }
    lok_.StatID = 0;
    lok_.StatNazev.clear();
    // The state of the town's time zone, else the only state of its country; without a
    // town, the only state of the country the point lies in.
    std::optional<int> stat;
    if (town) {
        // The geocoder matches the town's country code and time zone to one state.
        stat = geocoder_.StateOf(town->kod, town->tz);
    } else if (const auto ids = stateRecords_->WithCode(lok_.StatKod.toStdString()); ids.size() == 1) {
        stat = ids.front();
    }
    if (stat) {
        if (const auto state = stateRecords_->Find(*stat)) {
            lok_.StatID = state->id;
            lok_.StatNazev = QString::fromStdString(state->name);
            const double now = CivilTime::FromDateTime(Clock::Instance().Now());
            // The zone comes from the program's zone table at the clock's current time.
            if (zones_) lok_.Zona = zones_->ZoneOffset(state->id, now);
        }
    }
    // The code is kept only with a resolved state, so the choice of question below hinges on name
    // and state alone.
    if (lok_.StatID == 0) lok_.StatKod.clear();

    // A non-empty name was set only from a town in this click, so town holds a value below.
    if (!lok_.Nazev.isEmpty() && lok_.StatID > 0) {
        newMisto_->SetPlace(lok_.Nazev, lok_.Sirka, lok_.Delka, lok_.StatNazev);
        const int choice = newMisto_->exec();
        if (choice == TFrmNewMisto::kClose) return;
        CancelPending();
        // The atlas names the town in every language of the program.
        const AtlasPlace& atlasTown = *town;
        Place p;
        p.nazevCZ = atlasTown.nazevCZ.empty() ? lok_.Nazev.toStdString() : atlasTown.nazevCZ;
        p.nazevSK = atlasTown.nazevSK.empty() ? lok_.Nazev.toStdString() : atlasTown.nazevSK;
        p.nazevEN = atlasTown.nazevEN.empty() ? lok_.Nazev.toStdString() : atlasTown.nazevEN;
        p.sirka = lok_.Sirka;
        p.delka = lok_.Delka;
        p.stat = lok_.StatID;
        int id = shownPlace_;
        const bool written = StoreWrite([&] {
            // A new place is saved when that was chosen or when none is shown; otherwise the shown
            // place is overwritten with the atlas data. InsertNew stores one name, and Update then
            // writes all three.
            if (choice == TFrmNewMisto::kSaveNew || id <= 0) {
                id = static_cast<int>(places_.InsertNew(p.nazevCZ, p.sirka, p.delka, p.stat));
                p.id = id;
                places_.Update(p);
            } else {
                p.id = id;
                places_.Update(p);
            }
        }, Kept::Nothing);
        if (!written) return;
        changed_ = true;
        syncing_ = true;
        placeList_->Reload();
        placeList_->SetCurrentId(id);
        syncing_ = false;
        shownPlace_ = id;
        ShowPlace(id);
        FollowMarker();
        return;
    }
    // The question depends on what was found: no name and no state, a state but no town, or a town
    // without a resolved state.
    const int phrase = lok_.Nazev.isEmpty() ? (lok_.StatKod.isEmpty() ? 1530 : 1340) : 1343;
    if (Ask(Phrase(phrase) + QStringLiteral(" - ") + Phrase(1531)) == TFrmDotaz::kYes) StartNewPlaceAt(sirka, delka);
}

// NewPlace clears the fields and the state first, and the clicked coordinates are then put in with
// matching sign boxes.
void TFrmMIsta::StartNewPlaceAt(double sirka, double delka) {
    NewPlace();
    editSirka_->setText(CoordinateText(sirka));
    editSirka_->setProperty("value", sirka);
    editDelka_->setText(CoordinateText(delka));
    editDelka_->setProperty("value", delka);
    checkSever_->setChecked(!std::signbit(sirka));
    checkVychod_->setChecked(!std::signbit(delka));
    map_->ShowMarker(sirka, delka);
    editNazev_->setFocus(Qt::OtherFocusReason);
}

void TFrmMIsta::OnProvider(int provider) {
    if (!ready_) return;
    // Without a tile source, the online choice falls back to the offline map.
    if (provider == kOpenStreetMap && !onlineTiles_) provider = kOffline;
    provider_ = provider;
    // The zoom and the marker are carried over across the change of tile source.
    const int zoom = map_->Zoom();
    map_->SetTileSource(provider_ == kOpenStreetMap ? onlineTiles_ : nullptr);
    map_->SetAttribution(Phrase(provider_ == kOpenStreetMap ? 1826 : 1827));
    map_->SetZoom(zoom);
    if (map_->HasMarker()) map_->ShowMarker(map_->MarkerSirka(), map_->MarkerDelka());
    if (provider_ == kOpenStreetMap) onlineTiles_->Probe();
}

void TFrmMIsta::UseAndClose() {
    // A place that fails the checks keeps the window open.
    if (!PostPending()) return;
    const int id = CurrentPlaceId();
    reference_ = id > 0 ? id : -1;
    done(QDialog::Accepted);
}

// Saves any pending edit, then closes without choosing a place.
void TFrmMIsta::CloseKeepingEdits() {
    if (!PostPending()) return;
    reference_ = -1;
    done(QDialog::Rejected);
}

void TFrmMIsta::reject() {
    // Closing by the frame or Escape keeps only what was saved.
    pending_ = false;
    inserting_ = false;
    reference_ = -1;
    QDialog::reject();
}

// Every closing path ends here: the timer stops, the view settings are stored, and TablesChanged
// is emitted at most once per showing, only if places or states were written.
void TFrmMIsta::done(int result) {
    markerTimer_->stop();
    StoreWindowSettings();
    if (changed_) emit TablesChanged();
    changed_ = false;
    ready_ = false;
    QDialog::done(result);
}

// The zoom and provider stored here are read again by the next Initialize.
void TFrmMIsta::StoreWindowSettings() {
    SettingsStore& settings = store_.settings();
    StoreQuietly([&] {
        settings.SetInt("GmapZooom", map_->Zoom());
        settings.SetInt("Mapa", provider_);
    });
}

}  // namespace orvelan
