#pragma once
// A controller in German with the German separators and Euro prices, for the project tests.

#include "core/Cls_Controler.h"
#include "core/ProjectControl.h"
#include "core/model/Cls_Envirement.h"

#include <gtest/gtest.h>

#include <QString>

class ProjectTest : public ::testing::Test {
protected:
    ProjectTest() {
        controller.i_spracheflag = 1;
        controller.s_SepDec = QStringLiteral(",");
        controller.s_SepThou = QStringLiteral(".");
        useCurrency(QStringLiteral("Euro"), QStringLiteral("1"), true);
    }

    /// The price settings: the currency's name, its factor, and whether the price page chose it.
    void useCurrency(const QString& name, const QString& factor, bool chosen) {
        controller.SetPreisEinstItems(name, factor);
        controller.Envirement().setAndereWaerung(chosen ? 1 : 0);
    }

    Cls_Controler controller;
};

/// A project controller that only carries the application controller.
class StubProjectControl : public ProjectControl {
public:
    void finalize() override {}
    void ShowProjectView(int16_t) override {}
    void closeProjectManagement() override {}
    void justShowProject() override {}
    void setPosition(const std::shared_ptr<Cls_ProjectPos>&) override {}
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return {}; }
    void StartPreisUmstellung(double) override {}
};
