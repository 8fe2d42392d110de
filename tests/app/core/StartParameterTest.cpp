// The caller's parameter file: its grammar (line endings, "=", spaces, repeated keys), the
// conversions of its values in one format under every locale, and what each key fills for each
// device type, with the messages that end the start.

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"
#include "core/model/Cls_Definitions.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <random>

namespace {

using Status = Cls_StartParameterDatei::ReadStatus;

// A row's count is compared only when it expects Ok, so the 0 in the failing rows is a filler and
// says nothing about the keys such a result holds. The content is a QByteArray because one row
// carries a NUL byte and needs an explicit length; a plain literal would stop at that byte.
struct ParseCase {
    const char* name;
    QByteArray content;
    Status status;
    int count;
};

// A single break at the end closes the last line and adds none: "a=1\r\nb=2\r\n" has two lines.
// One more break closes an empty third line, and the file is Malformed. A broken file counts as
// Malformed only if it has some "=" and no control byte; otherwise it is taken for something that
// is no parameter file and gives NoParameters. The same control byte does no harm where every line
// is valid.
TEST(StartParameterFile, LinesEndAtAnyLineBreakAndEveryLineNeedsAnEqualsSign) {
    // In the row of three keys it is "mass" that fails, because it equals "MASS" without regard to
    // case; "Maß" equals neither. The row after it drops "mass" and passes with two keys.
    const ParseCase cases[] = {
        {"two entries, CRLF", "P_coolertype=aircooler\r\nP_language=en\r\n", Status::Ok, 2},
        {"no break after the last line", "P_coolertype=aircooler\r\nP_language=en", Status::Ok, 2},
        {"LF alone ends a line", "a=1\nb=2\nc=3\n", Status::Ok, 3},
        {"CR alone ends a line", "a=1\rb=2\r", Status::Ok, 2},
        {"mixed endings", "a=1\r\nb=2\nc=3\rd=4", Status::Ok, 4},
        {"an empty line inside", "a=1\r\n\r\nb=2\r\n", Status::Malformed, 0},
        {"a second break at the end is an empty line", "a=1\r\nb=2\r\n\r\n", Status::Malformed, 0},
        {"a line of spaces", "a=1\r\n   \r\nb=2", Status::Malformed, 0},
        {"a line without =", "a=1\r\nP_QX\r\n", Status::Malformed, 0},
        {"a key twice in another case", "P_QX=QX\r\np_qx=QX\r\n", Status::Malformed, 0},
        {"only a line break", "\r\n", Status::Malformed, 0},
        {"nothing at all", "", Status::Empty, 0},
        {"text without a single =", "Sehr geehrte Damen und Herren,\r\nbitte ein Angebot.\r\n",
         Status::NoParameters, 0},
        {"one word", "aircooler", Status::NoParameters, 0},
        {"a NUL byte in a broken file", QByteArray("a=1\r\nb\0=2\r\nc\r\n", 14), Status::NoParameters, 0},
        {"a control byte in a broken file", "P_coolertype=aircooler\r\n\x1b[0m\r\n", Status::NoParameters, 0},
        {"a control byte in a valid file stays a value", "a=1\x01\r\nb=2", Status::Ok, 2},
        // The byte-order mark that Windows editors put before UTF-8 text is not part of the key.
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFP_coolertype=aircooler\r\nP_language=en", Status::Ok, 2},
        // Keys are equal as a case-insensitive compare sees them: "ß" is not "SS".
        {"sharp s and SS are two keys", "Ma\xC3\x9F=1\r\nMASS=2\r\nmass=3", Status::Malformed, 0},
        {"sharp s and SS alone", "Ma\xC3\x9F=1\r\nMASS=2", Status::Ok, 2},
    };
    for (const ParseCase& c : cases) {
        // The bytes go straight to parse, so this table needs no file on disk; readFile, with its
        // checks of path and size, has a test of its own further down.
        const auto result = Cls_StartParameterDatei::parse(c.content);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == Status::Ok) {
            EXPECT_EQ(result.keys.count(), c.count) << c.name;
        }
    }
}

