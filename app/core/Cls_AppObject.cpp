#include "core/Cls_AppObject.h"

#include "core/Cls_Controler.h"

#include <QCoreApplication>
#include <QThread>

Cls_AppObject::Cls_AppObject() : m_controler(std::make_unique<Cls_Controler>()) {
    m_controler->AppObject = this;
}

Cls_AppObject::~Cls_AppObject() = default;

bool Cls_AppObject::initAppControler() {
    return m_controler->init();
}

void Cls_AppObject::finalize() {
    m_ended = true;
    // The running event loops return before they handle another event; the program entry
    // then ends. Without a running loop the entry sees isEnded() itself (an exit() then would
    // make every later loop return at once).
    if (QCoreApplication::instance() != nullptr && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
