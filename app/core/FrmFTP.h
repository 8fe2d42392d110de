#pragma once
// FrmFTP: fetches the maker's current update from its FTP server into a file the user chooses
// (by default in user/download) and writes its progress into a log.

#include "core/Cls_InternetProp.h"
#include "core/FtpDownload.h"

#include <QString>
#include <QWidget>

#include <functional>

class Cls_Controler;
class QPlainTextEdit;
class QPushButton;

class FrmFTP : public QWidget {
    Q_OBJECT
public:
    explicit FrmFTP(Cls_Controler& controller, QWidget* parent = nullptr);
    ~FrmFTP() override;

    Cls_Controler* AppControler;
    QPlainTextEdit* txtMsg;
    QPushButton* BtnStart;
    QPushButton* btnAbbrechen;
    QPushButton* BtnOK;

    /// The log, one entry per line.
    QString log() const { return m_log; }
    /// The local file chosen by the user; empty (and message 2060) when the choice was cancelled.
    QString GetLocalFilename();
    /// Ends a running transfer and brings the buttons back to Idle.
    void CloseConnection();
    /// Chooses the local file instead of the save dialog (tests); gets the proposed path.
    void setFileChooser(std::function<QString(const QString&)> chooser) { m_chooser = std::move(chooser); }
    Cls_InternetProp& internetProp() { return m_prop; }
    bool isTransferring() const { return m_download.isRunning(); }
    /// Why a download failed, in the user's language: the server, the remote path and the local
    /// file are named where they are the cause.
    QString failureText(FtpDownload::Failure failure, int errorCode, const QString& localFile) const;

    void BtnStart_Click();
    void btnAbbrechen_Click();
    void BtnOK_Click();

signals:
    /// A transfer ended (success, failure or cancel); the log holds its last line.
    void transferEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool StartDownload();
    void appendLog(const QString& text);
    void setButtons(bool start, bool cancel, bool exit);
    void transferFinished(FtpDownload::Outcome outcome);

    Cls_InternetProp m_prop;
    FtpDownload m_download;
    QString m_log;
    std::function<QString(const QString&)> m_chooser;
    QString m_localFile; ///< the file of the running transfer
};
