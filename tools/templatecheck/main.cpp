// Checks report templates: frimo-check-templates <folder or file>...
// A folder stands for its "*.tx" files. Every fault goes to standard error, naming the file; the
// exit status is 1 when there is any fault, 2 for a wrong call.

#include "TemplateCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: frimo-check-templates <folder or file>...\n");
        return 2;
    }
    int files = 0;
    QStringList faults;
    for (const QString& argument : arguments) {
        if (QFileInfo(argument).isDir()) {
            const TemplateCheck::FolderResult result = TemplateCheck::checkFolder(argument);
            files += result.files;
            faults << result.faults;
        } else {
            ++files;
            faults << TemplateCheck::checkFile(argument);
        }
    }
    for (const QString& fault : faults)
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    std::printf("%d templates checked, %lld faults\n", files, static_cast<long long>(faults.size()));
    return faults.isEmpty() ? 0 : 1;
}
