#pragma once
// The pump-circulation window as the program opens it: a controller started on the demo
// catalogue of the build's program folder (a fresh project database in a temporary data
// folder), the real rating libraries, the option pages and the building blocks; German texts,
// comma locale.

#include "LineWindowFixture.h"
#include "SeriesChoice.h"

#include "core/BusyGuard.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "rating/RatingContext.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"

#include <QComboBox>
#include <QLineEdit>

class PumpWindow : public LineWindowFixture<FormPlk, MachineParamPlk> {
protected:
    static void SetUpTestSuite() {
        setUpProgram();
        frimo::registerPlkComponents();
        FormPlk::registerComponents();
    }

    void SetUp() override {
        forgetWindowSizes();
        open(D::I_Sp_D);
    }

    /// `beforeShow` runs on the started controller before the window is shown (stored rows,
    /// caller values).
    void open(int16_t language, bool caller = false,
              const std::function<void(Cls_Controler&)>& beforeShow = {}) {
        showWindow(D::I_LKP, language, caller, ",", ".", beforeShow);
    }

    /// A duty as typed: the refrigerant by name (empty: as it stands), TL1, humidity, to, n, Qo.
    void duty(const QString& refrigerant, const QString& tl1, const QString& phi, const QString& to,
              const QString& n, const QString& qo) {
        if (!refrigerant.isEmpty()) {
            const int index = strip->combo_kaeltemittel()->findText(refrigerant);
            ASSERT_GE(index, 0) << refrigerant.toStdString();
            strip->combo_kaeltemittel()->setCurrentIndex(index);
        }
        strip->tf_lufteintritt()->setText(tl1);
        strip->tf_Feuchte()->setText(phi);
        strip->tf_verdampf()->setText(to);
        strip->tf_umwaeltz()->setText(n);
        strip->tf_QoKaelteleistung()->setText(qo);
    }

    /// The ammonia duty the demo catalogue meets with QXI and WJ units.
    void demoDuty() {
        series({"QXI", "WJ"}, {}, {"B", "K", "L"});
        duty("R717", "-25", "85", "-32", "4", "20");
    }

    void series(const QStringList& perlane, const QStringList& zyr, const QStringList& fins) {
        chooseSeries(*window, perlane, zyr, fins);
    }

    bool shown(int16_t id) const {
        for (const auto& box : boxes.boxes)
            if (box.text.contains(text(id))) return true;
        return false;
    }
    QString messages() const { return messageTexts().join(QStringLiteral(" | ")); }
};
