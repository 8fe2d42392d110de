#pragma once
// A stand-in for xdg-open while an instance lives: it records what it was asked to open and
// ends with the exit code the test chose (0 opened, 2 missing file, 3 no program, 4 failed).

#include "core/MainStartup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class OpenerStandIn {
public:
    OpenerStandIn() {
        m_program = m_dir.filePath(QStringLiteral("xdg-open"));
        QFile script(m_program);
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\n"
                         "d=$(dirname \"$0\")\n"
                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$d/opened.txt\"\n"
                         "exit $(cat \"$d/code.txt\")\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        exitWith(0);
        m_previous = MainStartup::openProgram();
        MainStartup::setOpenProgram(m_program);
    }
    ~OpenerStandIn() {
        waitUntilEnded();
        MainStartup::setOpenProgram(m_previous);
    }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    void exitWith(int code) {
        QFile f(m_dir.filePath(QStringLiteral("code.txt")));
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::number(code));
    }
    /// Points the opener at a program that does not exist.
    void remove() { MainStartup::setOpenProgram(m_dir.filePath(QStringLiteral("missing/xdg-open"))); }
    /// Waits until every opener started has ended and its answer has been given.
    bool waitUntilEnded() {
        const QDeadlineTimer deadline(10000);
        while (MainStartup::pendingOpens() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        return MainStartup::pendingOpens() == 0;
    }
    /// What the opener was asked to open, one request per entry; forgets it.
    QStringList opened() {
        QFile f(m_dir.filePath(QStringLiteral("opened.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.remove();
        return lines;
    }

private:
    QTemporaryDir m_dir;
    QString m_program;
    QString m_previous;
};
