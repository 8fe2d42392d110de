#include "projects/FrmNewProject.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/model/Cls_Definitions.h"
#include "core/model/ComposedText.h"
#include "projectdata/Cls_ProjectDefinitions.h"
#include "projects/Cls_ProjectControler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kShift = 510; // the offer-number row above the design layout

} // namespace

FrmNewProject::FrmNewProject(Cls_ProjectControler* controler, QWidget* parent)
    : QDialog(parent), ProjectControler(controler) {
    setObjectName(QStringLiteral("FrmNewProject"));
    setModal(true);
    Cls_Controler* c = controler != nullptr ? controler->AppControler : nullptr;
    const auto text = [c](int16_t id) { return c != nullptr ? c->LoadString(id) : QString::number(id); };
    const auto label = [c, &text](int16_t id) {
        return frimo::withColon(c != nullptr ? c->i_spracheflag : 0, text(id));
    };

    Tf_Project = new QLineEdit(this);
    Tf_Project->setObjectName(QStringLiteral("Tf_Project"));
    Tf_Customer = new QLineEdit(this);
    Tf_Customer->setObjectName(QStringLiteral("Tf_Customer"));
    Tf_Angnummer = new QLineEdit(this);
    Tf_Angnummer->setObjectName(QStringLiteral("Tf_Angnummer"));
    Tf_Angnummer->setMaxLength(15);
    Label3 = new QLabel(label(1420), this);
    Label1 = new QLabel(label(1421), this);
    lblAngNummer = new QLabel(label(2082), this);
    BtnCreate = new QPushButton(text(1422), this);
    BtnCreate->setObjectName(QStringLiteral("BtnCreate"));
    BtnBreak = new QPushButton(text(1362), this);
    BtnBreak->setObjectName(QStringLiteral("BtnBreak"));
    setWindowTitle(text(1204));

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    for (QWidget* w :
         {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label1), static_cast<QWidget*>(lblAngNummer),
          static_cast<QWidget*>(BtnCreate), static_cast<QWidget*>(BtnBreak)})
        w->setFont(bold);

    // The design layout moved down by one row, the offer number in the row gained on top.
    frimo::setGeometryTwips(Tf_Project, 2400, 240 + kShift, 4935, 375);
    frimo::setGeometryTwips(Tf_Customer, 2400, 720 + kShift, 4935, 375);
    frimo::setGeometryTwips(Label3, 120, 300 + kShift, 2175, 255);
    frimo::setGeometryTwips(Label1, 120, 780 + kShift, 2175, 255);
    frimo::setGeometryTwips(BtnCreate, 2400, 1320 + kShift, 1740, 400);
    frimo::setGeometryTwips(BtnBreak, 5640, 1320 + kShift, 1740, 400);
    frimo::setGeometryTwips(lblAngNummer, 120, 300, 2175, 255);
    frimo::setGeometryTwips(Tf_Angnummer, 2400, 280, 4935, 375);
    // A label longer than its design column (the Spanish "Nombre del proyecto:") widens the
    // column: the fields and buttons move right and the dialog grows with them.
    int labelWidth = Label3->width();
    for (QLabel* l : {Label3, Label1, lblAngNummer})
        labelWidth = std::max(labelWidth, l->sizeHint().width());
    const int extra = labelWidth - Label3->width();
    for (QLabel* l : {Label3, Label1, lblAngNummer})
        l->resize(labelWidth, l->height());
    for (QWidget* w : {static_cast<QWidget*>(Tf_Project), static_cast<QWidget*>(Tf_Customer),
                       static_cast<QWidget*>(Tf_Angnummer), static_cast<QWidget*>(BtnCreate),
                       static_cast<QWidget*>(BtnBreak)})
        w->move(w->x() + extra, w->y());
    setFixedSize(frimo::twipsToPixelsX(7530, this) + extra, frimo::twipsToPixelsY(1920 + kShift, this));
    setTabOrder(Tf_Angnummer, Tf_Project);
    setTabOrder(Tf_Project, Tf_Customer);
    setTabOrder(Tf_Customer, BtnCreate);
    setTabOrder(BtnCreate, BtnBreak);

    connect(BtnCreate, &QPushButton::clicked, this, [this] { create(); });
    connect(BtnBreak, &QPushButton::clicked, this, [this] {
        m_saved = false;
        reject();
    });
}

void FrmNewProject::SetContext(int16_t contxt, int32_t Id, const QString& projectName,
                               const QString& customer, const QString& angnummer) {
    Context = contxt;
    m_sourceId = Id;
    m_saved = false;
    Tf_Project->setText(projectName);
    Tf_Customer->setText(customer);
    Tf_Angnummer->setText(angnummer);
}

void FrmNewProject::message(int16_t textId) {
    Cls_Controler* c = ProjectControler != nullptr ? ProjectControler->AppControler : nullptr;
    if (c != nullptr) c->ShowMsgbox(c->LoadString(textId), frimo::kStyleOkOnly, c->LoadString(1211));
}

void FrmNewProject::create() {
    const bool intern =
        ProjectControler != nullptr && ProjectControler->getBenutzerRolle() == Cls_Definitions::I_RollIntern;
    const auto empty = [](const QLineEdit* box) { return box->text().trimmed().isEmpty(); };
    // The defaults are taken, not written into the boxes: after a refusal the user goes on typing
    // into the boxes as they were left.
    QString angnummer = Tf_Angnummer->text();
    if (empty(Tf_Angnummer)) {
        if (intern) {
            message(2085);
            return;
        }
        angnummer = QStringLiteral("0");
    }
    QString projectName = Tf_Project->text();
    if (empty(Tf_Project)) {
        if (!intern) {
            message(1922);
            return;
        }
        projectName = angnummer;
    }
    if (empty(Tf_Customer)) {
        message(1923);
        return;
    }
    if (ProjectControler == nullptr) return;
    const Cls_ProjectDefinitions definitions;
    bool done = false;
    try {
        if (Context == definitions.I_CONTEXT_DUP) {
            // Only an existing copy counts as saved: the caller goes on saving into it, and
            // after a failed copy that would write into the source project.
            done = ProjectControler->SaveAsProject(m_sourceId, projectName, Tf_Customer->text(), angnummer);
        } else {
            ProjectControler->RegisterNewProject(projectName, Tf_Customer->text(), angnummer);
            done = true;
        }
    } catch (const std::exception& error) {
        // Nothing was stored; the user may try again or cancel.
        if (Cls_Controler* c = ProjectControler->AppControler)
            c->ShowMsgbox(QString::fromStdString(error.what()), frimo::kStyleCritical, c->LoadString(1211));
        return;
    }
    m_saved = done;
    if (done)
        accept();
    else
        reject();
}
