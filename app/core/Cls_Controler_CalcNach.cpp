// Cls_Controler: the re-rating window of the brine and dry-cooler lines (a second instance of
// the line's window reduced to its input panel and an OK/cancel pair) and its OK.

#include "core/Cls_Controler.h"
#include "core/ControlRegistry.h"
#include "core/InputPanel.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"
#include "core/Uctr_OkQuit.h"
#include "core/model/Cls_Definitions.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

using D = Cls_Definitions;

/// Twips of the re-rating window's height.
constexpr int kCalcNachHeight = 1980;
constexpr int16_t kTextNachrechnen = 1054;
constexpr int16_t kTextAbbrechen = 1362;

} // namespace

void Cls_Controler::ShowViewCalcNach(SelectionWindow& view, const QString& ocxName,
                                     SelectionWindow& viewData) {
    QWidget* window = view.widget();
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* client = main != nullptr && main->centralWidget() != nullptr ? main->centralWidget() : window;
    // Nothing of the window but the panel and the pair: no menu, toolbar, grid or status line.
    if (main != nullptr) main->menuBar()->hide();
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();

    view.setCalcModes(viewData.modeCalc(), viewData.modeCalcNach(), viewData.calcMode());

    InputPanel* panel = view.inputPanel(ocxName);
    auto* panelWidget = dynamic_cast<QWidget*>(panel);
    if (panel == nullptr || panelWidget == nullptr) return;
    const int panelWidth = frimo::pixelsToTwipsX(panelWidget->width(), panelWidget);
    const int panelHeight = frimo::pixelsToTwipsY(panelWidget->height(), panelWidget);
    view.placeControl(panelWidget, 0, 0, panelWidth, panelHeight);
    panelWidget->setVisible(true);

    switch (viewData.modeCalcNach()) {
    case D::I_CalcNachQr:
    case D::I_CalcNachVr:
        panel->setEnableTs2(false);
        break;
    case D::I_CalcNachQrTs2:
    case D::I_CalcNachVrTs2:
        panel->setEnableQR(false);
        break;
    default:
        break;
    }
    panel->SetLblQoVs();
    panel->SetLblQoVsU();

    auto* pair =
        qobject_cast<Uctr_OkQuit*>(frimo::createControl(QStringLiteral("Frimo.Uctr_okQuit"), client));
    if (pair != nullptr) {
        pair->init(LoadString(kTextNachrechnen), LoadString(kTextAbbrechen));
        view.placeControl(pair, Uctr_OkQuit::centredLeft(panelWidth), panelHeight, Uctr_OkQuit::kWidth,
                          Uctr_OkQuit::kHeight);
        pair->setVisible(true);
    }
    frimo::setGeometryTwips(window, 0, 0, panelWidth, kCalcNachHeight);
}

void Cls_Controler::okClick(int16_t i_ViewId, SelectionWindow& viewCaller) {
    // Only the copy closes: the line's window keeps its results.
    viewCaller.widget()->close();
    if (i_ViewId != D::I_LKS && i_ViewId != D::I_RKL) return;
    SelectionWindow* main = getView(i_ViewId);
    if (main == nullptr || main == &viewCaller || main->modeCalc() != D::I_CalcNach) return;
    InputPanel* panel = main->inputPanel(inputPanelName(i_ViewId));
    if (panel != nullptr) panel->ControlValuesSet(UserData());
    main->XAendern(true);
    if (panel != nullptr) panel->CheckUserValueNumeric();
}
