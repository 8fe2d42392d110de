/*
 * Shows a modal list of the stored projects and has the project controller load the chosen one.
 * The constructor fills a read-only model from the controller's record set, hides the id column
 * and puts the cursor on the first row. A click on a row and BtnOpen both lead to open(), which
 * reads the id from the hidden column of the current row and passes it to the controller. Database
 * errors are reported in a message box, both while the list is read and while the project is
 * loaded.
 */
#include "projects/FrmLoadProject.h"

#include "core/Cls_Controler.h"
#include "core/MessageBox.h"
#include "core/Twips.h"
#include "core/db/RecordSetModel.h"
#include "core/model/ComposedText.h"
#include "projects/Cls_ProjectControler.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

FrmLoadProject::FrmLoadProject(Cls_ProjectControler& controler, QWidget* parent)
    : QDialog(parent), ProjectControler(&controler) {
    setObjectName(QStringLiteral("FrmLoadProject"));
    setModal(true);
    Cls_Controler* c = controler.AppControler;
    // Without an AppControler the text's number stands in for the text, so the dialog can still be
    // built.
    const auto text = [c](int16_t id) { return c != nullptr ? c->LoadString(id) : QString::number(id); };

    BtnOpen = new QPushButton(text(1431), this);
    BtnOpen->setObjectName(QStringLiteral("BtnOpen"));
    BtnBreak = new QPushButton(text(1362), this);
    BtnBreak->setObjectName(QStringLiteral("BtnBreak"));
    Label1 = new QLabel(frimo::withColon(c != nullptr ? c->i_spracheflag : 0, text(1430)), this);
    setWindowTitle(text(1205));
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(BtnOpen), static_cast<QWidget*>(BtnBreak)})
        w->setFont(bold);

    dgrProjekt = new QTableView(this);
    dgrProjekt->setObjectName(QStringLiteral("dgrProjekt"));
    dgrProjekt->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgrProjekt->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is for choosing; the names are changed in the project itself.
    dgrProjekt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new RecordSetModel(this);
    m_model->setReadOnly(true);
    // A failed read must not leave the constructor: the error is shown and the dialog opens with
    // no rows set, which open() answers with a message.
    try {
        m_model->setRecordSet(controler.getProjects());
    } catch (const std::exception& error) {
        if (c != nullptr)
            c->ShowMsgbox(QString::fromStdString(error.what()), frimo::kStyleCritical, text(1210));
    }
    m_model->setCaptions({QString(), text(2082), text(1212), text(1213)});
    dgrProjekt->setModel(m_model);
    // Column 0 holds the project id. It is hidden but must stay in the model, because open() reads
    // it from there.
    dgrProjekt->setColumnHidden(0, true);
    dgrProjekt->verticalHeader()->hide();
    // A heading wider in the user's language than its column widens the column.
    for (int column = 1; column < m_model->columnCount(); ++column)
        dgrProjekt->setColumnWidth(column, std::max(dgrProjekt->columnWidth(column),
                                                    dgrProjekt->horizontalHeader()->sectionSizeHint(column)));
    // The cursor goes to column 1, the first shown one, so that BtnOpen has a row to work on
    // before the user has clicked anything.
    if (m_model->rowCount() > 0) dgrProjekt->setCurrentIndex(m_model->index(0, 1));

    frimo::setGeometryTwips(Label1, 180, 120, 3375, 255);
    frimo::setGeometryTwips(dgrProjekt, 120, 480, 6075, 1995);
    frimo::setGeometryTwips(BtnOpen, 3060, 2580, 1500, 400);
    frimo::setGeometryTwips(BtnBreak, 4680, 2580, 1500, 400);
    resize(frimo::twipsToPixelsX(6330, this), frimo::twipsToPixelsY(3045, this));

    connect(BtnOpen, &QPushButton::clicked, this, [this] { open(); });
    connect(dgrProjekt, &QTableView::clicked, this, [this] { open(); });
    connect(BtnBreak, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLoadProject::open() {
    Cls_Controler* c = ProjectControler->AppControler;
    if (m_model->rowCount() == 0) {
        if (c != nullptr) c->ShowMsgbox(c->LoadString(1921), frimo::kStyleOkOnly, c->LoadString(1210));
        return;
    }
    // Without a valid current cell the first row is taken; the check above has made sure that
    // there is one.
    int row = dgrProjekt->currentIndex().isValid() ? dgrProjekt->currentIndex().row() : 0;
    const int32_t id = m_model->data(m_model->index(row, 0)).toInt();
    try {
        // An exception must not escape into Qt's signal handling, so a failed load ends in a
        // message and the list stays open for another choice.
        ProjectControler->LoadProject(id);
    } catch (const std::exception& error) {
        if (c != nullptr)
            c->ShowMsgbox(QString::fromStdString(error.what()), frimo::kStyleCritical, c->LoadString(1210));
    }
}
