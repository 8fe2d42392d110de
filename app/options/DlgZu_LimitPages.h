#pragma once
// The limit pages: capacity tolerance (DlgZu_Leistung), pressure-drop limit
// (DlgZu_Druckverlust) and sound margin and distance (DlgZu_Faktoren). One pattern: a few
// value fields with a caption and a unit, Cancel, Standard and OK.
//
// Each page lives twice: as the editor on the option window, and as a hidden holder on every
// selection window (class id "Frimo." + class name), whose fields keep that line's values and
// their stored form (dialog id: class name + line marker, e.g. "DlgZu_LeistungSLK"). The
// editor copies a holder's texts before it is shown and writes the confirmed values back.
//
// The sound distance is kept in metres in the holder and the stored values whatever the unit
// system; the editor shows and takes it in the system's length unit.

#include "core/model/Cls_OcxValues.h"
#include "options/DlgZu_Page.h"

#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class DlgZu_LimitPage : public DlgZu_Page, public StoredValueControl {
    Q_OBJECT
public:
    using OptionPage::LetInitialValues;

    void SpracheUmsetzen(int16_t language) override;
    QList<QWidget*> getCollctr() override;
    /// Copies the holder's field texts into the own fields and remembers the holder.
    virtual void LetInitialValues(DlgZu_LimitPage* holder);
    DlgZu_LimitPage* holder() const { return m_holder; }

    /// Cancel: hides the option window; the fields keep what was typed.
    void Abbrechen();
    /// Standard: the designed values into the fields; nothing is handed on.
    void Standard();
    /// OK: validates, hands the values on and writes them back into the holder.
    virtual void Weiter() = 0;

protected:
    struct FieldSpec {
        QString field;
        QString initial;
        QString label;
        int16_t labelTextId;
        QString unitLabel;
        QString unitText;
        int maxLength;
        bool rightAligned;
    };
    DlgZu_LimitPage(QWidget* parent, const QString& className, int width, int height,
                    const QList<FieldSpec>& fields, const QList<int>& storedOrder);
    virtual QStringList standardTexts() const = 0;
    /// The settings check on each field in turn (every field is checked); false when one failed.
    bool fieldsNumeric(const QList<QLineEdit*>& fields);
    void hideWindow();

    QList<QLineEdit*> m_fields;
    QList<QLabel*> m_labels;
    QList<QLabel*> m_unitLabels;
    QList<int16_t> m_labelTextIds;
    QList<QWidget*> m_stored;
    QPointer<DlgZu_LimitPage> m_holder;
    QPushButton* m_btnAbbrechen;
    QPushButton* m_btnStandard;
    QPushButton* m_btnWeiter;
};

/// Capacity tolerance in % below and above the required capacity (page 7).
class DlgZu_Leistung : public DlgZu_LimitPage {
    Q_OBJECT
public:
    explicit DlgZu_Leistung(QWidget* parent = nullptr);
    QString getQOben() const;
    QString getQUnten() const;
    void letQOben(const QString& text);
    void letQUnten(const QString& text);
    void Weiter() override;

protected:
    QStringList standardTexts() const override;
};

/// The largest pressure drop in bar of the brine, pump-circulation and dry-cooler searches (page 5).
class DlgZu_Druckverlust : public DlgZu_LimitPage {
    Q_OBJECT
public:
    explicit DlgZu_Druckverlust(QWidget* parent = nullptr);
    QString getPVerl() const;
    void letPVerl(const QString& text);
    void SpracheUmsetzen(int16_t language) override;
    /// Besides copying, applies the holder's limit to the user filter at once.
    void LetInitialValues(DlgZu_LimitPage* holder) override;
    void Weiter() override;

protected:
    QStringList standardTexts() const override;
};

/// Sound margin in dB(A) and distance (page 6).
class DlgZu_Faktoren : public DlgZu_LimitPage {
    Q_OBJECT
public:
    explicit DlgZu_Faktoren(QWidget* parent = nullptr);
    QString getSOben() const;
    QString getSEntfern() const;
    void letSOben(const QString& text);
    void letSEntfern(const QString& text);
    /// Copies the margin, and the holder's distance (metres) in the current unit system.
    void LetInitialValues(DlgZu_LimitPage* holder) override;
    void SpracheUmsetzen(int16_t language) override;
    QList<QWidget*> getCollUnitLblTxt() override;
    /// Shows or hides the distance with its caption and unit.
    void setDistanceProp(bool visible);
    void Weiter() override;

protected:
    QStringList standardTexts() const override;

private:
    // The holder's metres and their text as shown: an untouched field hands on the metres
    // themselves, not the rounded display value converted back.
    std::optional<double> m_loadedMetres;
    QString m_loadedText;
};
