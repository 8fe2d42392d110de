#pragma once
// What every caller-run test of a line needs besides its own window fixture: a clean window-size
// memory, a folder for the parameter file and the saved offer, the program object of the run, and
// its orderly end (report windows closed, configurator finalised) whatever the test did.

#include "FrmDatenblatt.h"
#include "core/Cls_AppObject.h"
#include "core/WindowSizeMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

template <class Base> class CallerRunFixture : public Base {
protected:
    void SetUp() override {
        QSettings settings(frimo::WindowSizeMemory::settingsFile(), QSettings::IniFormat);
        settings.remove(QStringLiteral("Windows"));
    }
    void TearDown() override {
        for (FrmDatenblatt* form : FrmDatenblatt::openReportWindows())
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (app && app->getCtrlr().AppConfigurator) app->getCtrlr().AppConfigurator->finalize();
        app.reset();
    }

    static QString readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    std::unique_ptr<Cls_AppObject> app;
};
