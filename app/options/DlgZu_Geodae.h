#pragma once
// The installation altitude of the served line (page 9). The user filter holds each line's
// altitude in metres; the page shows and takes it in the unit system's length unit.

#include "options/DlgZu_Page.h"

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

class DlgZu_Geodae : public DlgZu_Page {
    Q_OBJECT
public:
    explicit DlgZu_Geodae(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override;
    /// Puts the text into the field.
    void setInitialValue(const QString& text);
    /// Shows an altitude in metres in the current unit system.
    void setInitialLevel(int16_t metres);
    /// The field back to "0".
    void LetInitialValues() override;
    QList<QWidget*> getCollUnitLblTxt() override;

    /// OK (also Enter in the field): a number from -500 to 5000 m (in the unit shown; the sites
    /// the rating libraries serve, rating/common/SiteAltitude.h) goes, in metres, to the served
    /// line. A number outside gives a message that names the range and stays selected in the
    /// field; anything else gives a message and the field back to "0".
    void Weiter();
    void Abbrechen();
    /// True for an altitude in metres that the page accepts.
    static bool isSiteAltitude(int metres);

private:
    /// The accepted range in whole units of the current unit system.
    std::pair<double, double> shownRange() const;

    QLabel* m_lblAufstellhoeheMeer;
    QLineEdit* m_tfAufstellhoeheMeer;
    QLabel* m_lblMeter;
    QPushButton* m_btnAbbrechen;
    QPushButton* m_btnWeiter;
};
