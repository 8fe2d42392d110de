// Cls_Controler: the caller start, the login, and the mail, download and printer services of
// the start window.

#include "core/BusyGuard.h"
#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/FrmFTP.h"
#include "core/FrmMail.h"
#include "core/FrmPasswort.h"
#include "core/MessageBox.h"
#include "core/OptionPanel.h"
#include "core/SelectionWindow.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_UserDataFilter.h"

#include <QPrinterInfo>

Cls_LineAuswahlkrit& Cls_Controler::LineAuswahlkriterien(int16_t deviceType) {
    const std::size_t index = deviceType >= 0 && deviceType < 5 ? std::size_t(deviceType) : 5;
    return m_lineCriteria[index];
}

void Cls_Controler::ShowViewTaviAufruf(int16_t t) {
    if (t < 0 || t > 4) return;
    BusyGuard busy;
    // The window and its panels note the caller's values they cannot take while they load.
    Auswahlkriterien.clearNichtUebernommen();
    ShowView(t);
    initialFormQXI(0);
    UserData().setTypauswahl(t);
    SelectionWindow* window = getView(t);
    if (window == nullptr) return;

    // The caller's series and fin buttons, each activated as a click on it; a code the window
    // does not offer switches nothing on (it would answer the first button).
    const Cls_LineAuswahlkrit& criteria = LineAuswahlkriterien(t);
    struct PickerList {
        const QStringList* codes;
        const char* picker;
    };
    QList<PickerList> lists;
    if (t == Cls_Definitions::I_RKL) {
        lists = {{&criteria.PerlaneActivBtns, "MachVerdSrk"}};
    } else if (t == Cls_Definitions::I_VFL) {
        lists = {{&criteria.ActivBtns, "MachVerdAlv"}};
    } else {
        lists = {{&criteria.PerlaneActivBtns, "MachVerdPerlaneN"},
                 {&criteria.ZyrActivBtns, "MachVerdZyr"},
                 {&criteria.LamellenActivBtns, "MachVerdLam"}};
    }
    for (const PickerList& list : lists) {
        ButtonPicker* picker = window->buttonPicker(QLatin1String(list.picker));
        for (const QString& code : *list.codes) {
            if (code.isEmpty()) continue;
            const int16_t index = picker != nullptr ? picker->offeredIndex(code) : int16_t(-1);
            if (index < 0) {
                Auswahlkriterien.addNichtUebernommen(criteria.ButtonKeys.value(code.toCaseFolded()), code);
                continue;
            }
            picker->setButtonActive(index, 1);
            picker->showActivesBild(index);
        }
    }
    const QStringList notTaken = Auswahlkriterien.NichtUebernommen();
    if (!notTaken.isEmpty()) {
        // The user sees which values were left out and searches when the inputs are right.
        busy.release();
        ShowMsgbox(LoadString(Cls_StartParameterDatei::I_MsgNichtUebernommen)
                       .arg(notTaken.join(QStringLiteral(", "))),
                   frimo::kStyleExclamation);
        return;
    }
    if (Auswahlkriterien.AutoSuchen()) window->mnu_item_Berechnen_Click();
}

bool Cls_Controler::ShowLogin() {
    // The login waits for the user: no hourglass over it.
    BusyGuard::releaseAll();
    FrmPasswort login(*this);
    login.exec();
    return login.loggedIn();
}

void Cls_Controler::ShowMail() {
    if (!ViewMail) {
        auto* window = new FrmMail(*this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        ViewMail = window;
    }
    ViewMail->show();
    ViewMail->raise();
    ViewMail->activateWindow();
}

void Cls_Controler::ShowDownload() {
    if (!ViewFTP) {
        auto* window = new FrmFTP(*this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        ViewFTP = window;
    }
    ViewFTP->show();
    ViewFTP->raise();
    ViewFTP->activateWindow();
}

void Cls_Controler::setDefaultPrinter(const QString& printerName) {
    if (printerName.isEmpty()) return;
    // The first installed printer of that name becomes the program's printer; the system's
    // default printer is never touched.
    if (QPrinterInfo::availablePrinterNames().contains(printerName)) m_programPrinter = printerName;
}
