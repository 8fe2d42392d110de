#include "StringTable.h"

#include <QFile>

#include <algorithm>

namespace {

QString unescape(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const QChar next = field[i + 1];
            if (next == 'n') {
                out += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (next == 't') {
                out += '\t';
                ++i;
                continue;
            }
            if (next == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

const StringTable& StringTable::instance() {
    static const StringTable table = [] {
        QFile file(QStringLiteral(":/strings/strings.tsv"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("the string table is missing from the program");
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

StringTable StringTable::parse(const QString& text, QStringList* errors) {
    StringTable table;
    const QStringList lines = text.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('\t');
        bool ok = false;
        const int id = fields.value(0).toInt(&ok);
        if (!ok || fields.size() != 1 + kLanguages) {
            if (errors != nullptr) errors->append(QStringLiteral("line %1: expected an id and five texts").arg(n + 1));
            continue;
        }
        for (int language = 1; language <= kLanguages; ++language) {
            // An empty cell is a missing text; "\e" alone is a text that is empty on purpose
            // (a word the German sentence needs and another language does not).
            const QString& field = fields[language];
            if (field.isEmpty()) continue;
            table.m_texts.insert(id + kLanguageDistance * (language - 1),
                                 field == QLatin1String("\\e") ? QString() : unescape(field));
        }
    }
    return table;
}

std::optional<QString> StringTable::text(int tableNumber) const {
    const auto it = m_texts.constFind(tableNumber);
    if (it == m_texts.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QString> StringTable::text(int germanId, int language) const {
    return text(germanId + kLanguageDistance * (language - 1));
}

QList<int> StringTable::germanIds() const {
    QList<int> ids;
    for (auto it = m_texts.constBegin(); it != m_texts.constEnd(); ++it)
        if (it.key() >= 1000 && it.key() < kLanguageDistance) ids.append(it.key());
    std::sort(ids.begin(), ids.end());
    return ids;
}
