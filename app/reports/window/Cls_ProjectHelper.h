#pragma once
// Small helpers of the windows: a report window of its own (the article list's), named fields,
// the decimal comma, the width of a combo box's drop-down list and the message of a failed
// system call.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class FrmDatenblatt;
class QComboBox;
class QWidget;

class Cls_ProjectHelper {
public:
    Cls_ProjectHelper();
    ~Cls_ProjectHelper();
    Cls_ProjectHelper(const Cls_ProjectHelper&) = delete;
    Cls_ProjectHelper& operator=(const Cls_ProjectHelper&) = delete;

    /// The helper's report window (not loaded or shown until someone uses it).
    FrmDatenblatt& GetForm() const { return *m_form; }
    /// As Cls_ReportCommonHelper::SetField, on this helper's window.
    bool SetField(const QString& name, const QString& text);
    /// "12.5" → "12,5", "1.2.3" → "1,2.3"; a text without a point is formatted "00.0" with the
    /// system's decimal separator ("7" → "07" + separator + "0"); a text that is no number stays.
    static QString StrPunktInStrKomma(const QString& text);
    /// Widens the combo box's drop-down list to its widest entry (pixels): text width + 2, plus
    /// the scroll bar's width + 12, at most the screen's width. No entries: unchanged.
    void mComboAdjustWidth(QComboBox& combo);
    /// Shows "WinAPI (source): " and the system's text of the error (errno without a code).
    void gErrHandlerAPI(const QString& source, std::optional<int> errorCode = std::nullopt);

private:
    int mlStringLenInControl(const QWidget& control, const QString& text) const;

    std::unique_ptr<FrmDatenblatt> m_form;
};
