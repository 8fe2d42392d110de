#include "core/Frm_Version.h"

#include "core/Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

Frm_Version::Frm_Version(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Version"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The controller names the window in the program's language when it shows it.
    Lbl_Vers = new QLabel(this);
    Lbl_Vers->setObjectName(QStringLiteral("Lbl_Vers"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    Lbl_Vers->setFont(font);
    frimo::setGeometryTwips(Lbl_Vers, 120, 120, 2175, 375);
    frimo::setGeometryTwips(this, 8160, 990, 2475, 615);
}

void Frm_Version::setVersionText(const QString& text) {
    Lbl_Vers->setText(text);
    const int designLabel = frimo::twipsToPixelsX(2175, this);
    const int margins = frimo::twipsToPixelsX(2475 - 2175, this);
    const int labelWidth = std::max(designLabel, Lbl_Vers->sizeHint().width());
    // The title bar keeps room for the title beside its icon and buttons.
    const int titleWidth = QFontMetrics(font()).horizontalAdvance(windowTitle()) + 120;
    Lbl_Vers->resize(labelWidth, Lbl_Vers->height());
    setFixedWidth(std::max(labelWidth + margins, titleWidth));
}
