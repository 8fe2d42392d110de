#pragma once
// The program's string table: texts by table number (German id + 4000 x (language - 1)).

#include <QHash>
#include <QString>

#include <optional>

class StringTable {
public:
    static constexpr int kLanguages = 5;
    static constexpr int kLanguageDistance = 4000;

    /// The table compiled into the program.
    static const StringTable& instance();

    /// Reads the table text: comment lines start with '#'; rows are id and five texts,
    /// tab-separated. Rows that cannot be read are reported in `errors`.
    static StringTable parse(const QString& text, QStringList* errors = nullptr);

    /// The text under a table number; none when the table does not hold it. A text written
    /// "\e" in the table is empty on purpose and comes back as an empty string.
    std::optional<QString> text(int tableNumber) const;
    /// The text of a German id in a language (1 to 5).
    std::optional<QString> text(int germanId, int language) const;
    /// Every German id of the table, ascending.
    QList<int> germanIds() const;

private:
    QHash<int, QString> m_texts;
};
