#pragma once
// Cls_Mailer: hands a mail (recipient, subject, text) to the user's mail program through
// xdg-email. The mail program opens the message for the user to send; the answer says honestly
// whether it got there.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class Cls_Mailer : public QObject {
    Q_OBJECT
public:
    enum class Result {
        /// The mail program has the message.
        Handed,
        /// No mail program (or no xdg-email) on this machine.
        NoMailProgram,
        /// The mail program could not take the message.
        Failed,
    };

    explicit Cls_Mailer(QObject* parent = nullptr);
    ~Cls_Mailer() override;

    /// Starts handing the mail over; finished() answers. False while an earlier one still runs.
    bool Send(const QString& recipient, const QString& subject, const QString& message);
    bool isSending() const { return m_process != nullptr; }

    /// The program that takes the mail ("xdg-email"); tests put a stand-in there.
    static void setMailProgram(const QString& program);
    static QString mailProgram();

signals:
    void finished(Cls_Mailer::Result result);

private:
    void done(Result result);
    QProcess* m_process = nullptr;
};
