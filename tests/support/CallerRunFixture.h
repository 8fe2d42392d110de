#pragma once
// What every caller-run test of a line needs besides its own window fixture: a clean window-size
// memory, a folder for the parameter file and the saved offer, the program object of the run, and
// its orderly end (report windows closed, configurator finalised) whatever the test did.

#include "FrmDatenblatt.h"
#include "ReportWindowFixtures.h"
#include "core/Cls_AppObject.h"
#include "core/Cls_Configurator.h"
#include "core/Cls_Controler.h"
#include "core/WindowSizeMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    /// The run's parameter file, "auftrag.txt" in the test's folder, written with `content`.
    QString writeParameters(const char* content) {
        const QString path = dir.filePath(QStringLiteral("auftrag.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return path;
    }

    /// The offer of `form` handed back to the caller, saved as "angebot.rtf" in the test's
    /// folder (the hand-back button must show); the file's path.
    QString handBackOffer(FrmDatenblatt& form) {
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* dialogs = fake.get();
        form.setDialogs(std::move(fake));
        EXPECT_TRUE(form.handBackButtonVisible());
        const QString rtf = dir.filePath(QStringLiteral("angebot.rtf"));
        dialogs->saveAnswers.push_back(FileChoice{QStringLiteral("angebot.rtf"), rtf});
        form.btnAnTaviUebergeben_Click();
        return rtf;
    }

    static QString readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    std::unique_ptr<Cls_AppObject> app;
};