TEST(StartParameterFile, ABrokenLineIsNamedWithWhatIsWrongWithIt) {
    // These files exist; they used to be reported as "Die Datei existiert nicht.".
    const QString longValue(200, QLatin1Char('x'));
    const struct {
        const char* name;
        QByteArray content;
        int16_t programLanguage;
        Cls_StartParameterDatei::LineFault fault;
        int line;
        std::string message;
    } cases[] = {
        {"an empty line, the file's language", "P_coolertype=aircooler\r\n\r\nP_language=en\r\n", 0,
         Cls_StartParameterDatei::LineFault::EmptyLine, 2,
         "Line 2 of the file is empty; every line must hold key=value."},
        {"a line of spaces at the end, LF only", "P_language=fr\nP_coolertype=aircooler\n   \n", 0,
         Cls_StartParameterDatei::LineFault::EmptyLine, 3,
         "La ligne 3 du fichier est vide\u00A0; chaque ligne doit contenir clé=valeur."},
        {"only a line break, the program's language", "\r\n", Cls_Definitions::I_Sp_S,
         Cls_StartParameterDatei::LineFault::EmptyLine, 1,
         "La línea 1 del archivo está vacía; cada línea debe contener clave=valor."},
        {"a line without =", "P_coolertype=aircooler\r\nP_language=de\r\nP_QX\r\n", 0,
         Cls_StartParameterDatei::LineFault::NoEquals, 3, "Zeile 3 der Datei enthält kein „=“: „P_QX“."},
        {"a long line is cut", "a=1\n" + longValue.toUtf8() + "\n", Cls_Definitions::I_Sp_E,
         Cls_StartParameterDatei::LineFault::NoEquals, 2,
         ("Line 2 of the file holds no \"=\": \"" + longValue.left(80) + QChar(0x2026) + "\".")
             .toStdString()},
        {"a key twice in another case", "P_QX=QX\r\nP_language=en\r\n p_qx =JQ\r\n", 0,
         Cls_StartParameterDatei::LineFault::KeyTwice, 3,
         "p_qx is given twice in the file: in line 1 and in line 3."},
        {"the language key twice: its first value speaks", "P_language=de\r\nP_language=en\r\n", 0,
         Cls_StartParameterDatei::LineFault::KeyTwice, 2,
         "P_language steht zweimal in der Datei: in Zeile 1 und in Zeile 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Cls_StartParameterDatei::parse(c.content);
        EXPECT_EQ(result.status, Status::Malformed);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_EQ(result.line, c.line);
        // The second argument is passed in every row, also where the file names a language, so the
        // rows with 0 show that the file's language is found without help from the program's.
        EXPECT_EQ(Cls_StartParameterDatei::readMessage(result, c.programLanguage).toStdString(), c.message);
    }
    // A file without key=value lines, or not text, keeps its message: it holds no parameters.
    for (const QByteArray& content :
         {QByteArray("Hallo,\r\nkein Parameter.\r\n"), QByteArray("a=1\r\n\x1b[0m\r\n")}) {
        // The first text has no "=" at all; the second has a valid first line but an escape byte
        // in its broken second one. Both must leave the fault at None, since a line number would
        // suggest that repairing one line makes the file usable.
        const auto result = Cls_StartParameterDatei::parse(content);
        EXPECT_EQ(result.status, Status::NoParameters);
        EXPECT_EQ(result.fault, Cls_StartParameterDatei::LineFault::None);
        EXPECT_EQ(Cls_StartParameterDatei::readMessage(result).toStdString(),
                  "Die eingegebene Datei enthält keine Parameter, um die Anwendung Frimo zu starten.");
    }
}

// A value ends at the second "=": " out=put=x" gives " out", and removing the blank leaves "out".
// Blanks inside a value stay, as "Lüfter ÄC" shows. Lookups ignore the case of the key.
TEST(StartParameterFile, KeysAndValuesLoseOnlyBlanksAndTabsAndTextAfterASecondEquals) {
    const auto result = Cls_StartParameterDatei::parse(
        "  P_coolertype  =  aircooler \r\nsAusgabeDateiName= out=put=x\r\nP_language\t= en\r\nP_QX=\r\n"
        "P_CboxFan=Lüfter ÄC\r\n");
    // ASSERT rather than EXPECT: the lookups below mean something only when the text was read as
    // valid.
    ASSERT_EQ(result.status, Status::Ok);
    const StartParameterKeys& keys = result.keys;
    EXPECT_EQ(keys.value("P_COOLERTYPE"), "aircooler");
    EXPECT_EQ(keys.value("sausgabedateiname"), "out");
    // A tab goes like a blank: around keys and values alike.
    EXPECT_EQ(keys.value("P_language"), "en");
    // A key with nothing behind its "=" is present and empty, which differs from a key that is
    // absent. Applying the keys relies on this: an empty P_language only warns, while a missing
    // one ends the start.
    EXPECT_TRUE(keys.contains("P_QX"));
    EXPECT_TRUE(keys.value("P_QX").isEmpty());
    EXPECT_EQ(keys.value("P_CboxFan"), QString::fromUtf8("Lüfter ÄC"));
}

// Bytes that do not form valid UTF-8 make the text be read one byte per character instead: 0xFC
// alone is no UTF-8 sequence and becomes "ü", 0x80 becomes "€".
TEST(StartParameterFile, BytesThatAreNotUtf8ReadAsTheWindowsCodePage) {
    // Some literals are split in two because a hex escape takes in every hex digit that follows
    // it: written in one piece, the "f" of "fter" would become part of the escape before it. Keep
    // the split when adding rows whose next letter is a to f or a digit.
    const struct {
        QByteArray value;
        QString text;
    } cases[] = {
        {"EC \x80", QString::fromUtf8("EC €")},
        {"L\xfc"
         "fter",
         QString::fromUtf8("Lüfter")},
        {"\x84Gr\xf6\xdf"
         "e\x93 \x96 \x99",
         QString::fromUtf8("„Größe“ – ™")},
        {"\x8a\x9a\x8e\x9e\x9f", QString::fromUtf8("ŠšŽžŸ")},
        // Undefined in the code page: the control character of the same number.
        {"x\x81\x8d\x8f\x90\x9d", QStringLiteral("x\u0081\u008d\u008f\u0090\u009d")},
    };
    for (const auto& c : cases) {
        // The undefined bytes turn into control characters, yet the status stays Ok because both
        // lines are valid; a control byte matters only in a file that has a broken line.
        const auto result = Cls_StartParameterDatei::parse("P_CboxFan=" + c.value + "\r\nP_X=1");
        ASSERT_EQ(result.status, Status::Ok) << c.value.toStdString();
        EXPECT_EQ(result.keys.value("P_CboxFan").toStdU16String(), c.text.toStdU16String())
            << c.value.toStdString();
    }
    // Every byte against Qt's own converter where Qt has one for the code page.
    QStringDecoder reference("windows-1252");
    // GTEST_SKIP leaves the function here. The table above has already run by then, and a failure
    // in it still fails the test.
    if (!reference.isValid()) GTEST_SKIP() << "Qt without windows-1252";
    // The counter is an int because a one-byte type could not reach 256 and the loop would never
    // end. One decoder serves all the passes, since a code page of one byte per character leaves
    // nothing pending between calls.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        EXPECT_EQ(Cls_StartParameterDatei::fromWindows1252(one), reference(one)) << byte;
    }
}

/// Lines "K<n>=<n>" with CRLF, n from 0, until `bytes` are reached.
QByteArray keyLines(qsizetype bytes) {
    // The spare 32 bytes cover the overshoot of the last line: "K", "=", the break and twice at
    // most ten digits make 24 bytes.
    QByteArray out;
    out.reserve(bytes + 32);
    // The size is tested before a line is added, so the result always ends with a whole line and
    // may be longer than asked: keyLines(10) holds 6 bytes after "K0=0" and returns 12 after
    // "K1=1". A caller that needs an exact size cuts it with left(). The running number keeps the
    // keys distinct, so no file built here fails for a repeated key.
    for (int n = 0; out.size() < bytes; ++n)
        out += "K" + QByteArray::number(n) + "=" + QByteArray::number(n) + "\r\n";
    return out;
}

// These cases go through readFile with real paths. The files are written while the table is being
// initialised, by the calls to `write` inside the rows, so all of them exist before the loop
// starts. The folder and its files go when `dir` is destroyed at the end of the test.
TEST(StartParameterFile, EveryKindOfBadFileHasAMessageThatFitsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path of the file it has written. The file is closed when `f` is destroyed
    // on return, which flushes the content before readFile opens it. The checks are EXPECT because
    // an ASSERT returns without a value, which a lambda returning a string does not allow.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(content), content.size());
        return f.fileName();
    };
    const QByteArray good = "P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=2\r\nP_QX=QX\r\n";
    QByteArray random(4096, 0);
    // The seed is fixed and the sequence of std::mt19937 is laid down by the standard, so the file
    // has the same bytes in every run and the row cannot change its result by chance.
    std::mt19937 bytes(20240501);
    for (char& b : random)
        b = char(bytes() & 0xFF);
    // The limit itself is still allowed: a file of exactly `cap` bytes is read, one of cap + 1
    // bytes is TooLarge.
    const qsizetype cap = Cls_StartParameterDatei::kMaxFileBytes;
    // Exactly at the limit: valid lines and a last value of spaces, which are removed.
    QByteArray atCap = good;
    // The key has to be appended before the padding is measured. The next line fills up from the
    // size reached so far; measured without these seven bytes, the file would end seven bytes over
    // the limit and be refused.
    atCap += "P_Rest=";
    atCap += QByteArray(cap - atCap.size(), ' ');
    // Shared by the statuses Empty and NoParameters, which stay distinct in the result but read
    // the same to the user.
    const char* noParameters =
        "Die eingegebene Datei enthält keine Parameter, um die Anwendung Frimo zu starten.";
    const char* tooLarge = "Die Datei ist zu groß (mehr als 4 MB) und wird nicht gelesen.";
    // The size is judged before the content: the 10 MB file ends in a line without "=", which
    // would be Malformed if it were parsed, yet TooLarge is expected. The file one byte over the
    // limit is built from valid lines cut to cap + 1 bytes. An empty path counts as Missing, not
    // as a folder. The row with /dev/null ties the table to a system that has that device: the
    // path exists but is not a regular file.
    const struct {
        const char* name;
        QString path;
        Status status;
        const char* message;
    } cases[] = {
        {"folder", dir.path(), Status::Directory, "Der eingegebene Pfad ist ein Verzeichnis."},
        {"missing", dir.filePath("missing.txt"), Status::Missing, "Die Datei existiert nicht."},
        {"no path", QString(), Status::Missing, "Die Datei existiert nicht."},
        {"empty", write("empty.txt", {}), Status::Empty, noParameters},
        {"random bytes", write("random.bin", random), Status::NoParameters, noParameters},
        {"text without key=value lines", write("letter.txt", "Hallo,\r\nhier ist kein Parameter.\r\n"),
         Status::NoParameters, noParameters},
        {"10 MB with valid keys on top", write("huge.txt", good + QByteArray(10'000'000, 'x')),
         Status::TooLarge, tooLarge},
        {"one byte over the limit", write("over.txt", keyLines(cap + 1).left(cap + 1)), Status::TooLarge,
         tooLarge},
        {"exactly at the limit", write("atcap.txt", atCap), Status::Ok, ""},
        {"a device, not a file", "/dev/null", Status::CannotRead, "Die Datei kann nicht gelesen werden."},
        // A file that is there but broken names its line, in the language the file names.
        {"an empty line stays malformed", write("blank.txt", good + "\r\nP_lamB=B"), Status::Malformed,
         "Line 5 of the file is empty; every line must hold key=value."},
        {"a key twice stays malformed", write("twice.txt", good + "p_qx=QX"), Status::Malformed,
         "p_qx is given twice in the file: in line 4 and in line 5."},
    };
    for (const auto& c : cases) {
        const auto result = Cls_StartParameterDatei::readFile(c.path);
        EXPECT_EQ(result.status, c.status) << c.name;
        // No program language is passed here, so the messages come in German, except for the two
        // Malformed files: their first lines name "en", and the message follows them. Ok gives an
        // empty text.
        EXPECT_EQ(Cls_StartParameterDatei::readMessage(result).toStdString(), c.message) << c.name;
    }
    // The padding up to the limit consists of blanks behind the "=", so the value shrinks to
    // nothing.
    EXPECT_EQ(Cls_StartParameterDatei::readFile(dir.filePath("atcap.txt")).keys.value("P_Rest"), "");
}

