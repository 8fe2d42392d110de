// The caller's parameter file: its grammar (line endings, "=", spaces, repeated keys), the
// conversions of its values in one format under every locale, and what each key fills for each
// device type, with the messages that end the start.

#include "core/Cls_Controler.h"
#include "core/Cls_StartParameterDatei.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Status = Cls_StartParameterDatei::ReadStatus;

struct ParseCase {
    const char* name;
    QByteArray content;
    Status status;
    int count;
};

TEST(StartParameterFile, LinesEndAtAnyLineBreakAndEveryLineNeedsAnEqualsSign) {
    const ParseCase cases[] = {
        {"two entries, CRLF", "P_coolertype=aircooler\r\nP_language=en\r\n", Status::Ok, 2},
        {"no break after the last line", "P_coolertype=aircooler\r\nP_language=en", Status::Ok, 2},
        {"LF alone ends a line", "a=1\nb=2\nc=3\n", Status::Ok, 3},
        {"CR alone ends a line", "a=1\rb=2\r", Status::Ok, 2},
        {"mixed endings", "a=1\r\nb=2\nc=3\rd=4", Status::Ok, 4},
        {"an empty line inside", "a=1\r\n\r\nb=2\r\n", Status::Unreadable, 0},
        {"a second break at the end is an empty line", "a=1\r\nb=2\r\n\r\n", Status::Unreadable, 0},
        {"a line of spaces", "a=1\r\n   \r\nb=2", Status::Unreadable, 0},
        {"a line without =", "a=1\r\nP_QX\r\n", Status::Unreadable, 0},
        {"a key twice in another case", "P_QX=QX\r\np_qx=QX\r\n", Status::Unreadable, 0},
        {"only a line break", "\r\n", Status::Unreadable, 0},
        {"nothing at all", "", Status::Empty, 0},
    };
    for (const ParseCase& c : cases) {
        const auto result = Cls_StartParameterDatei::parse(c.content);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == Status::Ok) {
            EXPECT_EQ(result.keys.count(), c.count) << c.name;
        }
    }
}

TEST(StartParameterFile, KeysAndValuesLoseOnlySpacesAndTextAfterASecondEquals) {
    const auto result = Cls_StartParameterDatei::parse(
        "  P_coolertype  =  aircooler \r\nsAusgabeDateiName= out=put=x\r\nP_language\t= en\r\nP_QX=\r\n"
        "P_CboxFan=Lüfter ÄC\r\n");
    ASSERT_EQ(result.status, Status::Ok);
    const StartParameterKeys& keys = result.keys;
    EXPECT_EQ(keys.value("P_COOLERTYPE"), "aircooler");
    EXPECT_EQ(keys.value("sausgabedateiname"), "out");
    // A tab is not a space: the key keeps it and is another key.
    EXPECT_FALSE(keys.contains("P_language"));
    EXPECT_EQ(keys.value("P_language\t"), "en");
    EXPECT_TRUE(keys.contains("P_QX"));
    EXPECT_TRUE(keys.value("P_QX").isEmpty());
    EXPECT_EQ(keys.value("P_CboxFan"), QString::fromUtf8("Lüfter ÄC"));
    // The Windows code page of older callers: bytes that are no UTF-8 read as Latin-1.
    EXPECT_EQ(Cls_StartParameterDatei::parse("P_CboxFan=L\xfc"
                                             "fter\r\n")
                  .keys.value("P_CboxFan"),
              QString::fromUtf8("Lüfter"));
}

TEST(StartParameterFile, AFolderAMissingFileAndAnEmptyFileHaveTheirMessages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile empty(dir.filePath("empty.txt"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const struct {
        QString path;
        Status status;
        const char* message;
    } cases[] = {
        {dir.path(), Status::Directory, "Der eingegebe Pfad ist ein Verzeichnis."},
        {dir.filePath("missing.txt"), Status::Unreadable, "Die Datei existiert nicht."},
        {dir.filePath("empty.txt"), Status::Empty,
         "Die eingegeben Datei enthält keine Parameter um die Anwendung Frimo zu starten."},
    };
    for (const auto& c : cases) {
        const auto result = Cls_StartParameterDatei::readFile(c.path);
        EXPECT_EQ(result.status, c.status) << c.path.toStdString();
        EXPECT_EQ(Cls_StartParameterDatei::readMessage(result.status), QString::fromUtf8(c.message));
    }
}

TEST(StartParameterFile, NumbersReadTheSameUnderEveryLocale) {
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
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English),
                                  QLocale(QLocale::Russian, QLocale::Russia)}) {
        QLocale::setDefault(locale);
        for (const auto& c : cases) {
            EXPECT_EQ(Cls_StartParameterDatei::toNumber(c.text), c.number) << c.text;
            EXPECT_EQ(Cls_StartParameterDatei::toInt16(c.text), c.whole) << c.text;
        }
    }
    QLocale::setDefault(previous);
}

