/*
 * Turns the accessory lines of a unit into answer text in two passes: the first collects the
 * distinct headings in order, the second gathers the lines of each heading into one string.
 */
#include "selection/variants/Cls_Var_Zub.h"

QStringList VarZubAnswerLines(const Cls_Var_Zub* record, const QString& grossTotalTheme) {
    QStringList out;
    if (!record || record->Counter() <= 0) return out;
    const QStringList themes = record->Themes();
    const QStringList articles = record->bezVariante();
    const QStringList designations = record->bezGeraet();
    const QStringList exceptions = record->bezAusnahme();
    // A Counter above the number of headings is cut to it, which keeps at() in range. Articles and
    // designations are read with value(), which gives an empty text past the end.
    const int lines = qMin<int>(record->Counter(), themes.size());

    QStringList headings;
    for (int i = 0; i < lines; ++i) {
        const QString& h = themes.at(i);
        if (h.isEmpty() || h == grossTotalTheme || headings.contains(h)) continue;
        headings.append(h);
    }
    for (const QString& h : headings) {
        const bool withDesignation = (exceptions.size() > 0 && exceptions.at(0) == h) ||
                                     (exceptions.size() > 1 && exceptions.at(1) == h);
        QString single;
        QString numbered;
        QString key;
        int n = 0;
        for (int i = 0; i < lines; ++i) {
            if (themes.at(i) != h) continue;
            const QString article = articles.value(i);
            ++n;
            // Whether the key needs "#1" is known only after the last line, so both forms are
            // built. Articles 11 and 12 under key K give "A_K#1=11" and "A_K#2=12"; 11 alone gives
            // "A_K=11".
            if (n == 1) {
                key = record->answerKey(i);
                QString value = article;
                if (withDesignation) value += QLatin1Char('/') + designations.value(i);
                single = QStringLiteral("A_") + key + QLatin1Char('=') + value;
                numbered = QStringLiteral("A_") + key + QStringLiteral("#1=") + value;
            } else {
                numbered += QLatin1Char('\n') + QStringLiteral("A_") + key + QLatin1Char('#') +
                            QString::number(n) + QLatin1Char('=') + article;
            }
        }
        out.append(n == 1 ? single : numbered);
    }
    return out;
}
