/*
 * Answers a rating pass by forwarding its requests to one controller and, for a line's window, to
 * the view callback. Nothing is cached here, so a call reflects the controller's state and the
 * window found at that moment. The controller is held by reference and must outlive this object.
 */
#include "rating/RatingContext.h"

#include "core/Cls_Controler.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Envirement.h"

ControlerRatingContext::ControlerRatingContext(Cls_Controler& controler,
                                               std::function<SelectionWindow*(int16_t)> view)
    : m_controler(controler), m_view(std::move(view)) {}

Cls_UserDataFilter& ControlerRatingContext::userData() {
    return m_controler.UserData();
}

int16_t ControlerRatingContext::wertDestId() {
    return m_controler.Envirement().WertDestID;
}

RecordSet* ControlerRatingContext::groupSet(int16_t deviceType) {
    return m_controler.GetRstGruppe(deviceType);
}

int16_t ControlerRatingContext::auswahlId(int16_t deviceType) {
    // An empty callback and a line without a window end the same way: the result is 0.
    SelectionWindow* window = m_view ? m_view(deviceType) : nullptr;
    return window != nullptr ? window->i_AuswahlId : 0;
}

int16_t ControlerRatingContext::calcMode(int16_t deviceType) {
    SelectionWindow* window = m_view ? m_view(deviceType) : nullptr;
    return window != nullptr ? window->calcMode() : 0;
}

QWidget* ControlerRatingContext::lineWindow(int16_t deviceType) {
    SelectionWindow* window = m_view ? m_view(deviceType) : nullptr;
    return window != nullptr ? window->widget() : nullptr;
}

frimo::Separators ControlerRatingContext::separators() {
    frimo::Separators seps;
    // An empty controller string leaves the Separators default in place, and each of the two falls
    // back on its own.
    if (!m_controler.s_SepDec.isEmpty()) seps.dec = m_controler.s_SepDec;
    if (!m_controler.s_SepThou.isEmpty()) seps.thou = m_controler.s_SepThou;
    return seps;
}

QString ControlerRatingContext::loadString(int16_t id) {
    return m_controler.LoadString(id);
}

void ControlerRatingContext::showMessage(const QString& text, int32_t style) {
    m_controler.ShowMsgbox(text, style);
}
