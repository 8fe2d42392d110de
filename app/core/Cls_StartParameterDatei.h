#pragma once
// The parameter file of a caller start ("Frimo <file>"): key=value lines written by the ordering
// system. Reading gives a key table; applying it fills the controller's start criteria, or
// answers the message that ends the program.
//
// The file is read with any line ending (CR, CRLF or LF) and its numbers in one format that
// does not depend on the user's locale: a point or a single comma as decimal separator, no
// thousands separator ("1.5" and "1,5" are one and a half everywhere).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <optional>

class Cls_Controler;

/// The keys and values of a parameter file: keys found without regard to letter case, each at
/// most once.
class StartParameterKeys {
public:
    /// False when the key is there already (in any letter case).
    bool add(const QString& key, const QString& value);
    bool contains(const QString& key) const;
    /// The value of the key; a null string when it is missing.
    QString value(const QString& key) const;
    int count() const { return int(m_entries.size()); }

private:
    QList<QPair<QString, QString>> m_entries;
};

class Cls_StartParameterDatei {
public:
    enum class ReadStatus {
        Ok,
        /// The path names a folder.
        Directory,
        /// The path names nothing, the file cannot be read, a line holds no "=" (an empty line
        /// too), or a key comes twice.
        Unreadable,
        /// The file is empty.
        Empty,
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Unreadable;
        StartParameterKeys keys;
    };

    static ReadResult readFile(const QString& path);
    /// The key table of a file's bytes (UTF-8, or Latin-1 when they are not UTF-8).
    static ReadResult parse(const QByteArray& content);
    /// The message that ends the program for a read status; empty for Ok.
    static QString readMessage(ReadStatus status);

    /// What applying the keys leads to.
    struct Outcome {
        /// False: show `message` and end the program without writing anything.
        bool goOn = false;
        QString message;
        /// Messages to show while the start goes on (an empty cooler type or language).
        QString warning;
    };
    /// Fills the controller's start criteria from the keys. `commandLine` is the path the
    /// program was started with: the answer file is always that file.
    static Outcome apply(const StartParameterKeys& keys, const QString& commandLine,
                         Cls_Controler& controller);

    // Conversions of the values -------------------------------------------------------------------
    /// A number in the locale-independent format; nothing when the text is not one.
    static std::optional<double> toNumber(const QString& text);
    /// A number rounded to a whole one (halves to the even neighbour) within -32768..32767.
    static std::optional<int16_t> toInt16(const QString& text);
    /// "On", "on", "Ein" or "ein" exactly.
    static bool toFlag(const QString& text);
    /// Language id of a language code ("DE" 1, "EN" 2, "FR" 3, letter case ignored); 0 otherwise.
    static int16_t languageId(const QString& code);

    // Messages ----------------------------------------------------------------------------------
    static const QString S_MsgVerzeichnis;
    static const QString S_MsgDateiFehlt;
    static const QString S_MsgDateiLeer;
    static const QString S_MsgKuehlertypFehlt;
    static const QString S_MsgSpracheFehlt;
    static const QString S_MsgKuehlertypOderSpracheLeer;
    static const QString S_MsgKuehlertypUnbekannt;
    static const QString S_MsgGeraetetypUnbekannt;
};
