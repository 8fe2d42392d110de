#pragma once
// FrmNewProject: asks for project name, customer and offer number, to create a project
// (I_CONTEXT_NEW) or to save the open project under a new identity (I_CONTEXT_DUP).

#include <QDialog>

#include <cstdint>

class Cls_ProjectControler;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmNewProject : public QDialog {
    Q_OBJECT
public:
    explicit FrmNewProject(Cls_ProjectControler* controler = nullptr, QWidget* parent = nullptr);

    int16_t Context = 0;
    Cls_ProjectControler* ProjectControler = nullptr;

    /// The use, the source project's id (copy) and the three texts shown.
    void SetContext(int16_t contxt, int32_t Id, const QString& projectName, const QString& customer,
                    const QString& angnummer);
    /// True only after Erstellen created the project or its copy.
    bool isProjektGespeichert() const { return m_saved; }

    QLineEdit* Tf_Project = nullptr;
    QLineEdit* Tf_Customer = nullptr;
    QLineEdit* Tf_Angnummer = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblAngNummer = nullptr;
    QPushButton* BtnCreate = nullptr;
    QPushButton* BtnBreak = nullptr;

private:
    void create();
    void message(int16_t textId);

    int32_t m_sourceId = 0;
    bool m_saved = false;
};
