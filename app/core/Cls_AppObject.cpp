#include "core/Cls_AppObject.h"

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

Cls_AppObject::Cls_AppObject() : m_controler(std::make_unique<Cls_Controler>()) {
    m_controler->AppObject = this;
}

Cls_AppObject::~Cls_AppObject() = default;

bool Cls_AppObject::initAppControler() {
    return m_controler->init();
}

bool Cls_AppObject::ReadStartParameterDatei(const QString& commandLine) {
    // The controller is not started yet: the boxes carry the product name.
    const auto tell = [](const QString& text) {
        frimo::showMessageBox(QStringLiteral("Frimo"), text, frimo::kStyleOkOnly);
    };
    // One path for reading and for the answer: the command line exactly, blanks included, made
    // absolute against the folder the program started in but not cleaned ("link/.." is not
    // the folder that holds the link). The answer then replaces the file that was read.
    const QString path = commandLine.isEmpty() ? commandLine : QDir::current().absoluteFilePath(commandLine);
    const Cls_StartParameterDatei::ReadResult read = Cls_StartParameterDatei::readFile(path);
    if (read.status != Cls_StartParameterDatei::ReadStatus::Ok) {
        // The language the file names where a line of it names one, else the program's.
        tell(Cls_StartParameterDatei::readMessage(read, m_controler->i_spracheflag));
        return false;
    }
    const Cls_StartParameterDatei::Outcome outcome =
        Cls_StartParameterDatei::apply(read.keys, path, *m_controler);
    if (!outcome.warning.isEmpty()) tell(outcome.warning);
    if (!outcome.goOn) {
        tell(outcome.message);
        return false;
    }
    // A start that fails has told the user why and ends; nothing has been written.
    return initAppControler();
}

void Cls_AppObject::finalize() {
    m_ended = true;
    // The running event loops return before they handle another event; the program entry
    // then ends. Without a running loop the entry sees isEnded() itself (an exit() then would
    // make every later loop return at once).
    if (QCoreApplication::instance() != nullptr && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
