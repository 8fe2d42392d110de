#pragma once
// A selection window for the building blocks' tests: records what the blocks call on it.

#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/OptionPanel.h"
#include "core/SelectionWindow.h"
#include "core/db/RecordSet.h"
#include "selection/SelectionBlocks.h"

#include "StubSelectionWindow.h"

#include <QStringList>
#include <QWidget>

/// An option panel that records the series codes handed to it.
class RecordingPanel : public QWidget, public OptionPanel {
public:
    RecordingPanel(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }
    void SetControlItems(const QStringList& activeCodes, RecordSet&) override {
        codes = activeCodes;
        ++calls;
    }
    QStringList codes;
    int calls = 0;
};

class FakeHost : public StubSelectionWindow {
public:
    explicit FakeHost(int16_t view, int16_t mode = 0) : StubSelectionWindow(view) {
        setObjectName(QStringLiteral("FakeHost"));
        AppControler = &controler;
        controler.i_spracheflag = 1;
        i_AuswahlId = mode;
        frimo::registerSelectionBlocks();
    }
    /// Creates a block by class identifier under its control name.
    template <class T = QWidget> T* create(const QString& className) {
        QWidget* block = frimo::createControl(QStringLiteral("Frimo.") + className, this);
        return dynamic_cast<T*>(block);
    }

    void mnu_neuewerte_Click() override { ++newValues; }
    void msgWarnung(const QString& text, const QString&) override { warnings << text; }
    RecordSet* RstControlItems() override { return &items; }
    bool IsTaviAufrufer() const override { return callerStart; }
    void PrintMSg(int16_t textId) override { status = QString::number(textId); }
    void setStatusText(const QString& text) override { status = text; }
    void ErgebnisProfiAusblenden() override { hidden << QStringLiteral("profi"); }
    void ErgebnisStandardAusblenden() override { hidden << QStringLiteral("standard"); }

    Cls_Controler controler;
    RecordSet items;
    QStringList warnings;
    int newValues = 0;
    bool callerStart = false;
    QString status = QStringLiteral("-");
    QStringList hidden;
};
