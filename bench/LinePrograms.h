#pragma once
// The five selection windows with the duties the window benchmarks search: each in the middle
// of the catalogue's ranges, so that every catalogue size finds several units.

#include "WindowProgram.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/Components.h"
#include "core/MessageBox.h"
#include "core/model/Cls_Definitions.h"
#include "options/OptionPages.h"
#include "rating/Cls_Calculator.h"
#include "rating/RatingComponents.h"
#include "rating/RatingContext.h"
#include "selection/alv/AlvComponents.h"
#include "selection/alv/FormAlv.h"
#include "selection/alv/MachineParamAlv.h"
#include "selection/lkr/FormLKR.h"
#include "selection/lkr/LkrComponents.h"
#include "selection/lkr/MachineParameters.h"
#include "selection/lks/FormLKS.h"
#include "selection/lks/LksComponents.h"
#include "selection/lks/MachineParamLKS.h"
#include "selection/plk/FormPlk.h"
#include "selection/plk/MachineParamPlk.h"
#include "selection/plk/PlkComponents.h"
#include "selection/srk/FormSrk.h"
#include "selection/srk/MachineParamSrk.h"
#include "selection/srk/SrkComponents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

/// What a window program registers before it opens a window: messages answered at once (nobody
/// is there to click them), the rating engine with the libraries beside `anchor` (an address in
/// one of them), the option pages.
inline void registerProgram(const void* anchor) {
    frimo::setMessageBoxPresenter([](const frimo::MessageBoxRequest&) { return int32_t(frimo::kMsgOk); });
    frimo::registerRatingComponents([](Cls_Configurator* c) { return c->AppControler; },
                                    [](Cls_Controler& c, int16_t id) { return c.getView(id); });
    frimo::components().ratingEngine = [anchor] { return std::make_unique<Cls_Calculator>(nullptr, anchor); };
    frimo::registerOptionPages();
}

/// The windows of all five lines, their trial ratings with the libraries beside `anchor`.
inline void registerAllLines(const void* anchor) {
    registerProgram(anchor);
    MachineParameters::setLibraryAnchor(anchor);
    MachineParamLKS::setLibraryAnchor(anchor);
    MachineParamPlk::setLibraryAnchor(anchor);
    MachineParamSrk::setLibraryAnchor(anchor);
    frimo::registerLkrComponents();
    frimo::registerLksComponents();
    frimo::registerPlkComponents();
    frimo::registerSrkComponents();
    frimo::registerAlvComponents();
    FormLKR::registerComponents();
    FormLKS::registerComponents();
    FormPlk::registerComponents();
    FormSrk::registerComponents();
    FormAlv::registerComponents();
}

/// The DX window with an R404A duty (the series as the window starts).
struct DxProgram : WindowProgram<FormLKR> {
    explicit DxProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_LKR) {
        strip = window != nullptr ? window->machineParameters() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no DX window";
            return;
        }
        strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R404A"));
        strip->opt_dt1()->setChecked(true);
        strip->tf_Lufteintritt()->setText("2");
        strip->tf_Verdampf()->setText("-6");
        strip->tf_QoKaelteleistung()->setText("5");
    }
    MachineParameters* strip = nullptr;
};

/// The brine window with a glycol duty and every series on.
struct BrineProgram : WindowProgram<FormLKS> {
    explicit BrineProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_LKS) {
        MachineParamLKS* strip = window != nullptr ? window->machineParamLKS() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no brine window";
            return;
        }
        strip->combo_sole()->setCurrentIndex(strip->combo_sole()->findText("Ethylenglykol/Wasser"));
        strip->tf_konz()->setText("34");
        strip->tf_lufteintritt()->setText("2");
        strip->tf_Feuchte()->setText("85");
        strip->tf_Soleeintritt()->setText("-8");
        strip->tf_Soleaustritt()->setText("-4");
        strip->tf_QoKaelteleistung()->setText("4");
        allSeries(*window);
    }
};

/// The pump window with the ammonia duty and the QXI and WJ series in fin classes B, K and L
/// (fin class A admits no air inlet below -5 °C).
struct PumpProgram : WindowProgram<FormPlk> {
    explicit PumpProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_LKP) {
        MachineParamPlk* strip = window != nullptr ? window->machineParamPlk() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no pump window";
            return;
        }
        strip->combo_kaeltemittel()->setCurrentIndex(strip->combo_kaeltemittel()->findText("R717"));
        strip->tf_lufteintritt()->setText("-25");
        strip->tf_Feuchte()->setText("85");
        strip->tf_verdampf()->setText("-32");
        strip->tf_umwaeltz()->setText("4");
        strip->tf_QoKaelteleistung()->setText("20");
        chooseSeries(*window, {"QXI", "WJ", "B", "K", "L"});
    }
};

/// The dry-cooler window with a glycol duty and every series on.
struct DryCoolerProgram : WindowProgram<FormSrk> {
    explicit DryCoolerProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_RKL) {
        MachineParamSrk* strip = window != nullptr ? window->machineParamSrk() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no dry-cooler window";
            return;
        }
        strip->combo_sole()->setCurrentIndex(strip->combo_sole()->findText("Ethylenglykol/Wasser"));
        strip->tf_konz()->setText("34");
        strip->tf_lufteintritt()->setText("30");
        strip->tf_Soleeintritt()->setText("45");
        strip->tf_Soleaustritt()->setText("40");
        strip->tf_QoKaelteleistung()->setText("60");
        allSeries(*window);
    }
};

/// The condenser window with one R404A circuit of 60 kW (air 25 °C, condensing 40 °C) and
/// every series on.
struct CondenserProgram : WindowProgram<FormAlv> {
    explicit CondenserProgram(const char* catalogue) : WindowProgram(catalogue, Cls_Definitions::I_VFL) {
        MachineParamAlv* strip = window != nullptr ? window->machineParamAlv() : nullptr;
        if (error != nullptr || strip == nullptr) {
            if (error == nullptr) error = "no condenser window";
            return;
        }
        strip->combo_kaeltemittel(0)->setCurrentIndex(strip->combo_kaeltemittel(0)->findText("R404A"));
        strip->tf_Lufteintritt(0)->setText("25");
        strip->tf_Verdampf(0)->setText("40");
        strip->HeissgasAutomatik(0, false);
        strip->tf_QoKaelteleistung(0)->setText("60");
        allSeries(*window);
    }
};
