#pragma once
// The start criteria of one product line, taken from a caller's parameter file: the duty, the
// fluid and the series buttons to activate. One record serves every line; each line reads only
// the members its own keys fill (see Cls_StartParameterDatei), the rest stay at their initial
// values. Doubles are SI values as the caller writes them.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

struct Cls_LineAuswahlkrit {
    QString KuehlerTyp;
    QString sprache;
    int16_t GeraeteTyp = 0;
    /// Refrigerant (DX, pump circulation: P_combo_refrigerant; condensers: P_refrigerant).
    QString Kaeltemittel;
    /// Brine name and concentration (brine air coolers, dry coolers).
    QString sole;
    double Konz = 0;
    /// Air inlet temperature; the DX line keeps the text the caller wrote as well (empty: the
    /// window chooses its mode without it).
    double Lufteintritt = 0;
    QString LufteintrittText;
    /// Relative humidity: RelFeuchte (brine air coolers), RelLuftFeuchtigkeit (pump circulation).
    double RelFeuchte = 0;
    double RelLuftFeuchtigkeit = 0;
    double Traum = 0;
    double Verdampf = 0;
    double Umwaelzfaktor = 0;
    double SoleEintritt = 0;
    double SoleAustritt = 0;
    double QoKaelteleistung = 0;
    double Verfltemp = 0;
    double Heissgas = 0;
    double Verflleistung = 0;
    QString AnzKreislauf;
    int16_t ModLpaLwa = 0;
    int16_t LWA = 0;
    int16_t LPA = 0;
    int16_t ModLpa = 0;
    int16_t ModLwa = 0;
    double Schallentf = 0;
    /// Series and fin buttons to activate, in the order of the caller's keys (at most 101).
    QStringList PerlaneActivBtns;
    QStringList ZyrActivBtns;
    QStringList LamellenActivBtns;
    /// Condenser series buttons.
    QStringList ActivBtns;
    /// The key that named each series or fin code, by the code case-folded (for messages).
    QHash<QString, QString> ButtonKeys;
    /// The keys of the file that filled a member of this record (a key without a value fills
    /// none): what the caller gave, as against a member left at its initial value.
    QStringList GegebeneSchluessel;
    bool AutoSuchen = false;
    bool IsErsterAuftruf = false;
};
