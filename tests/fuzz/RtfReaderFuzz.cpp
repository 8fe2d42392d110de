// Any bytes as an RTF file opened in a report document: no crash, no hang, no unbounded memory.
// Input that does not start like RTF is refused and leaves the document empty; what was read,
// the document writes as RTF that reads again to the same text, fields and tables.
#include "ReportDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

struct Summary {
    QString text;
    std::vector<std::pair<int, QString>> fields;
    int tables = 0;
    bool operator==(const Summary&) const = default;
};

Summary summary(ReportDocument& doc) {
    Summary s{doc.text(), {}, 0};
    for (int id = doc.nextField(0), guard = 0; id != 0 && guard < 100000; id = doc.nextField(id), ++guard) {
        require(doc.setCurrentField(id));
        s.fields.push_back({id, doc.fieldText()});
    }
    for (int id = 1; id <= 200; ++id)
        s.tables += doc.tableExists(id) ? 1 : 0;
    return s;
}

} // namespace

// The font library keeps caches it never frees: not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256 * 1024) return 0;
    static QTemporaryDir dir;
    static const QString path = dir.filePath("input.rtf");
    static const QString again = dir.filePath("again.rtf");
    require(writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));

    ReportDocument doc;
    if (!doc.loadFile(path, ReportDocument::Format::Rtf)) {
        require(!doc.lastError().isEmpty());
        require(doc.text().isEmpty());
        return 0;
    }
    require(doc.pageCount() >= 1);
    (void)doc.pictures();

    require(writeFile(again, doc.toRtf()));
    ReportDocument back;
    require(back.loadFile(again, ReportDocument::Format::Rtf));
    require(summary(back) == summary(doc));
    return 0;
}
