#pragma once
// Cls_InternetProp: where the update comes from. Server, port, user name and password of the
// maker's FTP server are settings ("Download/..." in frimo.conf of the settings folder), with
// the maker's values as defaults; the remote path is the product database's download file.

#include <QString>

class Cls_Controler;

class Cls_InternetProp {
public:
    QString S_RecipMailAddress;
    QString S_Server;
    int I_Port = 21;
    QString S_WWWUser;
    QString S_WWWPwd;
    QString S_DownloadPath;
    /// The file-name part of S_DownloadPath (all of it when it holds no "/").
    QString S_Filename;

    void getValues(Cls_Controler& controller);

    /// The settings file and its keys.
    static QString settingsFile();
    static const char* const kKeyServer;
    static const char* const kKeyPort;
    static const char* const kKeyUser;
    static const char* const kKeyPassword;
};
