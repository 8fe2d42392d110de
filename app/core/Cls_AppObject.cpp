#include "core/Cls_AppObject.h"

#include "core/Cls_Controler.h"

#include <QCoreApplication>

Cls_AppObject::Cls_AppObject() : m_controler(std::make_unique<Cls_Controler>()) {
    m_controler->AppObject = this;
}

Cls_AppObject::~Cls_AppObject() = default;

bool Cls_AppObject::initAppControler() {
    return m_controler->init();
}

void Cls_AppObject::finalize() {
    m_ended = true;
    // The event loop returns before it handles another event; the program entry then ends.
    QCoreApplication::exit(0);
}
