// One check for every line's sheet and offer in one language.
#pragma once

#include "CellFit.h"
#include "DocumentDump.h"
#include "PdfPages.h"

#include <gtest/gtest.h>

namespace languagecheck {

/// The document `form` shows, dumped as `dumped`, in `language`: no German word of the program or
/// the catalogue (but in German), no word wider than its table cell; with `kept` (a folder) its
/// PDF and a picture of each page are kept there to look at. `line` names the document in
/// messages and files.
inline void expectReadsInItsLanguage(FrmDatenblatt& form, const QString& dumped, const char* line, bool offer,
                                     int16_t language, const QString& kept) {
    const QString name =
        QStringLiteral("%1_%2_%3")
            .arg(QLatin1String(line), offer ? "offer" : "sheet", docdump::languageCode(language));
    docdump::expectNoGermanWords(dumped, language, name);
    cellfit::expectWordsFitTheirCells(form.document(), name);
    if (!kept.isEmpty()) {
        EXPECT_FALSE(pdfpages::exportThroughWindow(form, kept, name).isEmpty());
        pdfpages::drawPages(form.document(), kept, name);
    }
}

} // namespace languagecheck
