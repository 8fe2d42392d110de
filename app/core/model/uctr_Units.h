#pragma once
// The unit-system chooser of the options window: SI or US, OK and Cancel.

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

class Cls_Controler;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// What the chooser asks of the window it sits on (the options window).
class UnitsChooserHost {
public:
    virtual ~UnitsChooserHost() = default;
    virtual Cls_Controler* AppControler() = 0;
    /// Stores the unit system in the settings object.
    virtual void setUnitsystemID(int16_t UnitSystemID) = 0;
    /// Rewrites the captions of the unit-bearing pages and of the active selection window.
    virtual void setNewUnitText(int16_t UnitSystemID) = 0;
    /// Converts the numbers already entered in the active window into the new system
    /// (Cls_Units::setNewUnitValues on its input panels). Called only when the system changed.
    virtual void setNewUnitValues(int16_t UnitSystemID) = 0;
    virtual void neueWerte() = 0;
    virtual void Hide() = 0;
    /// Stores the values of `controls` under the dialog id.
    virtual void setControlValues(const QString& dialogId, const QList<QWidget*>& controls) = 0;
    /// Restores the values of `controls` from the dialog id's stored values.
    virtual void ocxInit(const QString& dialogId, const QList<QWidget*>& controls) = 0;
};

class uctr_Units : public QWidget {
    Q_OBJECT
public:
    /// The dialog id under which the chooser's options are stored.
    inline static const QString S_DialogId = QStringLiteral("uctr_Units1");

    explicit uctr_Units(QWidget* parent = nullptr);

    void setHost(UnitsChooserHost* host) { m_host = host; }

    /// Sets the captions in the host controller's language.
    void SpracheUmsetzen(int16_t i_spracheflag = 0);
    /// Restores the options from the stored values, then has the host take the chosen system.
    void LetInitialValues();
    /// The two options, SI first: what the stored values address.
    QList<QWidget*> getCollctr() const;
    /// 1 when SI is on, 2 when US is on; with neither, SI is switched on and 1 returned.
    int16_t selectedSystem();

signals:
    /// After OK changed the unit system; the entries of open panels are then in the old one.
    void unitSystemChanged(int previousSystem, int newSystem);

private:
    void onOk();
    void onCancel();
    void showSystem(int16_t system);

    UnitsChooserHost* m_host = nullptr;
    QLabel* m_lblEinheiten;
    QGroupBox* m_frame;
    QRadioButton* m_optSi;
    QRadioButton* m_optUs;
    QLabel* m_lblSi;
    QLabel* m_lblUs;
    QPushButton* m_btnAbbrechen;
    QPushButton* m_btnOk;
};
