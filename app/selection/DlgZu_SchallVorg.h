#pragma once
// The sound preset of the condenser and dry-cooler windows: a maximum sound power LWA, or a
// maximum sound pressure LPA at a distance, both in dB(A).

#include "core/OptionPanel.h"
#include "core/model/NumberFormat.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

class DlgZu_SchallVorg : public QWidget, public OptionPanel {
    Q_OBJECT
public:
    explicit DlgZu_SchallVorg(QWidget* parent);

    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) override;
    void getSoundData(int16_t& kind, double& level, double& distance) override;
    void setSoundData(int16_t kind, double level, double distance) override;
    void SpracheUmsetzen(int16_t language) override;
    QList<QWidget*> getCollctr() override;
    void formatValues() override;

    /// A level: digits only, no leading zero, 1 to 200. A distance: the same, 1 to 99.
    static bool isValidLevel(const QString& text);
    static bool isValidDistance(const QString& text);
    /// The check run when the focus leaves a field: false (message shown, focus kept) when the
    /// text is refused.
    bool validateField(QLineEdit* field);

    QRadioButton* optLwa() const { return m_optLwa; }
    QRadioButton* optLpa() const { return m_optLpa; }
    QLineEdit* txtLwa() const { return m_txtLwa; }
    QLineEdit* txtLpa() const { return m_txtLpa; }
    QLineEdit* txtAbstd() const { return m_txtAbstd; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frimo::Separators separators() const;
    std::optional<double> number(const QLineEdit* field) const;
    void inputChanged();
    void focusField(QLineEdit* field);
    void canonicalForCaller();
    /// A caller start of a condenser or dry cooler: the caller's kind, levels and distance
    /// (metres) in the fields; a value the fields do not take is noted, the field keeps its own.
    void applyCallerSound();
    /// After a change of unit system the distance is shown in the new unit, standing for the
    /// same metres; so a search rates the same distance whichever system it was typed in.
    void followUnitSystem();
    /// The distance in metres, the field's text read in unit system `system`; the metres a
    /// conversion showed, while the text is still the one it wrote.
    std::optional<double> distanceMetres(int16_t system) const;
    int16_t unitSystem() const;

    QLabel* m_title = nullptr;
    QRadioButton* m_optLwa = nullptr;
    QRadioButton* m_optLpa = nullptr;
    QLineEdit* m_txtLwa = nullptr;
    QLineEdit* m_txtLpa = nullptr;
    QLineEdit* m_txtAbstd = nullptr;
    QLabel* m_lblLwa = nullptr;
    QLabel* m_lblLpa = nullptr;
    QLabel* m_unitLabel = nullptr;
    QLabel* m_atLabel = nullptr;
    bool m_checking = false;
    /// The unit system the distance text was written in; 0 before it is known.
    int16_t m_shownSystem = 0;
    /// The metres a unit change converted and the text it wrote for them.
    std::optional<double> m_keptMetres;
    QString m_keptText;
};
