#pragma once
// FormStartup: the program's main menu. It offers the five product lines, the documents on the
// program CD, the spare parts, the update download, the maker's web site, mail to the maker,
// the language of the whole program and the end; each item raises its command string
// ("TXTLKR", "MNU40", "ENGLISH", "BEENDEN" ...) through FSCommand. In caller mode it offers only
// the five lines and the end. Items whose window is not part of the program are disabled.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class Cls_Controler;
class QLabel;
class QPushButton;

class FormStartup : public QWidget {
    Q_OBJECT
public:
    /// Builds the window in the start language (the caller's, or the report head's).
    explicit FormStartup(Cls_Controler& controller, QWidget* parent = nullptr);
    ~FormStartup() override;

    Cls_Controler* AppControler;

    /// Runs a menu command (compared in upper case); unknown, disabled and, in caller mode,
    /// non-line commands do nothing.
    void FSCommand(const QString& command);
    /// Switches the program's language. Open selection windows would lose their inputs and
    /// results, so the user is asked first; the project window may ask to save its changes.
    /// When the user says no, or the project window stays open, the switch is refused (false)
    /// and nothing changes. Otherwise every other window closes, a new project controller
    /// starts, Qt's own texts follow the language and the captions are rewritten.
    bool SetSprache(int16_t language);
    /// "luftkuehler" or "verfluessiger" in caller mode for the cooler types "aircooler" and
    /// "liquefier" (compared exactly); empty otherwise.
    QString showMenu() const { return m_showMenu; }
    /// The maker's web site (a host name without scheme).
    static const QString S_WebSite;
    /// The icon every window of the program takes.
    static QIcon programIcon();
    /// The tool-bar images other windows borrow, by key: "Save", "Open", "Print", "Preview",
    /// "calc", "Helpbook", "lt"; an empty icon for any other key. ("HandIco", the hand pointer of
    /// the cooler-type panel, is the system's pointing-hand cursor.)
    static QIcon imlToolbarIcons(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addCommand(QWidget* parent, const char* command);
    void applyTexts();
    void updateEnabled();
    void ShowGeraeteTyp(int16_t deviceType);
    void ShowCDDokumente();
    void ShowInternet();
    /// Root of the mounted program CD (a CD or DVD file system); empty when there is none.
    QString GetCDLaufwerk();
    bool UnloadAllViews();
    void ProgrammBeenden();
    QPushButton* button(const char* command) const;

    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_docHeading = nullptr;
    QWidget* m_servicePanel = nullptr;
    QWidget* m_languagePanel = nullptr;
    QString m_showMenu;
    QPointer<QWidget> m_ersatz;
    bool m_ending = false;
};
