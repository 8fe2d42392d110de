#pragma once
// The spare-part queries of one unit: electric-defrost parts, fan parts (the unit's own fan or a
// fan variant), drawing names and housing parts, part prices and the delivery-time texts. Part
// names come in the current language. Every value (designation, article number, id) is bound,
// never written into the statement.

#include "core/db/RecordSet.h"

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>

class Cls_Controler;

class Cls_Dao_Ersatzteile {
public:
    /// Runs on `db`; the default is the program's product connection.
    explicit Cls_Dao_Ersatzteile(QSqlDatabase db = {});

    /// Source of the language; set before the first call.
    Cls_Controler* AppControler = nullptr;

    /// The unit's defrost parts (17 columns); KOERPER_BEZ, WANNE_BEZ and KOMPLABT_BEZ of the
    /// first row translated outside German. Throws SqlError when the query fails.
    RecordSet get_Recordset_Elabt(const QString& bez);
    /// The fan parts: the unit's own fan with `bezId` 0 (24 columns), else the fan variant of
    /// option code `bezId` with its text as VAR_VENT_BEZ (25 columns). `kuehlTyp` I_LKR looks the
    /// variant up among the air-cooler variants, any other value among the condenser ones.
    RecordSet get_Recordset_Ventilator(const QString& bez, int bezId, int16_t kuehlTyp);
    /// Drawing names bildVent, bildAbt, bildGeh.
    RecordSet get_Recordset_Bilder(const QString& bez);
    /// Housing parts artNr, BEZ, E_ARTNR, E_BEZ, ZUGEH in the order they were stored.
    RecordSet get_Recordset_Gehause(const QString& bez);
    /// The gross price as text in the user's notation; "0" when there is none (no row, or a
    /// row without an amount).
    QString getPreis(const QString& artNr);
    /// The delivery-time text of key `sZugeh` (1000 fans, 1010 defrost, 1020 housing); empty
    /// when there is none.
    QString LieferZeiten(const QString& sZugeh);
    /// The product line of a condenser or dry cooler from its series' own group table: true
    /// for a dry cooler, false for a condenser; none when the unit or its series is in neither
    /// group (or in both).
    std::optional<bool> isDryCooler(const QString& bez);

    /// The table the last fan query looked the variant up in.
    const QString& fanVariantTable() const { return m_fanVariantTable; }

private:
    int16_t language() const;
    /// The text of `value` in the current language: looked up by its exact wording in any
    /// language; the text itself when there is no translation, empty for Null.
    QString getUebersetzung(const QVariant& value);
    /// Outside German the named columns of the first row are translated.
    void translateFirstRow(RecordSet& rst, std::initializer_list<const char*> columns);

    QSqlDatabase m_db;
    QString m_fanVariantTable;
};
