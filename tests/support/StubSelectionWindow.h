#pragma once
// A selection window that does nothing: the base of the test windows, which override only the
// calls they record.

#include "core/SelectionWindow.h"

#include <QWidget>

#include <cstdint>

class StubSelectionWindow : public QWidget, public SelectionWindow {
public:
    explicit StubSelectionWindow(int16_t view) : m_view(view) {}

    QWidget* widget() override { return this; }
    int16_t viewId() const override { return m_view; }
    bool isLoaded() const override { return true; }
    void loadWindow() override {}
    void unloadWindow() override {}
    QTableView* DataGrid1() override { return nullptr; }
    void letMenueBerechnenTrue() override {}
    void CallDatenblatt(int16_t, const UnitChoice&) override {}
    int16_t DgridRowAct() const override { return 0; }
    void setCallFromReport(bool) override {}
    void umnuZubehoer_Click() override {}
    void mnu_item_Berechnen_Click() override {}
    void mnu_neuewerte_Click() override {}
    void setNewUnitText(int16_t) override {}
    void setNewUnitValues(int16_t) override {}
    void initDlgZuUnitOcx() override {}

private:
    int16_t m_view;
};
