#pragma once
// The check of the report templates: every file must read as a template (well-formed, field and
// table ids unique, every field named), and a template the reports load by name must carry the
// field and table ids that the reports read and write. A template the program does not know by
// name is only read.

#include <QString>
#include <QStringList>

#include <vector>

namespace TemplateCheck {

/// A field the reports address by id, and what they use it for.
struct FieldNeed {
    int id = 0;
    const char* use = "";
};

/// A table the reports write into: it must have at least these rows and columns.
struct TableNeed {
    int id = 0;
    int rows = 1;
    int columns = 1;
};

struct Needs {
    QString name; ///< file name without ".tx"
    std::vector<FieldNeed> fields;
    std::vector<TableNeed> tables;
};

/// The templates the program loads by name, with what each must carry.
const std::vector<Needs>& knownTemplates();
/// The entry for a file name ("LK_GerDat.tx" or "LK_GerDat"); nullptr for a name not known.
const Needs* needsOf(const QString& fileName);

/// The faults of one template file, each naming the file; empty when it is sound.
QStringList checkFile(const QString& path);

struct FolderResult {
    int files = 0;
    QStringList faults;
};
/// Every "*.tx" of the folder; a missing folder or one without templates is a fault.
FolderResult checkFolder(const QString& folder);

} // namespace TemplateCheck
