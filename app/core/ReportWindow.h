#pragma once
// The report window ("FrmDatenblatt") as the controller sees it.
//
// The window class has one shared default instance that is never shown: it carries the view
// and report type last requested for a data sheet or offer. CallDatenblatt sets them there and
// every report window answers them (GetReportTypId, GetViewActivId).
//
// A new data sheet or offer opens a window of its own; the report windows open before stay
// open (Cls_Controler::unloadReportViews closes them on request, but never one whose document
// holds edits of the user that were not saved).

#include <cstdint>

class Cls_Controler;

class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    /// The user changed the document since it was filled, opened or last saved.
    virtual bool hasUserEdits() const = 0;

    /// The values of the shared default instance.
    struct DefaultInstance {
        Cls_Controler* AppControler = nullptr;
        int16_t i_ViewActiveId = 0;
        int16_t I_ReportTyp = 0;
        void SetViewActiveId(int16_t id) { i_ViewActiveId = id; }
        void SetReportTypId(int16_t id) { I_ReportTyp = id; }
    };
    static DefaultInstance& defaultInstance();
};
