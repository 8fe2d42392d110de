#pragma once
// The document layout (page 1): the two header lines, the footer line and the logo of every
// data sheet and offer. The page edits the settings object's report-head values; the report
// head stores them in the project database and the documents read them from the settings.

#include "options/DlgZu_Page.h"

class Cls_Envirement;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class DlgZu_Layout : public DlgZu_Page {
    Q_OBJECT
public:
    explicit DlgZu_Layout(QWidget* parent = nullptr);

    /// Loads the page from the settings object (taken from the controller and kept).
    void LetInitialValues() override;
    void SpracheUmsetzen(int16_t language) override;
    /// Captions of: heading, margins heading, logo heading, logo box, import label, path label,
    /// header line 1, header line 2, footer, Cancel, Standard, Weiter.
    void UserControl_AddLabelBez(const QStringList& captions);
    /// The picture import's choice: into the path field and the preview; the settings get it
    /// only with "Weiter".
    void setlogopfad(const QString& path);
    /// The logo path the page shows.
    QString logopfad() const;

    void Standard();
    void Weiter();
    void Abbrechen();
    /// "...": the picture import page in place of this one.
    void LogoImport();

    /// The logo the program brings: Bilder/Schema/QimLogo.bmp in the program folder.
    static QString defaultLogoPath();

private:
    /// Runs whenever the logo box changes state (by the user or by the page).
    void logoRoutine(bool on);
    /// Shows the picture in the preview; false (preview unchanged) when it cannot be loaded.
    bool loadPreview(const QString& path);
    void clearPreview();
    void setLogoChecked(bool on);
    /// Shows a text of the table in the program's language.
    void message(int16_t textId);

    Cls_Envirement* m_env = nullptr;
    QLabel* m_lblDatenblatt;
    QLabel* m_lblLogo;
    QCheckBox* m_checkLogo;
    QLabel* m_lblLogoImport;
    QToolButton* m_cmdLogoimport;
    QLabel* m_imagePreview;
    QLabel* m_lblBildPfad;
    QLineEdit* m_tfLogopfad;
    QLabel* m_lblKopfzeileRechts;
    QPlainTextEdit* m_tfKopfzeileRechts;
    QLabel* m_lblKopfzeileUnten;
    QPlainTextEdit* m_tfKopfzeileUnten;
    QLabel* m_lblKopfzeileLinks;
    QPlainTextEdit* m_tfKopfzeileLinks;
    QPushButton* m_cmdAbbrechen;
    QPushButton* m_cmdStandard;
    QPushButton* m_cmdWeiter;
    /// The margins heading: the margin fields are not built, the caption is kept for the
    /// caption order.
    QString m_captionSeitenraender;
};