// Guards the cost of finding repeated keys. Each new key has to be checked against those before
// it, and 100,000 distinct keys make the difference between a hashed or sorted lookup and a plain
// search plain to see.
TEST(StartParameterFile, AHundredThousandLinesReadInLinearTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("long.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray content;
    for (int n = 0; n < 100'000; ++n)
        content += "P_Key" + QByteArray::number(n) + " = Wert " + QByteArray::number(n) + "\r\n";
    // A line takes at most 25 bytes, so the content stays below 2.5 million. The check is there
    // for anyone who raises the number of lines: above the limit readFile would stop at TooLarge
    // and the time measured would mean nothing.
    ASSERT_LE(content.size(), Cls_StartParameterDatei::kMaxFileBytes);
    f.write(content);
    // Must come before the read: the same file is opened again by its name, and bytes still in the
    // buffer of `f` would be missing from it.
    f.close();
    // Processor time, not wall time: other builds on the machine must not decide the result.
    const std::clock_t start = std::clock();
    const auto result = Cls_StartParameterDatei::readFile(f.fileName());
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    ASSERT_EQ(result.status, Status::Ok);
    EXPECT_EQ(result.keys.count(), 100'000);
    // Asks for the last key in lower case, which shows that the end of the file was reached and
    // that the fast lookup still ignores case. The blank inside "Wert 99999" stays.
    EXPECT_EQ(result.keys.value("p_key99999"), "Wert 99999");
    // About 0.3 s; a table that compares each key with every earlier one takes minutes.
    EXPECT_LT(seconds, 3.0);
}

// Halves go to the even neighbour: 1.5 gives 2, 2.5 gives 2 as well, 3.5 gives 4 and -2.5 gives
// -2. The range is checked after rounding, so 32767.4 becomes 32767 and fits, while 32768 has no
// 16-bit form and gives nothing. One comma or one point is the decimal sign; a text with more than
// one separator is refused instead of being read as grouped thousands.
TEST(StartParameterFile, NumbersReadTheSameUnderEveryLocale) {
    // An empty optional means "no number" and keeps that apart from a value of 0. A row can have a
    // number and no whole one, as 32768 does.
    const struct {
        const char* text;
        std::optional<double> number;
        std::optional<int16_t> whole;
    } cases[] = {
        {"1.5", 1.5, 2},
        {"1,5", 1.5, 2},
        {"2.5", 2.5, 2},
        {"-2.5", -2.5, -2},
        {"3.5", 3.5, 4},
        {"-7", -7.0, -7},
        {"1e3", 1000.0, 1000},
        {"32767.4", 32767.4, 32767},
        {"32768", 32768.0, std::nullopt},
        {"-32768", -32768.0, -32768},
        {"1.234,5", std::nullopt, std::nullopt},
        {"1,234,5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"12 kW", std::nullopt, std::nullopt},
    };
    // A QLocale built without arguments copies the current default, so this must stand before the
    // first setDefault.
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English),
                                  QLocale(QLocale::Russian, QLocale::Russia)}) {
        // German and Russian write a decimal comma, English a point, so a conversion that asked
        // the default locale would give different results in the three passes.
        QLocale::setDefault(locale);
        for (const auto& c : cases) {
            EXPECT_EQ(Cls_StartParameterDatei::toNumber(c.text), c.number) << c.text;
            EXPECT_EQ(Cls_StartParameterDatei::toInt16(c.text), c.whole) << c.text;
        }
    }
    // The default locale belongs to the whole process and would otherwise leak into the tests that
    // run later. The loop uses EXPECT only, because an ASSERT would return before this line.
    QLocale::setDefault(previous);
}

// The flag knows exactly four spellings, and everything else is off, even "ON", "EIN" and "1". The
// trailing blank in "on " is not forgiven here either: removing blanks is the work of parse, which
// has already done it when a value from a file gets this far.
TEST(StartParameterFile, FlagAndLanguageCodes) {
    for (const char* on : {"On", "on", "Ein", "ein"})
        EXPECT_TRUE(Cls_StartParameterDatei::toFlag(on)) << on;
    for (const char* off : {"ON", "EIN", "Off", "1", "", "on "})
        EXPECT_FALSE(Cls_StartParameterDatei::toFlag(off)) << off;
    // The case of a language code does not matter, but the whole code must match: "deu" is not
    // taken for "de". The result 0 means that the file names no language it can choose; that holds
    // for "ru" and "es" too, although messages exist in Russian and Spanish.
    const struct {
        const char* code;
        int16_t id;
    } languages[] = {{"DE", 1}, {"de", 1}, {"en", 2}, {"EN", 2}, {"Fr", 3},
                     {"fr", 3}, {"ru", 0}, {"es", 0}, {"", 0},   {"deu", 0}};
    for (const auto& l : languages)
        EXPECT_EQ(Cls_StartParameterDatei::languageId(l.code), l.id) << l.code;
}

// Applying the keys --------------------------------------------------------------------------

/// Every key of the file format with a value of its own.
const char* kAllKeys = "P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=%1\r\n"
                       "sStartParameterDateiName=/tmp/elsewhere.txt\r\nsAusgabeDateiName=answer.txt\r\n"
                       "P_CboxDefrost=elektrisch\r\nP_CboxFan=EC\r\nP_CboxCorrosion=lackiert\r\n"
                       "P_combo_refrigerant=R404A\r\nP_refrigerant=R134a\r\nP_combo_brine=Glykol\r\n"
                       "P_conc=34.5\r\nP_airinlet=-18,5\r\nP_humidity=85\r\nP_TDiff=7\r\nP_evapor=-25\r\n"
                       "P_pumprate=3\r\nP_brineinlet=-8\r\nP_brineoutlet=-4\r\nP_qcapacity=12.75\r\n"
                       "P_condtemp=45\r\nP_hotgas=80\r\nP_condcapacity=60\r\nP_anzKreislauf=2\r\n"
                       "P_modLpaLwa=1\r\nP_lwa=70\r\nP_lpa=46\r\nP_modLpa=46\r\nP_modLwa=70\r\n"
                       "P_sounddist=10\r\nP_AutoSuchen=ein\r\n"
                       "P_GQV=GQV\r\nP_QX=QX\r\nP_WJ=WJ\r\nP_VQ=VQ\r\nP_QZ=QZ\r\nP_lamK=K\r\nP_lamA=A\r\n"
                       "P_CQH=CQH\r\nP_CQV=CQV\r\nP_JZ=\r\n"
                       // The last key of each button list.
                       "P_CGQV=CGQV\r\nP_lamL=L\r\nP_CCQV=CCQV\r\n";

/// The members of a line record that differ from a new record, as "name=value".
QStringList filled(const Cls_LineAuswahlkrit& l) {
    // The entries come out in the order of the calls below, and the test compares them joined to
    // one string. The expected lists must keep this order, and moving a call here means moving its
    // entry there.
    QStringList out;
    // Comparing with a new record saves listing the defaults, but a member that was set to exactly
    // its default does not show: a concentration of 0 looks the same as none.
    const Cls_LineAuswahlkrit fresh;
    const auto text = [&](const char* name, const QString& v, const QString& f) {
        if (v != f) out << QString("%1=%2").arg(name, v);
    };
    // Takes every numeric member as a double, the 16-bit ones included. The exact comparison is
    // sound because both sides are stored values and not results of a calculation. QString::arg
    // writes the point as decimal sign whatever the locale, so -18,5 in the file appears as -18.5.
    const auto number = [&](const char* name, double v, double f) {
        if (v != f) out << QString("%1=%2").arg(name).arg(v);
    };
    // Needs no value of the new record to compare with: an empty list is the untouched state.
    const auto list = [&](const char* name, const QStringList& v) {
        if (!v.isEmpty()) out << QString("%1=%2").arg(name, v.join(','));
    };
    // A member without a call below goes unnoticed, so a new member of the record needs its line
    // here. GegebeneSchluessel and ButtonKeys are not covered; other tests look at them directly.
    text("KuehlerTyp", l.KuehlerTyp, fresh.KuehlerTyp);
    text("sprache", l.sprache, fresh.sprache);
    // Compared with -1 and not with the new record, so the entry appears for an untouched record
    // as well. That is why the records of the other device types are expected to read
    // "GeraeteTyp=0" and not to be empty.
    number("GeraeteTyp", l.GeraeteTyp, -1); // 0 is a device type too
    text("Kaeltemittel", l.Kaeltemittel, fresh.Kaeltemittel);
    text("sole", l.sole, fresh.sole);
    number("Konz", l.Konz, fresh.Konz);
    number("Lufteintritt", l.Lufteintritt, fresh.Lufteintritt);
    text("LufteintrittText", l.LufteintrittText, fresh.LufteintrittText);
    number("RelFeuchte", l.RelFeuchte, fresh.RelFeuchte);
    number("RelLuftFeuchtigkeit", l.RelLuftFeuchtigkeit, fresh.RelLuftFeuchtigkeit);
    number("Traum", l.Traum, fresh.Traum);
    number("Verdampf", l.Verdampf, fresh.Verdampf);
    number("Umwaelzfaktor", l.Umwaelzfaktor, fresh.Umwaelzfaktor);
    number("SoleEintritt", l.SoleEintritt, fresh.SoleEintritt);
    number("SoleAustritt", l.SoleAustritt, fresh.SoleAustritt);
    number("QoKaelteleistung", l.QoKaelteleistung, fresh.QoKaelteleistung);
    number("Verfltemp", l.Verfltemp, fresh.Verfltemp);
    number("Heissgas", l.Heissgas, fresh.Heissgas);
    number("Verflleistung", l.Verflleistung, fresh.Verflleistung);
    text("AnzKreislauf", l.AnzKreislauf, fresh.AnzKreislauf);
    number("ModLpaLwa", l.ModLpaLwa, fresh.ModLpaLwa);
    number("LWA", l.LWA, fresh.LWA);
    number("LPA", l.LPA, fresh.LPA);
    number("ModLpa", l.ModLpa, fresh.ModLpa);
    number("ModLwa", l.ModLwa, fresh.ModLwa);
    number("Schallentf", l.Schallentf, fresh.Schallentf);
    list("PerlaneActivBtns", l.PerlaneActivBtns);
    list("ZyrActivBtns", l.ZyrActivBtns);
    list("LamellenActivBtns", l.LamellenActivBtns);
    list("ActivBtns", l.ActivBtns);
    if (l.AutoSuchen) out << "AutoSuchen";
    return out;
}

// Parses the text and applies its keys in one step. What the keys fill is left in the caller's
// controller; the outcome tells whether the start goes on and holds the message and the warning.
// The default path has a blank at each end so that a path trimmed on its way would be noticed. The
// status is checked with EXPECT because the function returns a value.
Cls_StartParameterDatei::Outcome applyText(Cls_Controler& controller, const QByteArray& content,
                                           const QString& commandLine = " /work/caller/param.txt ") {
    const auto read = Cls_StartParameterDatei::parse(content);
    EXPECT_EQ(read.status, Status::Ok);
    return Cls_StartParameterDatei::apply(read.keys, commandLine, controller);
}

// One file with every key is applied five times with only the device type changed, so the
// differences between the rows show which keys a type reads. Types 1 and 2 take the refrigerant
// from P_combo_refrigerant, type 4 from P_refrigerant. The humidity goes to RelFeuchte for type 0
// and to RelLuftFeuchtigkeit for type 1. The file gives P_lwa and P_modLwa the same level, and
// P_lpa and P_modLpa too, because type 4 refuses a pair that disagrees.
TEST(StartParameterApply, EveryKeyFillsItsMemberOfEachDeviceType) {
    const QStringList common{"KuehlerTyp=aircooler", "sprache=en"};
    // The buttons follow the fixed order in which the keys are read, not the order of the file:
    // there GQV stands before QX, and VQ before QZ. P_JZ has no value and therefore adds no
    // button.
    const QStringList perlane{"PerlaneActivBtns=QX,WJ,GQV,CGQV", "ZyrActivBtns=QZ,VQ"};
    // Each list must be in the order in which `filled` writes its entries. Type 3 gets no
    // LamellenActivBtns although the file has those keys, and type 4 puts its buttons into
    // ActivBtns and leaves the flag AutoSuchen of its record unset.
    const struct {
        int16_t device;
        QStringList members;
    } cases[] = {
        {0, common +
                QStringList{"GeraeteTyp=0", "sole=Glykol", "Konz=34.5", "Lufteintritt=-18.5", "RelFeuchte=85",
                            "SoleEintritt=-8", "SoleAustritt=-4", "QoKaelteleistung=12.75"} +
                perlane + QStringList{"LamellenActivBtns=A,K,L", "AutoSuchen"}},
        {1,
         common +
             QStringList{"GeraeteTyp=1", "Kaeltemittel=R404A", "Lufteintritt=-18.5", "RelLuftFeuchtigkeit=85",
                         "Verdampf=-25", "Umwaelzfaktor=3", "QoKaelteleistung=12.75"} +
             perlane + QStringList{"LamellenActivBtns=A,K,L", "AutoSuchen"}},
        // The DX line keeps the air inlet as the caller wrote it too.
        {2, common +
                QStringList{"GeraeteTyp=2", "Kaeltemittel=R404A", "Lufteintritt=-18.5",
                            "LufteintrittText=-18,5", "Traum=7", "Verdampf=-25", "QoKaelteleistung=12.75"} +
                perlane + QStringList{"LamellenActivBtns=A,K,L", "AutoSuchen"}},
        {3, common +
                QStringList{"GeraeteTyp=3", "sole=Glykol", "Konz=34.5", "Lufteintritt=-18.5",
                            "SoleEintritt=-8", "SoleAustritt=-4", "QoKaelteleistung=12.75", "ModLpaLwa=1",
                            "LWA=70", "LPA=46", "Schallentf=10"} +
                perlane + QStringList{"AutoSuchen"}},
        {4, common + QStringList{"GeraeteTyp=4", "Kaeltemittel=R134a", "Lufteintritt=-18.5", "Verfltemp=45",
                                 "Heissgas=80", "Verflleistung=60", "AnzKreislauf=2", "ModLpaLwa=1",
                                 "ModLpa=46", "ModLwa=70", "Schallentf=10", "ActivBtns=CQV,CQH,CCQV"}},
    };
    for (const auto& c : cases) {
        // A new controller for each device type; with a shared one, the records filled by earlier
        // rows would fail the check on the other types below.
        Cls_Controler controller;
        const auto outcome = applyText(controller, QString(kAllKeys).arg(c.device).toUtf8());
        ASSERT_TRUE(outcome.goOn) << c.device << outcome.message.toStdString();
        EXPECT_EQ(filled(controller.LineAuswahlkriterien(c.device)).join("; ").toStdString(),
                  c.members.join("; ").toStdString())
            << "device type " << c.device;
        // Applying the keys may touch the record of the chosen type and no other. An untouched
        // record shows just its device type, 0.
        for (int16_t other = 0; other < 5; ++other) {
            if (other == c.device) continue;
            EXPECT_EQ(filled(controller.LineAuswahlkriterien(other)), QStringList{"GeraeteTyp=0"}) << other;
        }
        EXPECT_FALSE(controller.LineAuswahlkriterien(c.device).IsErsterAuftruf);

        const Cls_Auswahlkrit& k = controller.Auswahlkriterien;
        EXPECT_EQ(k.GeraeteTyp(), c.device);
        // A file that names a device type goes past the start menu; the file of two entries in the
        // next test gives true here.
        EXPECT_FALSE(k.IsErsterAuftruf());
        EXPECT_TRUE(k.AutoSuchen());
        EXPECT_EQ(k.KuehlerTyp(), "aircooler");
        EXPECT_EQ(k.sprache(), "en");
        EXPECT_EQ(k.AusgabeDateiName(), "answer.txt");
        EXPECT_EQ(k.CboxAbtauung(), "elektrisch");
        EXPECT_EQ(k.CboxVentilator(), "EC");
        EXPECT_EQ(k.CboxKorrosion(), "lackiert");
        // The answer goes only into the file of the command line, never where the file says,
        // and exactly that file: "/work/caller/param.txt" without the blanks is another one.
        EXPECT_EQ(k.StartParameterDateiName(), " /work/caller/param.txt ");
        // The number is the one languageId gives for "en".
        EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 2);
    }
}

