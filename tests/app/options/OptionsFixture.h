#pragma once
// The option window on a controller with the program's own texts, a comma locale, and fake
// selection windows and project controller that record what the window asks of them.

#include "core/Cls_Controler.h"
#include "core/ProjectControl.h"
#include "core/SelectionWindow.h"
#include "core/db/Cls_DAO_ReportHead.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/Cls_UserDataFilter.h"
#include "options/Form_DlgZu.h"
#include "options/OptionPages.h"

#include "MessageBoxRecorder.h"
#include "StubSelectionWindow.h"
#include "model/UnitsTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

/// Lengths in m (SI) and ft (US): unit 3 of the unit table.
inline RecordSet makeUnitRowsForLength() {
    return makeUnitRows({{1, 3, "m", 3.28084, 0, "0.0", 1}, {2, 3, "ft", 3.28084, 0, "0.0", 1}});
}

class FakeView : public StubSelectionWindow {
public:
    explicit FakeView(int16_t id) : StubSelectionWindow(id) {}
    void mnu_neuewerte_Click() override { ++neueWerte; }
    void setNewUnitText(int16_t system) override { unitTexts << system; }
    void Xcalc(int16_t circuitCount) override { xcalc << circuitCount; }

    int neueWerte = 0;
    QList<int16_t> xcalc;
    QList<int16_t> unitTexts;
};

class FakeProjects : public ProjectControl {
public:
    void finalize() override {}
    void ShowProjectView(int16_t) override {}
    void closeProjectManagement() override { ++closed; }
    void justShowProject() override {}
    void setPosition(const std::shared_ptr<Cls_ProjectPos>& pos) override {
        position = pos;
        ++positionsSet;
    }
    std::shared_ptr<Cls_ProjectPos> getPosition() const override { return position; }
    void StartPreisUmstellung(double oldFactor) override { conversions << oldFactor; }

    std::shared_ptr<Cls_ProjectPos> position;
    int positionsSet = 0;
    int closed = 0;
    QList<double> conversions;
};

class OptionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frimo::registerOptionPages();
        controller.i_spracheflag = 1;
        controller.s_SepDec = ",";
        controller.s_SepThou = ".";
        controller.Envirement().rstDialogValues = Cls_DAO_ReportHead::CreateDialogValueSet();
        for (int16_t id = Cls_Definitions::I_LKS; id <= Cls_Definitions::I_VFL; ++id) {
            auto view = std::make_unique<FakeView>(id);
            views[id] = view.get();
            controller.setView(id, std::move(view));
        }
        auto projectControl = std::make_unique<FakeProjects>();
        projects = projectControl.get();
        controller.setProjectControler(std::move(projectControl));
        window.AppControler = &controller;
    }

    /// What a selection window's menu does: serve the line, show the page, show the window.
    void openPage(int16_t viewId, int16_t pageId) {
        window.ViewActiveId = viewId;
        window.UserControlshowhide(pageId);
        window.show();
    }
    template <typename T> T* child(QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(QWidget* page, const char* field, const QString& text) {
        child<QLineEdit>(page, field)->setText(text);
    }
    void click(QWidget* page, const char* button) { child<QAbstractButton>(page, button)->click(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.text;
        return texts;
    }
    Cls_UserDataFilter& filter() { return controller.UserData(); }
    Cls_Envirement& env() { return controller.Envirement(); }

    MessageBoxRecorder boxes;
    Cls_Controler controller;
    std::array<FakeView*, 5> views{};
    FakeProjects* projects = nullptr;
    Form_DlgZu window;
};
