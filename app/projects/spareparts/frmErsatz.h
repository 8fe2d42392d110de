#pragma once
// frmErsatz: the spare-part window. The user narrows the spare-part catalogue down by product,
// series generation, series, fan count, fin class and electric defrost, picks a unit and
// optionally a fan variant, and asks for its unit sheet or spare-part offer.

#include "core/model/Cls_Definitions.h"

#include <QMainWindow>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

class Cls_Controler;
class Cls_ErsatztReport;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace spareparts {
struct UnitFilter;
}

class frmErsatz : public QMainWindow {
    Q_OBJECT
public:
    /// Loads the window for `controller`: texts, lists for air coolers and current series. The
    /// queries run on `db` (the product connection when not given). The window deletes itself
    /// when closed.
    explicit frmErsatz(Cls_Controler& controller, QSqlDatabase db = {}, QWidget* parent = nullptr);
    ~frmErsatz() override;

    /// Registers the window as the start window's spare-part window.
    static void registerWindow();

    Cls_Controler* AppControler = nullptr;
    std::unique_ptr<Cls_ErsatztReport> cErsatzteilAngebot;

    // --- controls, named as the window's
    QGroupBox* fraProdukt = nullptr;
    QRadioButton* optLuftkuehler = nullptr;
    QRadioButton* optVerfluessiger = nullptr;
    std::array<QRadioButton*, 2> optAltNeu{};
    QLabel* lbl_Geraetetyp = nullptr;
    QComboBox* cboTyp = nullptr;
    QLabel* lbl_AnzahlVent = nullptr;
    QComboBox* cboAnz = nullptr;
    QLabel* lbl_Lamellenabstand = nullptr;
    QComboBox* cboLam = nullptr;
    QLabel* lbl_ventilator = nullptr;
    QComboBox* cboVent = nullptr;
    QLabel* lbl_Geraeteauswahl = nullptr;
    QListWidget* lstG = nullptr;
    QCheckBox* chkAbt = nullptr;
    QPushButton* btn_abbrechen = nullptr;
    QPushButton* btn_Angebots_Datenblatt = nullptr;
    QPushButton* btn_Geraete_Datenblatt = nullptr;
    QAction* mnu_Seite_Einrichten = nullptr;
    QAction* mnu_Drucken = nullptr;
    QAction* mnu_Beenden = nullptr;
    QAction* mnu_Preisermittlung = nullptr;
    QAction* mnu_Hilfe = nullptr;

    /// Device id of the product shown: I_LKR for air coolers, else I_RKL.
    int16_t getProduktId() const;
    /// The option-code ids of the fan-variant entries (element 0 the unit's own fan).
    const QVector<int>& ventIds() const { return i_VentId; }
    /// The sheet request of the two buttons.
    void requestSheet(int16_t reportType);

private:
    void buildControls();
    void TexteSetzen();
    void AnzahlFuellen();
    void LamellenFuellen();
    void BaureihenFuellen(bool refill);
    void VentilatorenFuellen();
    void GeraeteFuellen();
    void ListenFuellen();
    void seriesChanged(int index);
    void productChanged(bool luftkuehler);
    void generationChanged(int index);
    bool VentilatorPruefen();
    void showOptionPage(int16_t pageId);
    spareparts::UnitFilter filter() const;
    /// A failed read of the catalogue: the user is told, the list stays empty.
    void readFailed(const QString& detail) const;

    QSqlDatabase m_db;
    Cls_Definitions constants;
    QStringList s_LamCode;
    QVector<int> i_VentId;
    int i_AnzIndex = 0;
    int i_LamIndex = 0;
    int i_TypIndex = 0;
    QString s_Aktuell = QStringLiteral("JA");
    bool b_Laden = false;
};