TEST(StartParameterFile, FlagAndLanguageCodes) {
    for (const char* on : {"On", "on", "Ein", "ein"})
        EXPECT_TRUE(Cls_StartParameterDatei::toFlag(on)) << on;
    for (const char* off : {"ON", "EIN", "Off", "1", "", "on "})
        EXPECT_FALSE(Cls_StartParameterDatei::toFlag(off)) << off;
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
                       "P_modLpaLwa=1\r\nP_lwa=70\r\nP_lpa=45.5\r\nP_modLpa=2\r\nP_modLwa=3\r\n"
                       "P_sounddist=10\r\nP_AutoSuchen=ein\r\n"
                       "P_GQV=GQV\r\nP_QX=QX\r\nP_WJ=WJ\r\nP_VQ=VQ\r\nP_QZ=QZ\r\nP_lamK=K\r\nP_lamA=A\r\n"
                       "P_CQH=CQH\r\nP_CQV=CQV\r\nP_JZ=\r\n";

/// The members of a line record that differ from a new record, as "name=value".
QStringList filled(const Cls_LineAuswahlkrit& l) {
    QStringList out;
    const Cls_LineAuswahlkrit fresh;
    const auto text = [&](const char* name, const QString& v, const QString& f) {
        if (v != f) out << QString("%1=%2").arg(name, v);
    };
    const auto number = [&](const char* name, double v, double f) {
        if (v != f) out << QString("%1=%2").arg(name).arg(v);
    };
    const auto list = [&](const char* name, const QStringList& v) {
        if (!v.isEmpty()) out << QString("%1=%2").arg(name, v.join(','));
    };
    text("KuehlerTyp", l.KuehlerTyp, fresh.KuehlerTyp);
    text("sprache", l.sprache, fresh.sprache);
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

Cls_StartParameterDatei::Outcome applyText(Cls_Controler& controller, const QByteArray& content,
                                           const QString& commandLine = " /work/caller/param.txt ") {
    const auto read = Cls_StartParameterDatei::parse(content);
    EXPECT_EQ(read.status, Status::Ok);
    return Cls_StartParameterDatei::apply(read.keys, commandLine, controller);
}

TEST(StartParameterApply, EveryKeyFillsItsMemberOfEachDeviceType) {
    const QStringList common{"KuehlerTyp=aircooler", "sprache=en"};
    const QStringList perlane{"PerlaneActivBtns=QX,WJ,GQV", "ZyrActivBtns=QZ,VQ"};
    const struct {
        int16_t device;
        QStringList members;
    } cases[] = {
        {0, common +
                QStringList{"GeraeteTyp=0", "sole=Glykol", "Konz=34.5", "Lufteintritt=-18.5", "RelFeuchte=85",
                            "SoleEintritt=-8", "SoleAustritt=-4", "QoKaelteleistung=12.75"} +
                perlane + QStringList{"LamellenActivBtns=A,K", "AutoSuchen"}},
        {1,
         common +
             QStringList{"GeraeteTyp=1", "Kaeltemittel=R404A", "Lufteintritt=-18.5", "RelLuftFeuchtigkeit=85",
                         "Verdampf=-25", "Umwaelzfaktor=3", "QoKaelteleistung=12.75"} +
             perlane + QStringList{"LamellenActivBtns=A,K", "AutoSuchen"}},
        // The DX line keeps the air inlet as the caller wrote it.
        {2, common +
                QStringList{"GeraeteTyp=2", "Kaeltemittel=R404A", "LufteintrittText=-18,5", "Traum=7",
                            "Verdampf=-25", "QoKaelteleistung=12.75"} +
                perlane + QStringList{"LamellenActivBtns=A,K", "AutoSuchen"}},
        {3, common +
                QStringList{"GeraeteTyp=3", "sole=Glykol", "Konz=34.5", "Lufteintritt=-18.5",
                            "SoleEintritt=-8", "SoleAustritt=-4", "QoKaelteleistung=12.75", "ModLpaLwa=1",
                            "LWA=70", "LPA=46", "Schallentf=10"} +
                perlane + QStringList{"AutoSuchen"}},
        {4, common + QStringList{"GeraeteTyp=4", "Kaeltemittel=R134a", "Lufteintritt=-18.5", "Verfltemp=45",
                                 "Heissgas=80", "Verflleistung=60", "AnzKreislauf=2", "ModLpaLwa=1",
                                 "ModLpa=2", "ModLwa=3", "Schallentf=10", "ActivBtns=CQV,CQH"}},
    };
    for (const auto& c : cases) {
        Cls_Controler controller;
        const auto outcome = applyText(controller, QString(kAllKeys).arg(c.device).toUtf8());
        ASSERT_TRUE(outcome.goOn) << c.device << outcome.message.toStdString();
        EXPECT_EQ(filled(controller.LineAuswahlkriterien(c.device)).join("; ").toStdString(),
                  c.members.join("; ").toStdString())
            << "device type " << c.device;
        for (int16_t other = 0; other < 5; ++other) {
            if (other == c.device) continue;
            EXPECT_EQ(filled(controller.LineAuswahlkriterien(other)), QStringList{"GeraeteTyp=0"}) << other;
        }
        EXPECT_FALSE(controller.LineAuswahlkriterien(c.device).IsErsterAuftruf);

        const Cls_Auswahlkrit& k = controller.Auswahlkriterien;
        EXPECT_EQ(k.GeraeteTyp(), c.device);
        EXPECT_FALSE(k.IsErsterAuftruf());
        EXPECT_TRUE(k.AutoSuchen());
        EXPECT_EQ(k.KuehlerTyp(), "aircooler");
        EXPECT_EQ(k.sprache(), "en");
        EXPECT_EQ(k.AusgabeDateiName(), "answer.txt");
        EXPECT_EQ(k.CboxAbtauung(), "elektrisch");
        EXPECT_EQ(k.CboxVentilator(), "EC");
        EXPECT_EQ(k.CboxKorrosion(), "lackiert");
        // The answer goes only into the file of the command line, never where the file says.
        EXPECT_EQ(k.StartParameterDateiName(), "/work/caller/param.txt");
        EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 2);
    }
}

TEST(StartParameterApply, ExactlyTwoEntriesAskForTheStartMenu) {
    Cls_Controler controller;
    const auto outcome = applyText(controller, "P_coolertype=Liquefier\nP_language=Fr\n", "/tmp/a b.txt ");
    ASSERT_TRUE(outcome.goOn);
    EXPECT_TRUE(outcome.warning.isEmpty());
    const Cls_Auswahlkrit& k = controller.Auswahlkriterien;
    EXPECT_TRUE(k.IsErsterAuftruf());
    EXPECT_EQ(k.GeraeteTyp(), -1);
    EXPECT_EQ(k.KuehlerTyp(), "Liquefier");
    EXPECT_EQ(k.sprache(), "Fr");
    EXPECT_EQ(k.StartParameterDateiName(), "/tmp/a b.txt ");
    EXPECT_FALSE(k.AutoSuchen());
    EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 3);
}

