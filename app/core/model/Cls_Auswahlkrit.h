#pragma once
// The common start criteria of a caller start: which window to open, whether to search at
// once, language and cooler type asked for, the parameter and output files, and presets of the
// three equipment lists. Only the caller start writes them; a normal start keeps the initial
// values (device type -1, everything else 0, False or empty).

#include <QString>
#include <QStringList>

#include <cstdint>

class Cls_Auswahlkrit {
public:
    /// True when the parameter file held only the cooler type and the language.
    bool IsErsterAuftruf() const { return m_isErsterAuftruf; }
    void setIsErsterAuftruf(bool value) { m_isErsterAuftruf = value; }
    /// "aircooler" or "liquefier".
    QString KuehlerTyp() const { return m_kuehlerTyp; }
    void setKuehlerTyp(const QString& value) { m_kuehlerTyp = value; }
    /// Device type asked for (device-type ids of the constants); -1 when none was given.
    int16_t GeraeteTyp() const { return m_geraeteTyp; }
    void setGeraeteTyp(int16_t value) { m_geraeteTyp = value; }
    /// Language code exactly as the parameter file gives it.
    QString sprache() const { return m_sprache; }
    void setsprache(const QString& value) { m_sprache = value; }
    QString StartParameterDateiName() const { return m_startParameterDateiName; }
    void setStartParameterDateiName(const QString& value) { m_startParameterDateiName = value; }
    QString AusgabeDateiName() const { return m_ausgabeDateiName; }
    void setAusgabeDateiName(const QString& value) { m_ausgabeDateiName = value; }
    /// True: the selection window searches as soon as the caller start has opened it.
    bool AutoSuchen() const { return m_autoSuchen; }
    void setAutoSuchen(bool value) { m_autoSuchen = value; }
    /// Texts to select in the defrost, fan and corrosion-protection lists.
    QString CboxAbtauung() const { return m_cboxAbtauung; }
    void setCboxAbtauung(const QString& value) { m_cboxAbtauung = value; }
    QString CboxVentilator() const { return m_cboxVentilator; }
    void setCboxVentilator(const QString& value) { m_cboxVentilator = value; }
    QString CboxKorrosion() const { return m_cboxKorrosion; }
    void setCboxKorrosion(const QString& value) { m_cboxKorrosion = value; }
    /// The caller's values the window opened for them could not take ("P_CboxFan=Turbo"), each
    /// once, in the order met: the window says which, and does not search by itself.
    QStringList NichtUebernommen() const { return m_nichtUebernommen; }
    void addNichtUebernommen(const QString& key, const QString& value) {
        const QString entry = key + QLatin1Char('=') + value;
        if (!m_nichtUebernommen.contains(entry)) m_nichtUebernommen << entry;
    }
    /// The window took the key's value after all (a list filled anew for the caller's series).
    void dropNichtUebernommen(const QString& key) {
        m_nichtUebernommen.removeIf(
            [&key](const QString& entry) { return entry.startsWith(key + QLatin1Char('=')); });
    }
    void clearNichtUebernommen() { m_nichtUebernommen.clear(); }

private:
    bool m_isErsterAuftruf = false;
    QString m_kuehlerTyp;
    int16_t m_geraeteTyp = -1;
    QString m_sprache;
    QString m_startParameterDateiName;
    QString m_ausgabeDateiName;
    bool m_autoSuchen = false;
    QString m_cboxAbtauung;
    QString m_cboxVentilator;
    QString m_cboxKorrosion;
    QStringList m_nichtUebernommen;
};
