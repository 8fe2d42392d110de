/*
 * Gives windows small services around one report window, which is created with the helper and
 * freed with it. Field setting goes through the common helper's algorithm, so both helpers lock
 * fields alike. The decimal comma, list width and error message keep no state of their own.
 */
#include "Cls_ProjectHelper.h"

#include "Cls_ReportCommonHelper.h"
#include "FrmDatenblatt.h"

#include "core/MessageBox.h"
#include "core/model/Globals.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLocale>
#include <QScreen>
#include <QStyle>

#include <cerrno>
#include <cmath>
#include <cstring>

Cls_ProjectHelper::Cls_ProjectHelper() : m_form(std::make_unique<FrmDatenblatt>()) {}
Cls_ProjectHelper::~Cls_ProjectHelper() = default;

bool Cls_ProjectHelper::SetField(const QString& name, const QString& text) {
    return Cls_ReportCommonHelper::setFieldLocked(m_form->document(), name, text);
}

QString Cls_ProjectHelper::StrPunktInStrKomma(const QString& text) {
    // Only the first point is replaced, and the text is not checked as a number on this path.
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) return text.left(point) + QLatin1Char(',') + text.mid(point + 1);
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" parse as numbers but have no digits to format, so they come back unchanged
    // like other text.
    if (!ok || !std::isfinite(value)) return text;
    // "00.0": one decimal, at least two digits before it.
    QString digits = QString::number(std::fabs(value), 'f', 1);
    // The sign is left off until the end so that the padding counts digits only: -7 gives "7.0",
    // then "07.0", then "-07.0" with the system's separator.
    if (digits.indexOf(u'.') < 2) digits.prepend(QLatin1Char('0'));
    digits.replace(u'.', QLocale::system().decimalPoint());
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

int Cls_ProjectHelper::mlStringLenInControl(const QWidget& control, const QString& text) const {
    return QFontMetrics(control.font()).horizontalAdvance(text);
}

void Cls_ProjectHelper::mComboAdjustWidth(QComboBox& combo) {
    QString longest;
    int widest = 0;
    // The list is measured, not the box, because the two may have different fonts.
    QWidget& list = *combo.view();
    for (int i = 0; i < combo.count(); ++i) {
        const QString entry = combo.itemText(i);
        const int width = mlStringLenInControl(list, entry);
        if (width > widest) { // the first of equally wide entries stays
            widest = width;
            longest = entry;
        }
    }
    const int textWidth = mlStringLenInControl(list, longest);
    if (textWidth == 0) return;
    int listWidth = textWidth + 2;
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    // With a text of 100 pixels and a scroll bar of 17 the list becomes 100 + 2 + 17 + 12 = 131
    // pixels wide.
    if (scrollBar > 0) listWidth += scrollBar + 12;
    const QScreen* screen = combo.screen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    if (screenWidth > 0 && listWidth > screenWidth) listWidth = screenWidth;
    list.setMinimumWidth(listWidth);
}

void Cls_ProjectHelper::gErrHandlerAPI(const QString& source, std::optional<int> errorCode) {
    // errno is read before anything else here, since later library calls may overwrite it.
    const int code = errorCode.value_or(errno);
    const QString description = QString::fromLocal8Bit(std::strerror(code)).trimmed();
    const QString head = QStringLiteral("WinAPI (") + source + QStringLiteral("): ");
    // The C library answers an unknown code with a text that starts like this; the message then
    // shows the number instead.
    const bool known = !description.isEmpty() && !description.startsWith(QLatin1String("Unknown error"));
    const QString message = known ? head + description
                                  : head + QString::number(code) +
                                        QStringLiteral(" - No description exists for this error number.");
    frimo::showMessageBox(g_SystemName.isEmpty() ? QStringLiteral("Frimo") : g_SystemName, message,
                          frimo::kStyleOkOnly);
}
