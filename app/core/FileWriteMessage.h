#pragma once
// Why a file was not written, in the language of the program's run.

#include "core/WholeFileWriter.h"

class Cls_Controler;

namespace frimo {

/// fileWriteFailureText in the controller's language.
QString fileWriteFailureText(const Cls_Controler& controller, const FileWriteResult& result);

/// The file that was to be written and, on the next line, why it was not: what follows the
/// first line of a message ("The file could not be saved:").
QString fileWriteFailureLines(const Cls_Controler& controller, const FileWriteResult& result);

} // namespace frimo
