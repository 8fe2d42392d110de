#pragma once
// The equipment panel of the standard selection: defrost, fan and corrosion-protection lists
// filled with the designations the active series offer. The condenser and dry-cooler windows
// show the fan list only.

#include "core/OptionPanel.h"

#include <QVector>
#include <QWidget>

class PictureBox;
class QComboBox;
class QLabel;

class MachineEquip : public QWidget, public OptionPanel {
    Q_OBJECT
public:
    explicit MachineEquip(QWidget* parent);

    Cls_UserDataFilter& ControlValues(Cls_UserDataFilter& filter) override;
    void SpracheUmsetzen(int16_t language) override;
    void SetToolTips(int16_t language) override;
    void UserControl_AddLabelBez(const QString& defrost, const QString& fan, const QString& corrosion);
    void SetControlItems(const QStringList& activeCodes, RecordSet& controlItems) override;
    void LetControlsStandard() override;
    void ClickControlItem(const QString& itemText, const QString& controlName) override;
    /// The child control of that name (case ignored), or nullptr.
    QWidget* GetCtrWithExpression(const QString& name) const;

    QComboBox* CboxAbtauung() const { return m_lists[0]; }
    /// True once the user chose a defrost kind in the list (any entry, the preselected one too).
    bool defrostChosenByUser() const { return m_defrostChosen; }
    QComboBox* CboxVentilator() const { return m_lists[1]; }
    QComboBox* CboxKorrosion() const { return m_lists[2]; }
    /// Designation id of each entry of a list (0 defrost, 1 fan, 2 corrosion).
    const QVector<int16_t>& ids(int list) const { return m_ids[list]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_defrostChosen = false;
    bool lineWindow() const;
    /// Selects an entry and runs the list's reaction, as the user's choice does.
    void selectEntry(int list, int index);
    void onListChosen(int list);
    void fillList(int list, const QStringList& codes, RecordSet& items, const QVector<int>& groups,
                  int16_t defaultId, bool keepChoice);
    void applyPreset(int list, const QString& preset);
    QString caption(int16_t id) const;

    QComboBox* m_lists[3] = {};
    QLabel* m_labels[3] = {};
    PictureBox* m_help[3] = {};
    QVector<int16_t> m_ids[3];
};
