#pragma once
// The controller a line's document tests start: the program folder's demo catalogue in
// `language` with comma decimals, the line's designations as its window loads them (German ones
// for the fan modes, the language's for the grid) and offers in euro without discount or tax
// percentage.

#include "ControllerStart.h"

#include "core/Cls_Controler.h"
#include "core/db/RecordSet.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "selection/common/GridColumnModel.h"

#include <gtest/gtest.h>

#include <memory>

inline void startReportController(std::unique_ptr<Cls_Controler>& controller, int16_t language,
                                  int16_t line) {
    ASSERT_NO_FATAL_FAILURE(startController(controller, language));
    Cls_Controler& c = *controller;
    auto* model = dynamic_cast<GridColumnModel*>(c.getViewAdapt(line));
    ASSERT_NE(model, nullptr);
    RecordSet german;
    c.GetControlTabelItems(Cls_Definitions::I_Sp_D, german, c.i_ErrorId, line);
    model->rst_LkBezDt = german.clone();
    RecordSet items;
    c.GetControlTabelItems(language, items, c.i_ErrorId, line);
    model->setRstControlItems(items);
    Cls_Envirement& e = c.Envirement();
    e.setWaehrung(QStringLiteral("EUR"));
    e.setRabattFaktor(QStringLiteral("1"));
    e.setSteuer(QStringLiteral("MwSt."));
    e.setSteuerFaktor(QString());
}
