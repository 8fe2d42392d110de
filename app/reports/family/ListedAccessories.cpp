#include "ListedAccessories.h"

#include "StringTable.h"

#include "core/Cls_Controler.h"
#include "core/UnitChoice.h"
#include "core/db/CatalogueText.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/Cls_Envirement.h"
#include "core/model/ComposedText.h"
#include "projectdata/ProjectArticle.h"
#include "selection/variants/Reselection.h"

namespace {

using D = Cls_Definitions;

/// A text in German: the answer's keys are the German ones whatever the document's language.
QString germanText(int16_t id) {
    return StringTable::instance().text(id, D::I_Sp_D).value_or(QStringLiteral("[%1]").arg(id));
}

/// The article number of the free other line as the documents and the answer show it: what the
/// user typed; one blank for none. The internal role types its cost into that field, and where
/// the project database keeps a placeholder there is no article number either.
QString otherLineArticle(const QString& typed, const Cls_Envirement& envt) {
    const bool intern = envt.WertBenutzerArt == D::I_RollIntern;
    const QString article = intern ? QString() : frimo::projects::shownArticle(typed).trimmed();
    return article.isEmpty() ? QStringLiteral(" ") : article;
}

/// A catalogue entry's text in the document's language (the dialog's text is in the language of
/// its moment); a line without an article as it stands.
QString textInDocument(const UnitChoice::Line& line, int16_t language) {
    if (line.article.trimmed().isEmpty()) return line.text;
    return frimo::catalogueTextIn(line.text, language);
}

} // namespace

QVector<ListedAccessory> listedAccessories(const UnitChoice& choice, Cls_Controler& c) {
    const int16_t language = c.i_spracheflag;
    // The condensers' and dry coolers' dialog names a theme by its label, the air coolers' by
    // its text id.
    const bool captioned = choice.line == D::I_RKL || choice.line == D::I_VFL;
    QVector<ListedAccessory> listed;
    for (const UnitChoice::Line& line : choice.lines) {
        if (!line.chosen) continue;
        ListedAccessory entry;
        entry.theme = line.theme;
        entry.heading = captioned ? line.caption + frimo::labelColon(language)
                                  : frimo::withColon(language, c.LoadString(line.textId));
        // The suffix keeps the key of each of a theme's rows apart; the reader sees the theme's
        // name alone.
        entry.key = germanText(line.textId) + line.keySuffix;
        entry.text = line.own ? reselection::markiereSonstiges(line.text) : textInDocument(line, language);
        entry.article = line.own ? otherLineArticle(line.article, c.GetEnvt()) : line.article;
        entry.price = line.price;
        listed << entry;
    }
    return listed;
}
