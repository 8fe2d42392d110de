#pragma once
// A line's column model on a German controller with the unit rows its captions and formats use
// (SI and US), the currency Euro.

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "model/UnitsTestSupport.h"

#include <gtest/gtest.h>

template <class Model> class ColumnModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller.i_spracheflag = Cls_Definitions::I_Sp_D;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.Envirement().setRstUnitData(makeUnitRows({
            {1, 8, "kW", 3412.14, 0, "###,##0.00", 1},
            {2, 8, "BTUH", 3412.14, 0, "###,##0", 1},
            {1, 4, "m²", 10.7639, 0, "###,##0.0", 1},
            {2, 4, "ft²", 10.7639, 0, "###,##0", 1},
            {1, 6, "m³/h", 0.5886, 0, "###,##0", 1},
            {2, 6, "CFM", 0.5886, 0, "###,##0", 1},
            {1, 3, "m", 3.2808, 0, "###,##0.0", 1},
            {2, 3, "ft", 3.2808, 0, "###,##0", 1},
        }));
        controller.Envirement().setUnitsystemID(1);
        controller.Envirement().setWaehrung("Euro");
        adapter.AppControler = &controller;
    }

    Cls_Controler controller;
    Model adapter;
};
