/*
 * Runs one external mail program at a time and turns its end into a single Result. Send starts the
 * process, its signals lead to done, and done lets go of the process before emitting finished. The
 * program name is shared by all mailers and read at each Send.
 */
#include "core/Cls_Mailer.h"

#include <QStandardPaths>

namespace {

QString& programSetting() {
    static QString program = QStringLiteral("xdg-email");
    return program;
}

/// Exit code of xdg-email when a tool it needs (a mail program) is missing.
constexpr int kExitToolMissing = 3;

} // namespace

void Cls_Mailer::setMailProgram(const QString& program) {
    programSetting() = program;
}

QString Cls_Mailer::mailProgram() {
    return programSetting();
}

Cls_Mailer::Cls_Mailer(QObject* parent) : QObject(parent) {}

Cls_Mailer::~Cls_Mailer() {
    // A mail program still starting is left to run on its own.
    if (m_process != nullptr) {
        // Without a parent the process is not destroyed along with the mailer, and it deletes
        // itself once it finishes.
        m_process->disconnect(this);
        m_process->setParent(nullptr);
        connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
    }
}

bool Cls_Mailer::Send(const QString& recipient, const QString& subject, const QString& message) {
    if (m_process != nullptr) return false;
    const QString program = mailProgram();
    if (QStandardPaths::findExecutable(program).isEmpty() && !program.contains(QLatin1Char('/'))) {
        // finished is emitted here before Send returns, so receivers must be connected beforehand.
        // A name containing "/" skips this check and fails at the start instead.
        done(Result::NoMailProgram);
        return true;
    }
    m_process = new QProcess(this);
    m_process->setProgram(program);
    // Each value is one argument: nothing in them reaches a shell.
    m_process->setArguments({QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                             QStringLiteral("--body"), message, recipient});
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is answered here, as no finished signal follows it; a crash arrives
        // below as an abnormal exit.
        if (error == QProcess::FailedToStart) done(Result::NoMailProgram);
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit) return done(Result::Failed);
        if (exitCode == 0) return done(Result::Handed);
        done(exitCode == kExitToolMissing ? Result::NoMailProgram : Result::Failed);
    });
    m_process->start();
    return true;
}

void Cls_Mailer::done(Result result) {
    if (m_process != nullptr) {
        m_process->disconnect(this);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->setParent(nullptr);
            connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
        } else {
            m_process->deleteLater();
        }
        // Cleared before the signal, so a receiver may call Send again at once.
        m_process = nullptr;
    }
    emit finished(result);
}