// With just the cooler type and the language there is no search to fill in, so the start menu is
// asked for and a missing P_devicetype is no error. A third entry changes that: the next test
// expects the same two keys plus P_QX to end the start for want of P_devicetype.
TEST(StartParameterApply, ExactlyTwoEntriesAskForTheStartMenu) {
    Cls_Controler controller;
    const auto outcome = applyText(controller, "P_coolertype=Liquefier\nP_language=Fr\n", "/tmp/a b.txt ");
    ASSERT_TRUE(outcome.goOn);
    EXPECT_TRUE(outcome.warning.isEmpty());
    const Cls_Auswahlkrit& k = controller.Auswahlkriterien;
    EXPECT_TRUE(k.IsErsterAuftruf());
    // -1 stands for "no device type", since 0 is a valid one.
    EXPECT_EQ(k.GeraeteTyp(), -1);
    // The value is kept as the caller wrote it, capital included; case is ignored only when it is
    // compared with the known types.
    EXPECT_EQ(k.KuehlerTyp(), "Liquefier");
    EXPECT_EQ(k.sprache(), "Fr");
    EXPECT_EQ(k.StartParameterDateiName(), "/tmp/a b.txt ");
    EXPECT_FALSE(k.AutoSuchen());
    EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 3);
}

// A missing P_coolertype or P_language ends the start, while one without a value only adds a
// warning and lets the start go on. P_devicetype is stricter: missing, empty, no number or outside
// 0 to 4 all end it. It is not rounded either: "2.0" is type 2, but "2.5" is refused as unknown.
TEST(StartParameterApply, BadCoolerTypeLanguageOrDeviceTypeEndTheStart) {
    // The messages speak the language the file names; without one they speak the program's. Each
    // names the key, and the value where there is one.
    const char* const languageEmpty = "P_language hat in der Datei keinen Wert.";
    // Message and warning are independent: a start can go on with a warning, and a start that ends
    // can carry both, as with the cooler type "truck" and an empty language. Two warnings are
    // joined by a line break. The program's language has a default, so a row gives it only when it
    // matters.
    const struct {
        const char* content;
        bool goOn;
        const char* message;
        const char* warning;
        int16_t programLanguage = 0;
    } cases[] = {
        {"P_devicetype=2\r\nP_language=en", false, "The file does not give P_coolertype.", ""},
        {"P_coolertype=aircooler\r\nP_devicetype=2\r\nP_QX=QX", false, "Die Datei gibt P_language nicht an.",
         ""},
        {"P_coolertype=aircooler\r\nP_devicetype=2\r\nP_QX=QX", false, "El archivo no indica P_language.", "",
         Cls_Definitions::I_Sp_S},
        {"P_coolertype=truck\r\nP_language=en", false,
         "The value \"truck\" of P_coolertype is not a known cooler type; the known ones are aircooler and "
         "liquefier.",
         ""},
        {"P_coolertype=boat\r\nP_language=Fr", false,
         "La valeur «\u00A0boat\u00A0» de P_coolertype n'est pas un type de refroidisseur connu\u00A0; les "
         "types connus "
         "sont "
         "aircooler et liquefier.",
         ""},
        // A language the file names but the program does not know: the program's.
        {"P_coolertype=boat\r\nP_language=ru", false,
         "Der Wert „boat“ von P_coolertype ist kein bekannter Kühlertyp; bekannt sind aircooler und "
         "liquefier.",
         ""},
        // An empty language warns, and an unknown cooler type still ends the start.
        {"P_coolertype=truck\r\nP_language=", false,
         "Der Wert „truck“ von P_coolertype ist kein bekannter Kühlertyp; bekannt sind aircooler und "
         "liquefier.",
         languageEmpty},
        {"P_coolertype=truck\r\nP_language=\r\nP_devicetype=2", false,
         "Der Wert „truck“ von P_coolertype ist kein bekannter Kühlertyp; bekannt sind aircooler und "
         "liquefier.",
         languageEmpty},
        {"P_coolertype=\r\nP_language=\r\nP_devicetype=2", true, "",
         "P_coolertype hat in der Datei keinen Wert.\nP_language hat in der Datei keinen Wert."},
        {"P_coolertype=\r\nP_language=en", true, "", "P_coolertype has no value in the file."},
        // The file is there: the message names the key and what is wrong with it.
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_QX=QX", false, "The file does not give P_devicetype.",
         ""},
        {"P_coolertype=aircooler\r\nP_language=fr\r\nP_QX=QX", false,
         "Le fichier n'indique pas P_devicetype.", ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=  ", false,
         "P_devicetype has no value in the file.", ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=zwei", false,
         "The value \"zwei\" of P_devicetype is not a number.", ""},
        {"P_coolertype=aircooler\r\nP_language=de\r\nP_devicetype=zwei", false,
         "Der Wert „zwei“ von P_devicetype ist keine Zahl.", "", Cls_Definitions::I_Sp_E},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=7", false,
         "The value \"7\" of P_devicetype is not a known unit type; the known ones are 0 to 4.", ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=2.5", false,
         "The value \"2.5\" of P_devicetype is not a known unit type; the known ones are 0 to 4.", ""},
        {"P_coolertype=AIRCOOLER\r\nP_language=en\r\nP_devicetype=2.0", true, "", ""},
        {"P_coolertype=aircooler\r\nP_language=\r\nP_devicetype=4", true, "", languageEmpty},
        // One rule for every value: blanks and tabs around it go, for texts as for numbers.
        {"P_coolertype=aircooler\t\r\nP_language=\ten \r\nP_devicetype=\t2\t", true, "", ""},
    };
    for (const auto& c : cases) {
        Cls_Controler controller;
        // Has to be set before the keys are applied, because the messages fall back to it when the
        // file names no language the program knows. It is separate from i_spraceFlagAusInputDatei,
        // which takes the language found in the file.
        controller.i_spracheflag = c.programLanguage;
        const auto outcome = applyText(controller, c.content);
        EXPECT_EQ(outcome.goOn, c.goOn) << c.content;
        EXPECT_EQ(outcome.message.toStdString(), c.message) << c.content;
        EXPECT_EQ(outcome.warning.toStdString(), c.warning) << c.content;
    }
}

