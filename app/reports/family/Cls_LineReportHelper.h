#pragma once
// The report helper every product line's report owns: its own report window (created with the
// helper, handed to Qt when shown), template fields filled by name with the line's editable
// field ids, the page layout of the settings, the logo, texts and separators.

#include "core/model/NumberFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class Cls_Controler;
class FrmDatenblatt;
class ReportDocument;

class Cls_LineReportHelper {
public:
    /// The field ids the user may edit after filling, per report type.
    struct EditableFields {
        std::vector<int> offer;
        std::vector<int> sheet;
    };

    explicit Cls_LineReportHelper(EditableFields editable);
    virtual ~Cls_LineReportHelper();
    Cls_LineReportHelper(const Cls_LineReportHelper&) = delete;
    Cls_LineReportHelper& operator=(const Cls_LineReportHelper&) = delete;

    /// Set by the report (SetAppcontrolerToHelper).
    Cls_Controler* AppControler = nullptr;

    /// The helper's report window: the same window on every call.
    FrmDatenblatt& GetForm() const { return *m_form; }
    ReportDocument& document() const;
    /// Gives the controller to the report window.
    void SetControler(Cls_Controler* controller);
    /// Fills the first field named exactly `field`, selects its text and locks it unless the
    /// report type keeps its id editable; a name the document lacks changes nothing.
    void SetField(const QString& field, const QString& text);
    /// Fields and their texts, filled in this order.
    using Fills = std::initializer_list<std::pair<const char*, QString>>;
    void fill(Fills fields);
    /// The names SetField was asked for that the document did not have, in the order asked.
    const QStringList& missingFields() const { return m_missing; }
    /// Makes the current field changeable when the report type lists `fieldId`.
    void setChangeableFields(int fieldId);
    /// The report type of the running request (the report window's default instance).
    int16_t GetLKDReportTypId() const;
    /// Page size and margins of the settings for the report and device type.
    void setPageLayout(int16_t reportType, int16_t deviceType);
    /// The logo at the input position, whatever the head says, as large as fits `maxWidth` by
    /// `maxHeight` twips (never larger than its own size). False when its file could not be
    /// inserted (the place stays empty).
    bool insertLogoFitting(int maxWidth, int maxHeight);
    /// The logo file the report head names; the program's logo when it names none.
    QString logoPath() const;
    /// True when the last logo asked for was refused because its path names no regular file (a
    /// folder, a device or a pipe): the user has been told, and the document goes on without it.
    bool logoRefused() const { return m_logoRefused; }

    /// A language text of the controller.
    QString text(int16_t id) const;
    /// A language text followed by the language's colon, as the documents' labels show it.
    QString label(int16_t id) const;
    /// The colon that ends a label in the documents' language.
    QString colon() const;
    /// The label of a unit in the current unit system.
    QString unitLabel(int unitId) const;
    frimo::Separators seps() const;
    /// The language of the documents (Cls_Definitions::I_Sp_D ... I_Sp_S).
    int16_t language() const;
    /// Shows the window (left, top 0; document at its start) and hands it to Qt, which deletes
    /// it when the user closes it; the helper no longer owns it.
    FrmDatenblatt* showWindow();

private:
    /// The logo file to read the picture from; empty when there is none, or when the path names
    /// no regular file (refused: the user is told once per path).
    QString logoFile();

    EditableFields m_editable;
    QStringList m_missing;
    bool m_logoRefused = false;
    QString m_logoRefusalTold; ///< the refused logo path the user was told of
    std::unique_ptr<FrmDatenblatt> m_owned;
    FrmDatenblatt* m_form = nullptr;
};
