#pragma once
// The parameter file of a caller start ("Frimo <file>"): key=value lines written by the ordering
// system. Reading gives a key table; applying it fills the controller's start criteria, or
// answers the message that ends the program.
//
// The file is read with any line ending (CR, CRLF or LF) and its numbers in one format that
// does not depend on the user's locale: a point or a single comma as decimal separator, no
// thousands separator ("1.5" and "1,5" are one and a half everywhere). Its text is UTF-8, or
// Windows-1252 (the code page of older callers) when the bytes are not UTF-8. A real file is a
// few kilobytes; anything over kMaxFileBytes is refused unread.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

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
    int count() const { return int(m_values.size()); }

private:
    /// Values by case-folded key, so that a look-up does not walk the other keys.
    QHash<QString, QString> m_values;
};

class Cls_StartParameterDatei {
public:
    /// The largest file read: far above any real parameter file, small enough to read at once.
    static constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024;

    enum class ReadStatus {
        Ok,
        /// The path names a folder.
        Directory,
        /// The path names nothing.
        Missing,
        /// The path names something that cannot be read: no permission, a read error, or no
        /// regular file (a device, a pipe).
        CannotRead,
        /// A file of text with key=value lines where a line holds no "=" (an empty line or a
        /// line of spaces too), or a key comes twice.
        Malformed,
        /// The file is empty.
        Empty,
        /// The file holds no parameters at all: text without a single "=", or bytes that are
        /// not text (control characters other than tab and line breaks).
        NoParameters,
        /// The file is larger than kMaxFileBytes.
        TooLarge,
    };
    /// What makes a file of key=value lines Malformed.
    enum class LineFault {
        None,
        /// An empty line, or one of spaces only.
        EmptyLine,
        /// A line with text but no "=".
        NoEquals,
        /// A key that an earlier line gave already (in any letter case).
        KeyTwice,
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        StartParameterKeys keys;
        /// For a Malformed file: the first line at fault (1 for the first line of the file), what
        /// is wrong with it, its text (for a key given twice: the key as that line writes it),
        /// and for a key given twice the line that gave it first.
        LineFault fault = LineFault::None;
        int line = 0;
        int firstLine = 0;
        QString text;
        /// The language a "P_language" line of the file names (languageId), also in a file that
        /// is not read to its end; 0 when none names one the program knows.
        int16_t language = 0;
    };

    static ReadResult readFile(const QString& path);
    /// The key table of a file's bytes (UTF-8, or Windows-1252 when they are not UTF-8).
    static ReadResult parse(const QByteArray& content);
    /// Bytes that are not UTF-8, read as Windows-1252. The five bytes that code page leaves
    /// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control character of the same number,
    /// as Windows itself reads them.
    static QString fromWindows1252(const QByteArray& bytes);
    /// True when `text` stands within one line of such a file as it is: no line break, no other
    /// control character (C0, DEL, C1), no Unicode line or paragraph separator, no half of a
    /// surrogate pair. Text that is not could forge or break lines of a file of key=value lines.
    static bool isLineText(QStringView text);
    /// `text` for a message: every character isLineText refuses shown as U+FFFD.
    static QString shownLineText(const QString& text);
    /// A value or line for a message: as shownLineText, cut to a length a message box shows
    /// (80 characters, then "…").
    static QString shownValue(const QString& text);
    /// `message` followed by the parameter file's name, in `language`.
    static QString withFile(const QString& message, const QString& path, int16_t language);
    /// The message that ends the program for a read status, in `language` (1 to 5; any other
    /// value is German, the program's language until a run's language is known); empty for Ok.
    static QString readMessage(ReadStatus status, int16_t language = 0);
    /// The same for a read result: a Malformed file's message names the line and what is wrong
    /// with it, in the language the file names where it names one, else in `language`.
    static QString readMessage(const ReadResult& result, int16_t language = 0);

    /// What applying the keys leads to. The messages are in the language the file names where
    /// it names one the program knows, else in the controller's language (German before a run's
    /// language is set).
    struct Outcome {
        /// False: show `message` and end the program without writing anything.
        bool goOn = false;
        QString message;
        /// Messages to show while the start goes on (an empty cooler type or language).
        QString warning;
    };
    /// Fills the controller's start criteria from the keys. `commandLine` is the path of the
    /// file that was read: the answer file is always that file, kept exactly (blanks included).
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

    // Messages (text ids) ---------------------------------------------------------------------------
    static constexpr int16_t I_MsgVerzeichnis = 3700;
    static constexpr int16_t I_MsgDateiFehlt = 3701;
    static constexpr int16_t I_MsgDateiNichtLesbar = 3702;
    static constexpr int16_t I_MsgDateiZuGross = 3703;
    static constexpr int16_t I_MsgDateiLeer = 3704;
    static constexpr int16_t I_MsgKuehlertypFehlt = 3705;
    static constexpr int16_t I_MsgSpracheFehlt = 3706;
    static constexpr int16_t I_MsgKuehlertypOderSpracheLeer = 3707;
    static constexpr int16_t I_MsgKuehlertypUnbekannt = 3708;
    static constexpr int16_t I_MsgGeraetetypUnbekannt = 3709;
    /// A key's value (%1 key, %2 value) that is not a number, not a whole number where the key
    /// wants one; two keys of one value that disagree (%1, %2 and %3, %4).
    static constexpr int16_t I_MsgKeineZahl = 3721;
    static constexpr int16_t I_MsgKeineGanzeZahl = 3722;
    static constexpr int16_t I_MsgWerteWidersprechen = 3723;
    /// The caller's values the window did not take (%1: "key=value, ..."); no search starts.
    static constexpr int16_t I_MsgNichtUebernommen = 3724;
    /// A key the start needs that the file does not give (%1 key); one without a value.
    static constexpr int16_t I_MsgSchluesselFehlt = 3726;
    static constexpr int16_t I_MsgSchluesselOhneWert = 3727;
    /// A broken line of the file: empty (%1 line), without "=" (%1 line, %2 its text), a key
    /// given twice (%1 key, %2 the first line, %3 the second).
    static constexpr int16_t I_MsgZeileLeer = 3728;
    static constexpr int16_t I_MsgZeileOhneGleich = 3729;
    static constexpr int16_t I_MsgSchluesselDoppelt = 3730;
    /// A cooler type (%1 key, %2 value) or device type that the program does not know.
    static constexpr int16_t I_MsgKuehlertypWert = 3195;
    static constexpr int16_t I_MsgGeraetetypWert = 3194;
    /// A message (%1) and the parameter file (%2) it is about.
    static constexpr int16_t I_MsgParameterdatei = 3193;
    /// A message of the table in `language` (1 to 5; any other value is German).
    static QString message(int16_t id, int16_t language);
};
