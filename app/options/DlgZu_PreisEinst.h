#pragma once
// The price settings (page 4): the currency of every price (euro, DM, another currency by its
// factor per euro, or no prices), a discount, and the tax the offers name. OK writes them into
// the settings, stores the controls' values, has the served window drop its result and the
// project window convert the loaded project's prices; the restore (LetInitialValues) pushes the
// stored choice into the settings without any of that.

#include "core/model/Cls_OcxValues.h"
#include "options/DlgZu_Page.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DlgZu_PreisEinst : public DlgZu_Page, public StoredValueControl {
    Q_OBJECT
public:
    inline static const QString S_DialogId = QStringLiteral("DlgZu_PreisEinst");
    /// Messages of the range checks at OK.
    static constexpr int16_t I_MsgRabattBereich = 3960;
    static constexpr int16_t I_MsgFaktorBereich = 3923;
    /// Said after the message on an unusable stored factor: prices stay in euros.
    static constexpr int16_t I_MsgBisDahinEuro = 3922;

    explicit DlgZu_PreisEinst(QWidget* parent = nullptr);

    void SpracheUmsetzen(int16_t language) override;
    /// The 14 controls whose values are stored, in their stored order.
    QList<QWidget*> getCollctr() override;
    /// Restores the controls from the stored values and pushes the choice into the settings.
    void LetInitialValues() override;
    /// The numeric check of the four number boxes (only while the option window is shown):
    /// each valid box is reformatted; at the first invalid one the focus goes there and the
    /// answer is false.
    bool CheckUserValueNumeric();
    /// Keeps the settings and controls as they are when the page is shown, for Cancel.
    void prepareShow();

    /// OK: checks, stores, applies; the page stays shown when a value is refused.
    void Weiter();
    void activateValues() { Weiter(); }
    /// Cancel: the controls and the settings the clicks changed go back to their state when
    /// the page was shown.
    void Abbrechen();

    /// A percentage text as a factor text (16,0 -> 0,16); none when it is no number.
    std::optional<QString> ProzentZuFaktor(const QString& percent) const;

private:
    struct Snapshot {
        QList<QVariant> controls;
        QString steuer;
        QString steuerFaktor;
        QString rabattFaktor;
    };
    std::pair<QString, QString> waehrungItems() const;
    std::pair<QString, QString> steuerItems() const;
    /// 1 - discount / 100 as a factor text; none when the discount is no number or out of range.
    std::optional<QString> rabattFaktor() const;
    bool rangesValid();
    void updateEnabled();
    /// Widens the captions the designed sizes cut in this font; the box beside a check box
    /// or option keeps its place.
    void fitCaptions();
    /// The designed places of the widgets fitCaptions moves: every language fits from them, so
    /// a long caption of one language leaves nothing narrowed for the next.
    QHash<QWidget*, QRect> m_designedGeometry;
    void onOptionToggled(QAbstractButton* option, bool on);
    void onRabattChanged();
    void onFieldLeft(QLineEdit* field);
    Snapshot snapshot() const;

    QGroupBox* m_frameWaehrung;
    QRadioButton* opt_Euro;
    QRadioButton* opt_Dm;
    QRadioButton* opt_AndereWaehrung;
    QLabel* lbl_Umrechnungsfaktor;
    QLabel* lbl_Euro;
    QLineEdit* tf_Umrechnungsfaktor;
    QLineEdit* tf_Umrechnungsfaktorwaehrung;
    QRadioButton* opt_KeineAngaben;
    QGroupBox* m_frameRabatt;
    QCheckBox* Check_Rabatt;
    QLineEdit* tf_Rabatt;
    QLabel* lbl_prozent1;
    QGroupBox* m_frameSteuer;
    QRadioButton* opt_Mwst;
    QLineEdit* tf_mwst;
    QRadioButton* opt_andereSteuerart;
    QLineEdit* tf_andereSteuerart;
    QLineEdit* tf_andereSteuerartProzent;
    QRadioButton* opt_keineSteuerart;
    QPushButton* btn_abbrechen;
    QPushButton* btn_weiter;

    /// The number boxes in check order, with their display patterns.
    QList<QLineEdit*> tfZahlen;
    QStringList sFormate;
    QList<QWidget*> collCtr;
    bool b_PruefungAktiv = false;
    bool m_checking = false;
    std::optional<Snapshot> m_shown;
};
