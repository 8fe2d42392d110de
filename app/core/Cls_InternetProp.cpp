/*
 * Collects what the download needs into public members: the connection values come from the
 * settings file, the remote path from the configurator, so getValues must run before they are
 * read.
 */
#include "core/Cls_InternetProp.h"

#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ProgramPaths.h"

#include <QSettings>

#include <exception>

const char* const Cls_InternetProp::kKeyServer = "Download/Server";
const char* const Cls_InternetProp::kKeyPort = "Download/Port";
const char* const Cls_InternetProp::kKeyUser = "Download/Benutzer";
const char* const Cls_InternetProp::kKeyPassword = "Download/Passwort";

QString Cls_InternetProp::settingsFile() {
    return frimo::configFolder() + QStringLiteral("/frimo.conf");
}

void Cls_InternetProp::getValues(Cls_Controler& controller) {
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    S_RecipMailAddress = Cls_Definitions().S_RECMAILADRESS;
    S_Server = settings.value(QLatin1String(kKeyServer), QStringLiteral("192.0.2.80")).toString().trimmed();
    bool ok = false;
    const int port = settings.value(QLatin1String(kKeyPort), 21).toInt(&ok);
    // A port that is no number or lies outside 1 to 65535 falls back to 21; "abc", 0 and 70000 all
    // do.
    I_Port = ok && port > 0 && port < 65536 ? port : 21;
    S_WWWUser = settings.value(QLatin1String(kKeyUser), QStringLiteral("velgo")).toString();
    S_WWWPwd = settings.value(QLatin1String(kKeyPassword), QStringLiteral("plovent")).toString();
    // Cleared first so that a failed lookup cannot leave the path of an earlier call.
    S_DownloadPath.clear();
    try {
        if (controller.AppConfigurator) S_DownloadPath = controller.AppConfigurator->getDownloadPath();
    } catch (const std::exception& error) {
        // Without the file's name the download fails and says so in its log.
        qWarning("the download file is not known: %s", error.what());
    }
    // Takes the part after the last "/": "a/b/c.zip" gives "c.zip", and an empty path gives an
    // empty name.
    S_Filename = S_DownloadPath.section(QLatin1Char('/'), -1);
}