TEST(StartParameterApply, BadCoolerTypeLanguageOrDeviceTypeEndTheStart) {
    const struct {
        const char* content;
        bool goOn;
        const char* message;
        const char* warning;
    } cases[] = {
        {"P_devicetype=2\r\nP_language=en", false, "Der Kühlertyp ist nicht als Parameter übergeben.", ""},
        {"P_coolertype=aircooler\r\nP_devicetype=2\r\nP_QX=QX", false,
         "Die Sprache ist nicht als Parameter übergeben.", ""},
        {"P_coolertype=truck\r\nP_language=en", false, "Der eingegebene Kühlertyp ist nicht vorhanden.", ""},
        {"P_coolertype=\r\nP_language=en", true, "",
         "Entweder der Kühlertyp oder die Sprache ist nicht als Parameter übergeben."},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_QX=QX", false, "Die Datei existiert nicht.", ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=zwei", false, "Die Datei existiert nicht.",
         ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=7", false,
         "Der eingegebene Gerätetyp ist nicht vorhanden.", ""},
        {"P_coolertype=aircooler\r\nP_language=en\r\nP_devicetype=2.5", false,
         "Der eingegebene Gerätetyp ist nicht vorhanden.", ""},
        {"P_coolertype=AIRCOOLER\r\nP_language=en\r\nP_devicetype=2.0", true, "", ""},
        {"P_coolertype=aircooler\r\nP_language=\r\nP_devicetype=4", true, "",
         "Entweder der Kühlertyp oder die Sprache ist nicht als Parameter übergeben."},
    };
    for (const auto& c : cases) {
        Cls_Controler controller;
        const auto outcome = applyText(controller, c.content);
        EXPECT_EQ(outcome.goOn, c.goOn) << c.content;
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message)) << c.content;
        EXPECT_EQ(outcome.warning, QString::fromUtf8(c.warning)) << c.content;
    }
}

TEST(StartParameterApply, AutoSearchFormsAndUnconvertibleValues) {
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
        controller.LKRAuswahlkriterien().QoKaelteleistung = 4.5;
        const QByteArray content = QByteArray("P_coolertype=aircooler\r\nP_language=ru\r\nP_devicetype=2\r\n"
                                              "P_qcapacity=viel\r\nP_TDiff=\r\n") +
                                   c.line;
        ASSERT_TRUE(applyText(controller, content).goOn);
        EXPECT_EQ(controller.LKRAuswahlkriterien().AutoSuchen, c.lineFlag) << c.line;
        // The search runs in every case.
        EXPECT_TRUE(controller.Auswahlkriterien.AutoSuchen()) << c.line;
        // A value that does not convert leaves its member as it was.
        EXPECT_EQ(controller.LKRAuswahlkriterien().QoKaelteleistung, 4.5);
        EXPECT_EQ(controller.LKRAuswahlkriterien().Traum, 0.0);
        // "ru" names no language: the run stays German.
        EXPECT_EQ(controller.i_spraceFlagAusInputDatei, 0);
    }
}

} // namespace
