#pragma once
// The program's controller (German, German separators) on a fresh product and project
// database, for the tests of the project database, its dialogs and the project window.

#include "core/Cls_Controler.h"

#include "DbFixture.h"

#include <QString>

class ProjectDbTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        controller.i_spracheflag = 1;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        beforeOpen();
        makeProduct(kProductBase);
        open(&controller);
    }
    /// Settings a test needs before the databases are opened.
    virtual void beforeOpen() {}

    Cls_Controler controller;
};
