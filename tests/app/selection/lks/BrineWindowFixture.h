#pragma once
// The brine window as the program opens it: a controller started on the demo catalogue of the
// build's program folder (a fresh project database in a temporary data folder), the real
// rating libraries, the option pages and the building blocks; German texts, comma locale.

#include "LineWindowFixture.h"
#include "SeriesChoice.h"

#include "core/BusyGuard.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/RatingContext.h"
#include "selection/PictureBox.h"
#include "selection/SeriesPicker.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"

#include <QComboBox>
#include <QLineEdit>

class BrineWindow : public LineWindowFixture<FormLKS, MachineParamLKS> {
protected:
    static void SetUpTestSuite() {
        setUpProgram();
        frimo::registerLksComponents();
        FormLKS::registerComponents();
    }

    void SetUp() override {
        forgetWindowSizes();
        open(D::I_Sp_D);
    }

    void open(int16_t language, bool caller = false, const QString& sepDec = ",",
              const QString& sepThou = ".") {
        showWindow(D::I_LKS, language, caller, sepDec, sepThou);
    }

    /// A brine duty as typed: the brine by name, concentration, TL1, humidity, TS1, TS2, Qo.
    void duty(const QString& brine, const QString& konz, const QString& tl1, const QString& phi,
              const QString& ts1, const QString& ts2, const QString& qo) {
        if (!brine.isEmpty()) {
            // The list names the brines in the window's language; a German name is each entry's data.
            int index = strip->combo_sole()->findText(brine);
            if (index < 0) index = strip->combo_sole()->findData(brine);
            ASSERT_GE(index, 0) << brine.toStdString();
            strip->combo_sole()->setCurrentIndex(index);
        }
        if (!konz.isEmpty()) strip->tf_konz()->setText(konz);
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Feuchte()->setText(phi);
        strip->tf_Soleeintritt()->setText(ts1);
        strip->tf_Soleaustritt()->setText(ts2);
        strip->tf_QoKaelteleistung()->setText(qo);
    }

    /// A duty the demo catalogue meets: the preselected brine at its lowest concentration.
    void demoDuty() { duty(QString(), QString(), "2", "85", "-8", "-5", "5"); }

    /// Series of both series pickers and fin classes exactly as given.
    void series(const QStringList& perlane, const QStringList& zyr, const QStringList& fins) {
        chooseSeries(*window, perlane, zyr, fins);
    }

    bool shown(int16_t id) const {
        for (const auto& box : boxes.boxes)
            if (box.text.startsWith(text(id))) return true;
        return false;
    }
    QStringList messages() const { return messageTexts(); }
};
