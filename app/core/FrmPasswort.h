#pragma once
// FrmPasswort: the login of an installation protected by a user name and a password (the report
// head's destination id 25). The user name is compared without regard to letter case, the
// password exactly; a report head without a user name or password lets nobody in. Cancel or
// the third failure end the attempt without a login. A password still stored in clear is
// replaced by its salted hash after the first successful login.

#include <QDialog>

class Cls_Controler;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPasswort : public QDialog {
    Q_OBJECT
public:
    explicit FrmPasswort(Cls_Controler& controller, QWidget* parent = nullptr);

    Cls_Controler* AppControler;
    QLineEdit* txtBenutzer;
    QLineEdit* txtPasswort;
    QPushButton* BtnOK;
    QPushButton* btnAbbrechen;
    QLabel* lblBenutzer;
    QLabel* lblPasswort;

    /// True once a matching pair was entered.
    bool loggedIn() const { return m_loggedIn; }
    int failures() const { return m_failures; }
    /// The user name and password rule on the stored values.
    static bool credentialsMatch(const QString& user, const QString& password, const QString& storedUser,
                                 const QString& storedPassword);
    /// Failures after which the login ends.
    static constexpr int I_MaxVersuche = 3;

    void BtnOK_Click();
    void btnAbbrechen_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Replaces a clear password of the report head by its hash.
    void storeHashedPassword();

    int m_failures = 0;
    bool m_loggedIn = false;
};
