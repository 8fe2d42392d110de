#include "core/Uctr_OkQuit.h"

#include "core/ControlRegistry.h"
#include "core/SelectionWindow.h"
#include "core/Twips.h"

#include <QPushButton>

#include <cmath>

namespace {

/// The selection window that holds `widget`.
SelectionWindow* holder(QWidget* widget) {
    for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* window = dynamic_cast<SelectionWindow*>(w)) return window;
    return nullptr;
}

} // namespace

void Uctr_OkQuit::registerClass() {
    frimo::registerControlClass(QStringLiteral("Frimo.Uctr_okQuit"),
                                [](QWidget* parent) -> QWidget* { return new Uctr_OkQuit(parent); });
}

Uctr_OkQuit::Uctr_OkQuit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Uctr_okQuit"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(frimo::twipsRect(120, 120, 1335, 375, this));
    m_quit = new QPushButton(this);
    m_quit->setObjectName(QStringLiteral("Command2"));
    m_quit->setGeometry(frimo::twipsRect(1560, 120, 1335, 375, this));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (SelectionWindow* window = holder(this)) window->okClick();
    });
    connect(m_quit, &QPushButton::clicked, this, [this] {
        if (SelectionWindow* window = holder(this)) window->quitClick();
    });
}

void Uctr_OkQuit::init(const QString& okCaption, const QString& quitCaption) {
    m_ok->setText(okCaption);
    m_quit->setText(quitCaption);
}

int Uctr_OkQuit::centredLeft(int panelWidth) {
    return int(std::nearbyint(double(panelWidth - kWidth) / 2.0));
}
