#pragma once
// A report window ("FrmDatenblatt") as the controller sees it: the controller closes the open
// report windows before a new data sheet or offer, but not one whose document holds edits of
// the user that were not saved.

class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    /// The user changed the document since it was filled, opened or last saved.
    virtual bool hasUserEdits() const = 0;
};
