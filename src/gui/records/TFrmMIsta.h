// The places window: the stored places with their search, editor and state, the map with
// its marker, the address search, and a click on the map turned into a proposed town and
// state (the offline atlas: the country at the point, the nearest town of that country and
// the state of its time zone). Callers preselect a place and read back the one chosen:
//
//   TFrmMIsta places(store, &zones, this);
//   const int id = places.ChoosePlace(currentPlaceId);   // Mista.ID, or -1 when only closed
//
// TablesChanged() tells the caller that Mista or Stat was written.
#pragma once

#include "gui/common/DialogBase.h"
#include <QString>

#include <memory>

#include "gui/common/NameListModel.h"
#include "store/Atlas.h"
#include "store/Geocoder.h"
#include "store/PlaceStore.h"
#include "store/PlaceSearch.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orvelan {

class DataStore;
class ListSearch;
class MapTileSource;
class MapView;
class TFrmLc;
class TFrmNewMisto;
class ZoneChanges;
class ZoneTable;

// The place that a click on the map found.
struct LokMisto {
    QString Nazev;       // the town's name
    double Sirka = 0.0;  // the clicked point
    double Delka = 0.0;
    QString StatKod;     // the country's code
    int StatID = 0;      // the matched state
    QString StatNazev;
    double Zona = 0.0;   // the state's offset now, hours
};

class TFrmMIsta : public DialogBase {
    Q_OBJECT
public:
    // Providers of setting "Mapa".
    enum Provider { kOffline = 0, kOpenStreetMap = 1 };
    static constexpr int kMarkerDelayMs = 500;

    TFrmMIsta(DataStore& store, ZoneTable* zones, QWidget* parent = nullptr);
    ~TFrmMIsta() override;

    // The caller's place reference: a Mista.ID to preselect (0: none) before showing; after
    // closing the chosen place, or -1 when the window was only closed.
    void SetReference(int placeId) { reference_ = placeId; }
    int Reference() const { return reference_; }
    int ChoosePlace(int preselected);

    // The states window ButtonStat opens (the program's own one); one of its own otherwise.
    void SetStatesWindow(TFrmLc* lc) { lc_ = lc; }
    // The tiles of the online provider; OpenStreetMap's tile server unless another source is
    // set (tests set one that needs no network).
    void SetOnlineTiles(MapTileSource* tiles);
    int Provider() const { return provider_; }

    int CurrentPlaceId() const;
    int SelectedStateId() const;
    bool Pending() const { return pending_; }
    bool Inserting() const { return inserting_; }
    const LokMisto& Found() const { return lok_; }
    // Moves the marker to the current place (what the delay timer does when it runs out).
    void FollowMarker();

    QLineEdit* SearchBox() const { return searchMista_; }
    QListView* GridMista() const { return gridMista_; }
    QLineEdit* EditNazev() const { return editNazev_; }
    QLineEdit* EditSirka() const { return editSirka_; }
    QLineEdit* EditDelka() const { return editDelka_; }
    QCheckBox* CheckSever() const { return checkSever_; }
    QCheckBox* CheckVychod() const { return checkVychod_; }
    QLineEdit* SearchBox1() const { return searchStat_; }
    QListView* DBGridStat() const { return gridStat_; }
    QPushButton* ButtonStat() const { return buttonStat_; }
    QPushButton* ButtonNovy() const { return buttonNovy_; }
    QPushButton* ButtonUloz() const { return buttonUloz_; }
    QPushButton* ButtonSmaz() const { return buttonSmaz_; }
    QLineEdit* EditNajdi() const { return editNajdi_; }
    QPushButton* ButtNajdi() const { return buttNajdi_; }
    QRadioButton* RadioProvider(int provider) const { return radioProvider_[provider]; }
    MapView* Map() const { return map_; }
    QPushButton* ButtonUse() const { return buttonUse_; }
    QPushButton* ButtonZavri() const { return buttonZavri_; }
    QPushButton* ButtonHelp() const { return buttonHelp_; }
    TFrmNewMisto* NewPlaceDialog() const { return newMisto_; }
    QTimer* MarkerTimer() const { return markerTimer_; }

signals:
    void TablesChanged();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;
    void reject() override;

private:
    void BuildLayout();
    std::vector<NamedRow> LoadPlaces(const QString& filter);
    void OnPlaceChanged(int id);
    void ShowPlace(int id);
    void SyncStateList(int stat);
    void OnStateChosen(int id);
    void OnCoordinateEdited(QLineEdit* edit, QCheckBox* box);
    void OnSignBox(QLineEdit* edit, QCheckBox* box, bool nonNegative);
    void BeginEdit();
    bool PostPending();
    void CancelPending();
    void NewPlace();
    void SavePlace();
    void DeletePlace();
    void OpenStates();
    void FindAddress();
    void OnMapClicked(double sirka, double delka);
    void StartNewPlaceAt(double sirka, double delka);
    void OnProvider(int provider);
    void OnUnreachable();
    void UseAndClose();
    void CloseKeepingEdits();
    void StoreWindowSettings();
    void MarkerToFields();
    double Coordinate(const QLineEdit* edit) const;
    static QString CoordinateText(double value);

    DataStore& store_;
    ZoneTable* zones_;
    TFrmLc* lc_ = nullptr;
    std::unique_ptr<TFrmLc> ownLc_;
    MapTileSource* onlineTiles_ = nullptr;
    std::unique_ptr<ZoneChanges> stateRecords_;
    Atlas atlas_;
    Geocoder geocoder_;
    PlaceStore places_;
    PlaceSearch placeSearch_;
    ListSearch* placeList_ = nullptr;
    ListSearch* stateList_ = nullptr;
    TFrmNewMisto* newMisto_ = nullptr;
    QTimer* markerTimer_ = nullptr;

    int reference_ = 0;
    int shownPlace_ = 0;
    bool ready_ = false;
    bool pending_ = false;
    bool inserting_ = false;
    bool syncing_ = false;
    bool changed_ = false;
    bool ringsLoaded_ = false;
    bool networkWarned_ = false;
    int provider_ = kOffline;
    LokMisto lok_;

    QLineEdit* searchMista_;
    QListView* gridMista_;
    QLabel* labelNazev_;
    QLineEdit* editNazev_;
    QLabel* labelSirka_;
    QLineEdit* editSirka_;
    QCheckBox* checkSever_;
    QLabel* labelDelka_;
    QLineEdit* editDelka_;
    QCheckBox* checkVychod_;
    QLabel* labelStat_;
    QLineEdit* searchStat_;
    QListView* gridStat_;
    QPushButton* buttonStat_;
    QPushButton* buttonNovy_;
    QPushButton* buttonUloz_;
    QPushButton* buttonSmaz_;
    QLineEdit* editNajdi_;
    QPushButton* buttNajdi_;
    QGroupBox* groupProvider_;
    QButtonGroup* providerGroup_;
    QRadioButton* radioProvider_[2];
    MapView* map_;
    QLabel* labelHint_;
    QPushButton* buttonUse_;
    QPushButton* buttonZavri_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
