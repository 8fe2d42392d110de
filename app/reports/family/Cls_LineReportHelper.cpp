/*
 * Fills the named fields of a report window's document and decides by the running report type
 * which of them stay editable. Texts, units, page settings and the logo path come through
 * AppControler, and the getters fall back to a default while it is null. Filling runs from fill()
 * through SetField() to setChangeableFields(), relying on the document's current field. The window
 * belongs to the helper until showWindow() passes it to Qt; m_form keeps pointing at it
 * afterwards.
 */
#include "Cls_LineReportHelper.h"

#include "Cls_ReportCommonHelper.h"
#include "FrmDatenblatt.h"
#include "LogoFile.h"
#include "ReportDocument.h"

#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

// m_form is taken from m_owned, so m_owned must stay declared before it in the class.
Cls_LineReportHelper::Cls_LineReportHelper(EditableFields editable)
    : m_editable(std::move(editable)), m_owned(std::make_unique<FrmDatenblatt>()), m_form(m_owned.get()) {}

// Defaulted here because deleting through m_owned needs the complete FrmDatenblatt, which the
// header only forward-declares.
Cls_LineReportHelper::~Cls_LineReportHelper() = default;

ReportDocument& Cls_LineReportHelper::document() const {
    return m_form->document();
}

void Cls_LineReportHelper::SetControler(Cls_Controler* controller) {
    // Sets the window's pointer only; the helper's own AppControler is a separate member and must
    // be set as well.
    m_form->AppControler = controller;
}

void Cls_LineReportHelper::SetField(const QString& field, const QString& text) {
    ReportDocument& doc = document();
    if (!Cls_ReportCommonHelper::setFieldLocked(doc, field, text)) {
        m_missing << field;
        return;
    }
    // The field just filled is now the current one, so its id decides whether the lock is lifted.
    setChangeableFields(doc.currentField());
}

void Cls_LineReportHelper::fill(Fills fields) {
    for (const auto& [field, text] : fields)
        SetField(QLatin1String(field), text);
}

// Only ever opens the current field, never locks it: a report type without a list, or an unlisted
// id, leaves the state as it was.
void Cls_LineReportHelper::setChangeableFields(int fieldId) {
    const int16_t type = GetLKDReportTypId();
    const std::vector<int>* ids = type == Cls_Definitions::I_ANGEBOTSBLATT  ? &m_editable.offer
                                  : type == Cls_Definitions::I_GERAETEBLATT ? &m_editable.sheet
                                                                            : nullptr;
    if (ids != nullptr && std::find(ids->begin(), ids->end(), fieldId) != ids->end())
        document().setFieldChangeable(true);
}

int16_t Cls_LineReportHelper::GetLKDReportTypId() const {
    return AppControler != nullptr ? AppControler->GetReportTypId() : int16_t(-1);
}

void Cls_LineReportHelper::setPageLayout(int16_t reportType, int16_t deviceType) {
    if (AppControler == nullptr) return;
    const Cls_Envirement& envt = AppControler->GetEnvt();
    ReportDocument& doc = document();
    // toInt() yields 0 for an empty or non-numeric setting.
    const int left = envt.GetPageMarginL(reportType, deviceType).toInt();
    const int top = envt.GetPageMarginT(reportType, deviceType).toInt();
    const int right = envt.GetPageMarginR(reportType, deviceType).toInt();
    const int bottom = envt.GetPageMarginB(reportType, deviceType).toInt();
    doc.setPageWidth(envt.GetPageWidth(reportType, deviceType).toInt());
    doc.setPageHeight(envt.GetPageHeight(reportType, deviceType).toInt());
    doc.setMargins(left, top, right, bottom);
}

QString Cls_LineReportHelper::logoPath() const {
    const QString path = AppControler != nullptr ? AppControler->GetEnvt().WertLogoPfad.trimmed() : QString();
    return path.isEmpty() ? Cls_Definitions().S_QIMLOGO : path;
}

QString Cls_LineReportHelper::logoFile() {
    const frimo::LogoFile logo = frimo::findLogo(logoPath());
    // Rewritten on each call, so logoRefused() speaks of the latest logo only.
    m_logoRefused = logo.noRegularFile;
    // Said once, though an offer puts the logo on two heads.
    if (m_logoRefused && logo.path != m_logoRefusalTold && AppControler != nullptr) {
        frimo::tellLogoNoFile(*AppControler, logo.path);
        // Only the last refused path is kept: refusals of A, A, B, A tell the user three times.
        m_logoRefusalTold = logo.path;
    }
    return logo.usable() ? logo.path : QString();
}

bool Cls_LineReportHelper::insertLogoFitting(int maxWidth, int maxHeight) {
    if (AppControler == nullptr) return true;
    const QString path = logoFile();
    if (path.isEmpty()) return false;
    // A picture shows one pixel as 15 twips (96 per inch) at 100 per cent.
    QFile file;
    // Reads the picture's size without decoding it; an unreadable one gives an invalid size and
    // keeps 100 per cent.
    const QSize size = ReportDocument::openRegularFile(file, path) ? QImageReader(&file).size() : QSize();
    int percent = 100;
    if (size.width() > 0 && size.height() > 0 && maxWidth > 0 && maxHeight > 0) {
        // The tighter side decides: 400 by 100 pixels are 6000 by 1500 twips, so within 3000 by
        // 1000 the ratios are 0.5 and 0.67, giving 50 per cent.
        const double fit = std::min(maxWidth / (size.width() * 15.0), maxHeight / (size.height() * 15.0));
        // Rounding down keeps the logo inside the box; the clamp prevents 0 per cent and
        // enlargement.
        percent = std::clamp(int(std::floor(fit * 100)), 1, 100);
    }
    return document().insertPicture(path, -1, percent, percent);
}

QString Cls_LineReportHelper::text(int16_t id) const {
    return AppControler != nullptr ? AppControler->LoadString(id) : QString();
}

QString Cls_LineReportHelper::label(int16_t id) const {
    return frimo::withColon(language(), text(id));
}

QString Cls_LineReportHelper::colon() const {
    return frimo::labelColon(language());
}

QString Cls_LineReportHelper::unitLabel(int unitId) const {
    return AppControler != nullptr ? AppControler->LoadUnit(QStringLiteral("#%1#").arg(unitId)) : QString();
}

frimo::Separators Cls_LineReportHelper::seps() const {
    return AppControler != nullptr ? AppControler->GetEnvt().separators() : frimo::Separators::system();
}

int16_t Cls_LineReportHelper::language() const {
    return AppControler != nullptr ? AppControler->i_spracheflag : int16_t(0);
}

FrmDatenblatt* Cls_LineReportHelper::showWindow() {
    FrmDatenblatt* window = m_form;
    if (m_owned) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Qt deletes the window on close, so the helper must let go or it would be deleted twice.
        // Once it is closed, m_form and document() must no longer be used.
        m_owned.release();
    }
    window->move(0, 0);
    window->show();
    document().setSelectionStart(0);
    return window;
}