static double threadSeconds() {
    // Counts the processor time of the calling thread alone, so only the difference between two
    // calls on the same thread has a meaning, and work done on another thread would not show.
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Joins both parts to seconds: 2 s and 500,000,000 ns give 2.5.
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A value of megabytes is named cut to a readable length, at once.
TEST(StartParameterApply, ALongValueIsNamedCutToAReadableLength) {
    // Guards two things at once: the message must stay short, and building it must not take time
    // that grows badly with the length of the value.
    const QByteArray longValue(4'000'000, 'x');
    // The three keys fail on different paths: the device type and the concentration are not
    // numbers, the cooler type is not a known one. The device type in the content is 3 because
    // that line reads P_conc.
    const struct {
        const char* key;
        const char* shown; // the start of the message
    } cases[] = {
        {"P_devicetype", "The value \"xxxxxxxx"},
        {"P_coolertype", "The value \"xxxxxxxx"},
        {"P_conc", "The value \"xxxxxxxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QByteArray content = "P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=3\r\n";
        // Puts the long value in front of the one already there, so "P_devicetype=3" becomes
        // "P_devicetype=", the run of x and "#3". P_conc is not in the content yet, so nothing is
        // replaced for it.
        content.replace(QByteArray(c.key) + "=", QByteArray(c.key) + "=" + longValue + "#");
        // Adds the key only when the replacement above found none. A second line with the same key
        // would make the file Malformed before any value is looked at.
        if (!content.contains(c.key)) content += QByteArray(c.key) + "=" + longValue + "\r\n";
        Cls_Controler controller;
        // The thread's processor time, not the clock's: a loaded machine must not fail it.
        const double before = threadSeconds();
        const auto outcome = applyText(controller, content);
        EXPECT_LT(threadSeconds() - before, 5.0);
        EXPECT_FALSE(outcome.goOn);
        EXPECT_TRUE(outcome.message.startsWith(QLatin1String(c.shown)))
            << outcome.message.left(200).toStdString();
        // The run must break off behind the 80th x and show the ellipsis; the limit on the whole
        // message below makes sure the rest of the value does not appear anywhere else in it.
        EXPECT_TRUE(outcome.message.contains(QString(80, 'x') + QChar(0x2026)))
            << outcome.message.left(200).toStdString();
        EXPECT_LT(outcome.message.size(), 300);
    }
}

// Both sides of the cut: 80 characters are shown whole, 81 lose the last behind "…"; a character
// of two halves (an emoji) is never cut in two.
TEST(StartParameterApply, AValueIsCutBehindItsEightiethCharacter) {
    const QString x = QStringLiteral("x");
    // Length is counted in UTF-16 units, so this one character counts as two.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 halves
    const QString more = QString(QChar(0x2026));
    // In "a pair across 80" the first half of the emoji is unit 80 and the second is unit 81.
    // Keeping 80 units would leave half a character, so the cut moves back to 79. With 78 x in
    // front the pair ends exactly at 80 and stays. The tab is replaced one for one by U+FFFD, so
    // that value still has 80 units and gets no ellipsis.
    const struct {
        const char* what;
        QString value;
        QString shown;
    } cases[] = {
        {"empty", QString(), QString()},
        {"79", x.repeated(79), x.repeated(79)},
        {"80", x.repeated(80), x.repeated(80)},
        {"81", x.repeated(81), x.repeated(80) + more},
        {"a pair ending at 80", x.repeated(78) + emoji, x.repeated(78) + emoji},
        {"a pair across 80", x.repeated(79) + emoji, x.repeated(79) + more},
        {"a pair ending at 80 and more", x.repeated(78) + emoji + x, x.repeated(78) + emoji + more},
        {"a tab within 80", QStringLiteral("a\tb") + x.repeated(77),
         QStringLiteral("a\uFFFDb") + x.repeated(77)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cls_StartParameterDatei::shownValue(c.value), c.shown) << c.what;
}

// This form of readMessage gets a bare status and no file content, so the language can come only
// from the argument. 0 and a number that stands for no language, such as 9, both give German.
TEST(StartParameterFile, AReadFailureSpeaksTheProgramsLanguage) {
    const struct {
        int16_t language;
        const char* message;
    } cases[] = {
        {0, "Der eingegebene Pfad ist ein Verzeichnis."},
        {Cls_Definitions::I_Sp_D, "Der eingegebene Pfad ist ein Verzeichnis."},
        {Cls_Definitions::I_Sp_E, "The path entered is a folder."},
        {Cls_Definitions::I_Sp_F, "Le chemin saisi est un dossier."},
        {Cls_Definitions::I_Sp_R, "Указанный путь является папкой."},
        {Cls_Definitions::I_Sp_S, "La ruta introducida es una carpeta."},
        {9, "Der eingegebene Pfad ist ein Verzeichnis."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cls_StartParameterDatei::readMessage(Status::Directory, c.language).toStdString(),
                  c.message)
            << c.language;
    EXPECT_EQ(Cls_StartParameterDatei::readMessage(Status::TooLarge, Cls_Definitions::I_Sp_E).toStdString(),
              "The file is too large (more than 4 MB) and is not read.");
    // An empty text is how Ok says that there is nothing to report.
    EXPECT_TRUE(Cls_StartParameterDatei::readMessage(Status::Ok, Cls_Definitions::I_Sp_E).isEmpty());
}

// Tells whether a text can be written as part of one key=value line. A break inside it would start
// a new line: "a\nA_x=1.rtf" would be read back as two lines, the second with a key of its own. An
// "=" and characters beyond ASCII are allowed. A lone half of a surrogate pair is refused, as it
// has no valid UTF-8 form.
TEST(StartParameterFile, LineTextHoldsNoLineBreakAndNoOtherControlCharacter) {
    // Kept as separate halves so that the rows can use them together, which is valid text, and
    // alone, which is not.
    const QChar high(0xD83D), low(0xDE00); // U+1F600, a pair
    // `line` serves two checks: whether isLineText accepts the text, and whether shownLineText
    // gives it back unchanged. The NUL is added as a QChar because a literal would end at it.
    const struct {
        QString text;
        bool line;
    } cases[] = {
        {"/home/u/Angebot 12 €.rtf", true},
        {"", true},
        {"a=b=c", true},
        {QString("smile ") + high + low, true},
        {"a\nA_x=1.rtf", false},
        {"a\rb.rtf", false},
        {"a\r\nA_article=EVIL\r\n.rtf", false},
        {"a\tb.rtf", false},
        {QString("a") + QChar(0) + "b", false},
        {"a\x7f", false},
        {QString("a") + QChar(0x85) + "b", false},   // NEL
        {QString("a") + QChar(0x2028) + "b", false}, // line separator
        {QString("a") + QChar(0x2029) + "b", false}, // paragraph separator
        {QString("a") + high, false},
        {QString(low) + "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cls_StartParameterDatei::isLineText(c.text), c.line) << c.text.toStdString();
        const QString shown = Cls_StartParameterDatei::shownLineText(c.text);
        // Whatever goes in, the shown form must pass the same test, so it can be used where a
        // single line is required.
        EXPECT_TRUE(Cls_StartParameterDatei::isLineText(shown)) << c.text.toStdString();
        // The shown form equals the original exactly when that was accepted: a good text must not
        // be altered, and a refused one must not come back as it was.
        EXPECT_EQ(shown == c.text, c.line) << c.text.toStdString();
    }
}

// The flag of the line and the flag of the whole search are separate: P_AutoSuchen decides the
// first, while the second is set whatever the file says. A key the program does not know, like
// P_Other, is passed over without ending the start.
TEST(StartParameterApply, AutoSearchFormsAndKeysWithoutAValue) {
    const struct {
        const char* line;
        bool lineFlag;
    } cases[] = {{"P_AutoSuchen=On", true},
                 {"P_AutoSuchen=ein", true},
                 {"P_AutoSuchen=ON", false},
                 {"P_AutoSuchen=Off", false},
                 {"P_Other=1", false}};
    for (const auto& c : cases) {
        Cls_Controler controller;
        // Set before the file is applied, and to something other than 0, so that an empty
        // P_qcapacity written as 0 would be noticed.
        controller.LKRAuswahlkriterien().QoKaelteleistung = 4.5;
        const QByteArray content = QByteArray("P_coolertype=aircooler\r\nP_language=ru\r\nP_devicetype=2\r\n"
                                              "P_qcapacity=\r\nP_TDiff=\r\n") +
                                   c.line;
        ASSERT_TRUE(applyText(controller, content).goOn);
        EXPECT_EQ(controller.LKRAuswahlkriterien().AutoSuchen, c.lineFlag) << c.line;
        // The search runs in every case.
        EXPECT_TRUE(controller.Auswahlkriterien.AutoSuchen()) << c.line;
        // A key without a value leaves its member as it was.
        EXPECT_EQ(controller.LKRAuswahlkriterien().QoKaelteleistung, 4.5);
        EXPECT_EQ(controller.LKRAuswahlkriterien().Traum, 0.0);
        // "ru" names no language: the run stays German.
        EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 0);
    }
}

// Files with few keys, applied to a new controller: what a file leaves out must stay at the
// default of the record. Each row brings its own checks as a function, which the loop calls with
// the record of that row's device type.
TEST(StartParameterApply, SparseFilesOfTheLines) {
    const struct {
        const char* name;
        int16_t device;
        const char* keys;
        std::function<void(const Cls_LineAuswahlkrit&)> check;
    } cases[] = {
        {"brine: series keys without a value switch nothing on", Cls_Definitions::I_LKS,
         "P_combo_brine=Ethylenglykol/Wasser\r\nP_brineinlet=-8\r\nP_brineoutlet=-4\r\n"
         "P_QX=\r\nP_QZ=QZ\r\nP_lamA=\r\nP_AutoSuchen=ON",
         [](const Cls_LineAuswahlkrit& brine) {
             EXPECT_EQ(brine.sole, "Ethylenglykol/Wasser");
             EXPECT_EQ(brine.SoleEintritt, -8.0);
             EXPECT_EQ(brine.SoleAustritt, -4.0);
             // No concentration in the file: the strip starts from 0.
             EXPECT_EQ(brine.Konz, 0.0);
             EXPECT_EQ(brine.QoKaelteleistung, 0.0);
             // "P_QX=" is in the file but has no value, and a button counts as switched on only
             // when its key has one; P_QZ shows the other case.
             EXPECT_TRUE(brine.PerlaneActivBtns.isEmpty());
             EXPECT_EQ(brine.ZyrActivBtns, QStringList{"QZ"});
             EXPECT_TRUE(brine.LamellenActivBtns.isEmpty());
             // "ON" is not one of the flag's forms.
             EXPECT_FALSE(brine.AutoSuchen);
         }},
        {"pump: two Perlane keys fill the first two entries in key order", Cls_Definitions::I_LKP,
         "P_JQ=JQ\r\nP_combo_refrigerant=R717\r\nP_QX=QX\r\nP_evapor=-32\r\nP_AutoSuchen=ON",
         [](const Cls_LineAuswahlkrit& pump) {
             // The file gives JQ before QX; the list follows the order in which the keys are read.
             EXPECT_EQ(pump.PerlaneActivBtns, (QStringList{"QX", "JQ"}));
             EXPECT_TRUE(pump.ZyrActivBtns.isEmpty());
             EXPECT_EQ(pump.Kaeltemittel, "R717");
             EXPECT_EQ(pump.Verdampf, -32.0);
             // No circulation rate in the file: the strip shows 0.
             EXPECT_EQ(pump.Umwaelzfaktor, 0.0);
             EXPECT_FALSE(pump.AutoSuchen);
         }},
        {"dry cooler: one series key alone, a comma decimal, a sound power without a value",
         Cls_Definitions::I_RKL,
         "P_GQV=\r\nP_GQH=GQH\r\nP_combo_brine=Ethylenglykol\r\nP_conc=30,5\r\nP_lwa=\r\nP_lpa=45\r\n"
         "P_brineinlet=45\r\nP_AutoSuchen=Ein",
         [](const Cls_LineAuswahlkrit& dry) {
             EXPECT_EQ(dry.PerlaneActivBtns, QStringList{"GQH"});
             EXPECT_TRUE(dry.ZyrActivBtns.isEmpty());
             EXPECT_EQ(dry.sole, "Ethylenglykol");
             EXPECT_EQ(dry.Konz, 30.5);
             // The sound power stays at 0; the keys after it are still read.
             EXPECT_EQ(dry.LWA, 0);
             // Lists value keys in the order they are read, not in that of the file, where
             // P_devicetype is the third entry. P_lwa is missing because it has no value. P_GQH
             // and P_AutoSuchen have one and still do not appear, so the list is no complete
             // record of the file.
             EXPECT_EQ(dry.GegebeneSchluessel,
                       (QStringList{"P_coolertype", "P_language", "P_combo_brine", "P_conc", "P_brineinlet",
                                    "P_devicetype", "P_lpa"}));
             EXPECT_EQ(dry.LPA, 45);
             EXPECT_EQ(dry.SoleEintritt, 45.0);
             EXPECT_TRUE(dry.AutoSuchen);
         }},
        {"dry cooler: no series key, the flag in capitals", Cls_Definitions::I_RKL,
         "P_qcapacity=60\r\nP_AutoSuchen=ON",
         [](const Cls_LineAuswahlkrit& dry) {
             EXPECT_TRUE(dry.PerlaneActivBtns.isEmpty());
             EXPECT_EQ(dry.QoKaelteleistung, 60.0);
             EXPECT_FALSE(dry.AutoSuchen);
         }},
        {"pump: no series key leaves no button to switch", Cls_Definitions::I_LKP,
         "P_airinlet=-25\r\nP_humidity=85\r\nP_pumprate=4\r\nP_qcapacity=20\r\nP_lamK=K\r\nP_AutoSuchen=On",
         [](const Cls_LineAuswahlkrit& pump) {
             EXPECT_TRUE(pump.PerlaneActivBtns.isEmpty());
             EXPECT_TRUE(pump.ZyrActivBtns.isEmpty());
             EXPECT_EQ(pump.LamellenActivBtns, QStringList{"K"});
             EXPECT_EQ(pump.Lufteintritt, -25.0);
             EXPECT_EQ(pump.RelLuftFeuchtigkeit, 85.0);
             EXPECT_EQ(pump.Umwaelzfaktor, 4.0);
             EXPECT_EQ(pump.QoKaelteleistung, 20.0);
             EXPECT_TRUE(pump.Kaeltemittel.isEmpty());
             EXPECT_TRUE(pump.AutoSuchen);
         }},
    };
    for (const auto& c : cases) {
        // The checks run inside a lambda of the table, and a failure reports the place in that
        // lambda; the trace adds the name of the row.
        SCOPED_TRACE(c.name);
        Cls_Controler controller;
        // The first arg fills %1 and the second %2, the lowest place left. The keys go in last, so
        // nothing in them is taken for a place to fill.
        const QByteArray content = QString("P_coolertype=aircooler\r\nP_language=DE\r\nP_devicetype=%1\r\n%2")
                                       .arg(c.device)
                                       .arg(QString::fromLatin1(c.keys))
                                       .toUtf8();
        ASSERT_TRUE(applyText(controller, content).goOn);
        c.check(controller.LineAuswahlkriterien(c.device));
        // The search starts at once whatever the line's own flag says.
        EXPECT_TRUE(controller.Auswahlkriterien.AutoSuchen());
    }
}

// A bad value matters only when the chosen line reads its key: "P_lwa=laut" ends the start for
// type 3 and passes unnoticed for type 2. Sound levels must be whole numbers in the 16-bit range,
// so 45.5 is refused although toInt16 would round it, and 40000 because it exceeds 32767. For type
// 4, P_lwa and P_modLwa name the same level and are compared as numbers: "95" and "95.0" agree,
// "95" and "90" do not.
TEST(StartParameterApply, AValueTheWindowCouldNotShowAsWrittenEndsTheStartNamingIt) {
    // Values that do not convert used to be passed over: the window then searched with its own.
    const struct {
        const char* name;
        int16_t device;
        const char* keys;
        const char* message; ///< empty: the start goes on
    } cases[] = {
        {"a capacity that is no number", 2, "P_qcapacity=viel",
         "The value \"viel\" of P_qcapacity is not a number."},
        {"a DX air inlet that is no number", 2, "P_airinlet=warm",
         "The value \"warm\" of P_airinlet is not a number."},
        {"a sound power that is no number", 3, "P_lwa=laut", "The value \"laut\" of P_lwa is not a number."},
        {"a sound level of a fraction (it used to be rounded)", 3, "P_lpa=45.5",
         "The value \"45.5\" of P_lpa is not a whole number."},
        {"a sound level outside the 16-bit range", 4, "P_modLwa=40000",
         "The value \"40000\" of P_modLwa is not a whole number."},
        {"the condenser's two names of a level disagreeing", 4, "P_lwa=95\r\nP_modLwa=90",
         "P_lwa and P_modLwa give different values: \"95\" and \"90\"."},
        {"the condenser's two names of a level agreeing", 4, "P_lwa=95\r\nP_modLwa=95.0", ""},
        {"a key the line does not read", 2, "P_lwa=laut", ""},
        {"a key without a value", 0, "P_conc=\r\nP_qcapacity=5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cls_Controler controller;
        const QByteArray content = QString("P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=%1\r\n%2")
                                       .arg(c.device)
                                       .arg(QString::fromLatin1(c.keys))
                                       .toUtf8();
        const auto outcome = applyText(controller, content);
        // The table has no field for this: the start goes on exactly when no message is expected.
        EXPECT_EQ(outcome.goOn, QByteArray(c.message).isEmpty());
        EXPECT_EQ(outcome.message.toStdString(), c.message);
    }
    // Agreeing names give the level once.
    Cls_Controler controller;
    ASSERT_TRUE(applyText(controller, "P_coolertype=liquefier\r\nP_language=en\r\nP_devicetype=4\r\n"
                                      "P_lwa=95\r\nP_modLwa=95\r\nP_lpa=60\r\n")
                    .goOn);
    EXPECT_EQ(controller.AlvAuswahlkriterien().ModLwa, 95);
    // Only P_lpa is in the file, without P_modLpa: for the condenser either name alone is enough
    // to fill the member.
    EXPECT_EQ(controller.AlvAuswahlkriterien().ModLpa, 60);
}

// The file gives JXN, QJ and QX in that order and the list comes out as QX, JXN, QJ, so these keys
// too are sorted into the fixed order of the line.
TEST(StartParameterApply, TheSeriesKeysOfTheAnswersAreReadBack) {
    // The answers name the JX series as their line lists it and ZJ by its code.
    Cls_Controler controller;
    ASSERT_TRUE(applyText(controller, "P_coolertype=aircooler\r\nP_language=DE\r\nP_devicetype=1\r\n"
                                      "P_JXN=JXN\r\nP_QJ=QJ\r\nP_QX=QX\r\n")
                    .goOn);
    const Cls_LineAuswahlkrit& pump = controller.PLKAuswahlkriterien();
    EXPECT_EQ(pump.PerlaneActivBtns, (QStringList{"QX", "JXN", "QJ"}));
    // ButtonKeys leads from a button back to the key that switched it on. It is asked here with
    // the code in lower case and gives the key in its usual spelling.
    EXPECT_EQ(pump.ButtonKeys.value("jxn"), "P_JXN");
}

} // namespace
