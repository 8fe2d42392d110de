#pragma once
// Cls_Var_Zub: the variant and accessory lines of a chosen unit as its data sheet or offer
// lists them, the record the answer file to the ordering system makes its accessory lines of.
// Properties only; setters and getters copy.

#include <QString>
#include <QStringList>

#include <cstdint>

class Cls_Var_Zub {
public:
    int16_t Counter() const { return m_counter; }
    void setCounter(int16_t value) { m_counter = value; }
    /// Heading of each line as the document shows it, with ":" appended.
    QStringList Themes() const { return m_themes; }
    void setThemes(const QStringList& value) { m_themes = value; }
    /// Designation text of each line (condenser and dry-cooler documents).
    QStringList bezGeraet() const { return m_bezGeraet; }
    void setBezGeraet(const QStringList& value) { m_bezGeraet = value; }
    /// Article number of each line.
    QStringList bezVariante() const { return m_bezVariante; }
    void setBezVariante(const QStringList& value) { m_bezVariante = value; }
    /// Up to three headings whose answer line also carries the designation text.
    QStringList bezAusnahme() const { return m_bezAusnahme; }
    void setBezAusnahme(const QStringList& value) { m_bezAusnahme = value; }
    /// The answer key of each line: its heading in German, whatever the document's language
    /// (the ordering system reads the keys the stored answers hold); a line without one is
    /// keyed by its heading.
    void setAnswerKeys(const QStringList& value) { m_answerKeys = value; }
    /// The answer key of line `i`.
    QString answerKey(int i) const {
        const QString key = m_answerKeys.value(i);
        return key.isEmpty() ? m_themes.value(i) : key;
    }

private:
    int16_t m_counter = 0;
    QStringList m_themes;
    QStringList m_bezGeraet;
    QStringList m_bezVariante;
    QStringList m_bezAusnahme;
    QStringList m_answerKeys;
};

/// The answer lines of a record: one group per distinct heading in the order of first
/// occurrence; a heading with one line gives "A_<K>=<article>", one with several lines
/// "A_<K>#1=<article>" and so on, joined by line breaks, K the answer key of the heading's
/// first line. Lines whose heading is empty or
/// equals `grossTotalTheme` (the offer's total line) are left out. A heading equal to
/// element 0 or 1 of bezAusnahme adds "/" and the designation text to its first line.
/// Nothing for a null record or a Counter of 0.
QStringList VarZubAnswerLines(const Cls_Var_Zub* record, const QString& grossTotalTheme);
