#pragma once
// Cls_VarZubSetLv: the accessory model behind the condenser and dry-cooler accessories dialog.
// One chosen unit as sixteen themes (the dialog's rows): the unit, two unit variants, eight
// accessories of the unit's accessory row, four general accessories and the free other line.
// Every theme keeps its offered values (value 0 is the row's no-choice entry, values from 1 the
// offered entries, so a value number is the position in the row's list), the chosen value, its
// label text, the field names the query reads it by, and the names of its controls in the
// dialog. The themes are one table; no theme has code of its own.

#include "selection/Cls_BusinessRules.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class Cls_Controler;
class Form_Varianten_LV;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class Cls_VarZubSetLv : public std::enable_shared_from_this<Cls_VarZubSetLv> {
public:
    // Theme numbers.
    static constexpr int16_t i_Geraet = 0;
    static constexpr int16_t i_WTauscher = 1;
    static constexpr int16_t i_Vent = 2;
    static constexpr int16_t i_VentDraht = 3;
    static constexpr int16_t i_VentZbh = 4;
    static constexpr int16_t i_Fuss = 5;
    static constexpr int16_t i_Gehaeuse = 6;
    static constexpr int16_t i_SammMon = 7;
    static constexpr int16_t i_Samm = 8;
    static constexpr int16_t i_AnFlansch = 9;
    static constexpr int16_t i_FussSchwing = 10;
    static constexpr int16_t i_Regelung = 11;
    static constexpr int16_t i_RegDreh = 12;
    static constexpr int16_t i_RegDreh1 = 13;
    static constexpr int16_t i_KorrSchu = 14;
    static constexpr int16_t i_Sonstig = 15;
    static constexpr int16_t i_NItems = 16;
    // Auxiliary field numbers of the general accessories.
    static constexpr int16_t i_fldVolume = 0;
    static constexpr int16_t i_fldVoltage = 0;
    static constexpr int16_t i_fldAmperage = 1;

    /// The dialog's controls of a theme's row by name; empty where the row has none.
    struct Controls {
        const char* label;
        const char* selector; ///< theme 0: the unit's designation field
        const char* artnr;
        const char* preis;
        const char* check;
        const char* picture;
    };
    /// Throws std::out_of_range outside 0 to 15.
    static const Controls& controls(int16_t theme);

    /// The groups, in the order the query reads them.
    QVector<int16_t> coll_iGeraetVar;
    QVector<int16_t> coll_iGeraetAbh;
    QVector<int16_t> coll_iGeraetAbhNot;

    /// Binds the model to the controller's dialog (when it has one) and resets every theme.
    void Initialise(Cls_Controler* AppControl, int16_t kuehlerTID);
    /// For a dialog that is not the controller's (tests, a second instance).
    void bindView(Form_Varianten_LV* view) { m_view = view; }
    int16_t getKuehlertypId() const { return m_kuehlerTID; }
    Form_Varianten_LV* getViewVarzubLv() const { return m_view; }
    Cls_Controler* getControler() const { return m_controler; }

    /// Puts the first entry into the lists of themes 1 to 14 and shows the dialog (the model
    /// must be owned by a shared_ptr).
    void showVarZubLv(int16_t i_GTyp);
    /// Appends one empty value; its number (1 for the first).
    int16_t setValueId(int16_t ItemId);

    void setValueArtnr(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValuePreis(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueProko_LG1(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueProko_LG2(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueProko_LG3(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueProko_LG5(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueProko_Lager(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueKZeichen(int16_t ItemId, int16_t ValueID, const QString& text);
    /// Stores the designation and shows it: theme 0 in the unit field, theme 15 in the free
    /// line's description, any other theme as the new last entry of its list.
    void setValueBez(int16_t ItemId, int16_t ValueID, const QString& text);
    void setValueBezId(int16_t ItemId, int16_t ValueID, int16_t id);
    void setValueValHlpMax(int16_t ItemId, int16_t ValueID, int16_t fldId, double value);
    void setSelectedValueId(int16_t ItemId, int16_t ValueID);

    QString getThemeItem(int16_t ItemId) const;
    int16_t getSelectedValueId(int16_t ItemId) const;
    /// Throws std::out_of_range for a number never stored.
    double getValueValHlpMax(int16_t ItemId, int16_t ValueID, int16_t fldId) const;
    QString getValueArtnr(int16_t ItemId, int16_t ValueID) const;
    QString getValueBez(int16_t ItemId, int16_t ValueID) const;
    /// "0" when the price is empty.
    QString getValuePreis(int16_t ItemId, int16_t ValueID) const;
    QString getValueProko_LG1(int16_t ItemId, int16_t ValueID) const;
    QString getValueProko_LG2(int16_t ItemId, int16_t ValueID) const;
    QString getValueProko_LG3(int16_t ItemId, int16_t ValueID) const;
    QString getValueProko_LG5(int16_t ItemId, int16_t ValueID) const;
    QString getValueProko_Lager(int16_t ItemId, int16_t ValueID) const;
    QString getValueKZeichen(int16_t ItemId, int16_t ValueID) const;
    /// 1 when `ValueID` is below 1 (no choice: the standard designation).
    int16_t getValueBezId(int16_t ItemId, int16_t ValueID) const;
    /// Number of values after the placeholder.
    int16_t valueCount(int16_t ItemId) const;
    QStringList getItemsFieldNames(int16_t ItemId) const;
    QStringList getItemsFieldNamesHlpMax(int16_t ItemId) const;

    /// The unit's fans with the fan of designation id `bezId` (1: its standard fan), as the
    /// accessory rules read them; nothing when the catalogue does not tell.
    void setMotoren(int16_t bezId, const Cls_BusinessRules::Motoren& motoren) {
        m_motoren.insert(bezId, motoren);
    }
    std::optional<Cls_BusinessRules::Motoren> getMotoren(int16_t bezId) const;

    /// The label texts from the dialog's captions; themes 11 to 13 share the control label.
    void setTheme();

    // The theme's controls in the bound dialog; nullptr without a dialog or control.
    QLabel* lbl(int16_t theme) const;
    QComboBox* comboB(int16_t theme) const;
    QLineEdit* tfArtnr(int16_t theme) const;
    QLineEdit* tfPreis(int16_t theme) const;
    QCheckBox* checkB(int16_t theme) const;

private:
    enum Field { Artnr, Preis, LG1, LG2, LG3, LG5, Lager, KZeichen, Bez, FieldCount };
    struct Theme {
        int16_t selected = -1;
        QString item;
        std::array<QStringList, FieldCount> texts;
        QVector<int16_t> bezId;
        QVector<QVector<double>> hlp;
        QStringList fieldNames;
        QStringList hlpNames;
    };
    Theme& theme(int16_t ItemId);
    const Theme& theme(int16_t ItemId) const;
    void setText(int16_t ItemId, int16_t ValueID, Field field, const QString& text);
    QString text(int16_t ItemId, int16_t ValueID, Field field) const;
    QWidget* control(const char* name) const;

    std::array<Theme, i_NItems> ta_Themes;
    QHash<int16_t, Cls_BusinessRules::Motoren> m_motoren;
    Cls_Controler* m_controler = nullptr;
    Form_Varianten_LV* m_view = nullptr;
    int16_t m_kuehlerTID = 0;
};
