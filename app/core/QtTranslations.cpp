#include "core/QtTranslations.h"

#include "core/model/Cls_Definitions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace frimo {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> translator;
    int16_t language = 0;
};

Installed& installed() {
    static Installed state;
    return state;
}

QString languageCode(int16_t language) {
    switch (language) {
    case Cls_Definitions::I_Sp_D:
        return QStringLiteral("de");
    case Cls_Definitions::I_Sp_E:
        return QStringLiteral("en");
    case Cls_Definitions::I_Sp_F:
        return QStringLiteral("fr");
    case Cls_Definitions::I_Sp_R:
        return QStringLiteral("ru");
    case Cls_Definitions::I_Sp_S:
        return QStringLiteral("es");
    default:
        return {};
    }
}

} // namespace

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installQtTranslations(int16_t language) {
    // Translators belong to the application object; without one there is nothing to translate.
    if (QCoreApplication::instance() == nullptr) return false;
    Installed& state = installed();
    const QString code = languageCode(language);
    if (state.translator && state.language == language) return true;
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
        state.language = 0;
    }
    if (code.isEmpty()) return false;
    auto translator = std::make_unique<QTranslator>();
    // "qtbase" holds the texts of Core, Gui, Widgets and PrintSupport.
    if (!translator->load(QStringLiteral("qtbase_") + code, qtTranslationsFolder())) {
        qWarning("Qt's own texts stay in English: no qtbase_%s.qm in %s", qPrintable(code),
                 qPrintable(qtTranslationsFolder()));
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    state.language = language;
    return true;
}

} // namespace frimo
