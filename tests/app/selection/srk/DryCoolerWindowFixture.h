#pragma once
// The dry-cooler window as the program opens it: a controller started on the demo catalogue of
// the build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries, the option pages and the building blocks; German texts, comma locale; a
// recording accessories dialog in place of the real one.

#include "LineWindowFixture.h"

#include "core/BusyGuard.h"
#include "core/VariantsDialog.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "projectdata/Cls_ProjectPos.h"
#include "rating/RatingContext.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QComboBox>
#include <QLineEdit>

/// The accessories dialog of condensers and dry coolers, recording what the window asks of it.
class RecordingDialogLv : public VariantsDialog {
public:
    static inline RecordingDialogLv* last = nullptr;
    RecordingDialogLv() { last = this; }
    ~RecordingDialogLv() override {
        if (last == this) last = nullptr;
    }
    QWidget* widget() override { return &m_widget; }
    void setBenutzerSelection(const std::shared_ptr<Cls_ProjectPos>& pos) override { selection = pos; }
    void unloadDialog() override {}
    bool showUnitLv(const UnitRequestLv& request) override {
        requests.push_back(request);
        return fills;
    }
    void btn_Geraete_Datenblatt_Click() override { calls << "Geraete"; }
    void btn_Angebots_Datenblatt_Click() override { calls << "Angebot"; }
    void Project_Uebernehmen(HandOver) override { calls << "Projekt"; }

    QWidget m_widget;
    std::shared_ptr<Cls_ProjectPos> selection;
    std::vector<UnitRequestLv> requests;
    QStringList calls;
    bool fills = true;
};

class DryCoolerWindow : public LineWindowFixture<FormSrk, MachineParamSrk> {
protected:
    static void SetUpTestSuite() {
        setUpProgram();
        frimo::components().variantsDialogLv = [] { return std::make_unique<RecordingDialogLv>(); };
        frimo::registerSrkComponents();
        FormSrk::registerComponents();
    }

    void SetUp() override {
        forgetWindowSizes();
        open(D::I_Sp_D);
    }

    void open(int16_t language, bool caller = false) { showWindow(D::I_RKL, language, caller, ",", "."); }

    /// A duty as typed: the brine by name (empty: as it stands), concentration, TL1, TS1, TS2, QR.
    void duty(const QString& brine, const QString& konz, const QString& tl1, const QString& ts1,
              const QString& ts2, const QString& q) {
        if (!brine.isEmpty()) {
            // The list names the brines in the window's language; a German name is each entry's data.
            int index = strip->combo_sole()->findText(brine);
            if (index < 0) index = strip->combo_sole()->findData(brine);
            ASSERT_GE(index, 0) << brine.toStdString();
            strip->combo_sole()->setCurrentIndex(index);
        }
        if (!konz.isEmpty()) strip->tf_konz()->setText(konz);
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Soleeintritt()->setText(ts1);
        strip->tf_Soleaustritt()->setText(ts2);
        strip->tf_QoKaelteleistung()->setText(q);
    }

    /// A duty the demo catalogue meets: 60 kW of ethylene glycol 34 % from 45 to 40 °C, air 30 °C.
    void demoDuty() { duty(QStringLiteral("Ethylenglykol/Wasser"), "34", "30", "45", "40", "60"); }

    /// The dry-cooler series exactly as given.
    void series(const QStringList& codes) {
        auto* picker = dynamic_cast<SeriesPicker*>(window->buttonPicker(QStringLiteral("MachVerdSrk")));
        ASSERT_NE(picker, nullptr);
        for (int k = 0; k < picker->buttonCount(); ++k) {
            const bool on = codes.contains(picker->codeAt(int16_t(2 * k)), Qt::CaseInsensitive);
            picker->box(2 * k)->setVisible(on);
            picker->box(2 * k + 1)->setVisible(!on);
        }
    }

    bool shown(int16_t id) const {
        for (const auto& box : boxes.boxes)
            if (box.text.startsWith(text(id))) return true;
        return false;
    }
    QStringList messages() const { return messageTexts(); }
};
