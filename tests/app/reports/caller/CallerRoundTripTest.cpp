// The caller's round trip for every device type: the parameter file, the values the window
// shows, the search, the offer made through the window's menu, the hand-back and the answer.
// Every value the caller gives reaches the window and comes back in the answer, and the answer's
// article, connections and sound distance are the ones the offer prints.

#include "CallerRoundTrip.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <iostream>

namespace {

/// One key of the parameter file as the window shows it: the field (object name) and its text.
struct Shown {
    const char* field;
    const char* text;
};

/// What the offer prints that the answer repeats: the article, the connections (with their unit
/// where the answer writes one) and the distance of the sound pressure.
struct Printed {
    const char* articleField; ///< its text holds the article number (after "Artikel-Nr.: ")
    const char* answerArticle = "A_article";
    const char* answerInlet = nullptr; ///< answer key of the inlet; nullptr: the answer has none
    const char* answerOutlet = nullptr;
    bool connectionWithUnit = false;
};

/// A key the answer writes under another name than the parameter file's (as the stored
/// answers of the line hold it).
struct Alias {
    const char* given;
    const char* answered;
};

struct RoundTrip {
    const char* name;
    int16_t deviceType;
    const char* parameters;
    std::vector<Shown> shown;
    std::vector<Alias> aliases;
    /// The series the row is chosen from first ("" the first row).
    const char* unit;
    Printed printed;
};

const RoundTrip kRoundTrips[] = {
    {"brine air cooler",
     0,
     "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=0\r\nP_combo_brine=Ethylenglykol/Wasser\r\n"
     "P_conc=35\r\nP_airinlet=2\r\nP_humidity=85\r\nP_brineinlet=-8\r\nP_brineoutlet=-4\r\nP_qcapacity=5\r\n"
     "P_QX=QX\r\nP_JXG=JXG\r\nP_lamB=B\r\nP_lamK=K\r\n",
     {{"tf_konz", "35"},
      {"tf_lufteintritt", "2,0"},
      {"tf_Feuchte", "85"},
      {"tf_Soleeintritt", "-8,0"},
      {"tf_Soleaustritt", "-4,0"},
      {"tf_QoKaelteleistung", "5,00"}},
     {},
     "",
     {"WArtikel-Nr", "A_article", "A_connection_on", "A_connection_off", true}},
    {"pump circulation",
     1,
     "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=1\r\nP_combo_refrigerant=R717\r\n"
     "P_airinlet=-25\r\nP_humidity=85\r\nP_evapor=-32\r\nP_pumprate=4\r\nP_qcapacity=20\r\n"
     "P_QXI=QXI\r\nP_WJ=WJ\r\nP_JXN=JXN\r\nP_lamB=B\r\nP_lamK=K\r\nP_lamL=L\r\n",
     {{"tf_lufteintritt", "-25,0"},
      {"tf_Feuchte", "85"},
      {"tf_verdampf", "-32,0"},
      {"tf_umwaeltz", "4,0"},
      {"tf_QoKaelteleistung", "20,00"}},
     {},
     "",
     {"WArtikel-Nr", "A_article", "A_connection_on", "A_connection_off", true}},
    {"DX air cooler",
     2,
     "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=2\r\nP_combo_refrigerant=R404A\r\n"
     "P_airinlet=2\r\nP_evapor=-6\r\nP_qcapacity=5\r\nP_QX=QX\r\nP_JXF=JXF\r\nP_lamA=A\r\nP_lamB=B\r\n"
     "P_lamK=K\r\nP_lamL=L\r\n",
     {{"tf_Lufteintritt", "2,0"}, {"tf_Verdampf", "-6,0"}, {"tf_QoKaelteleistung", "5,00"}},
     {},
     "",
     {"Geraetebez"}},
    {"dry cooler",
     3,
     "P_language=DE\r\nP_coolertype=aircooler\r\nP_devicetype=3\r\nP_combo_brine=Ethylenglykol/Wasser\r\n"
     "P_conc=35\r\nP_airinlet=32\r\nP_brineinlet=45\r\nP_brineoutlet=40\r\nP_qcapacity=60\r\n"
     "P_modLpaLwa=0\r\nP_lwa=95\r\nP_sounddist=10\r\nP_GQV=GQV\r\n",
     {{"tf_konz", "35"},
      {"tf_lufteintritt", "32,0"},
      {"tf_Soleeintritt", "45,0"},
      {"tf_Soleaustritt", "40,0"},
      {"tf_QoKaelteleistung", "60,00"},
      {"Txt_Lwa", "95"},
      {"Txt_Abstd", "10"}},
     {{"P_modLpaLwa", "modLpaLwa"}},
     "GQV 2-01D",
     {"Geraetebez", "A_article", "A_connecton", "A_connectoff", false}},
    {"condenser",
     4,
     "P_language=DE\r\nP_coolertype=liquefier\r\nP_devicetype=4\r\nP_refrigerant=R134a\r\n"
     "P_anzKreislauf=1\r\nP_airinlet=32\r\nP_condtemp=45\r\nP_hotgas=70\r\nP_condcapacity=60\r\n"
     "P_modLpaLwa=0\r\nP_lwa=95\r\nP_sounddist=10\r\nP_CQV=CQV\r\nP_CQH=CQH\r\n",
     {{"tf_Lufteintritt(0)", "32"},
      {"tf_Verdampf(0)", "45"},
      {"tf_Heissgas(0)", "70"},
      {"tf_QoKaelteleistung(0)", "60"},
      {"Txt_Lwa", "95"},
      {"Txt_Abstd", "10"}},
     {{"P_anzKreislauf", "A_circuits"}, {"P_lwa", "P_modLwa"}},
     "CQH 3-06D",
     {"Geraetebez", "A_article", "A_inlet", "A_outlet", false}},
};

void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << trip.name;
}

class CallerRoundTripTest : public CallerRoundTripFixture, public ::testing::WithParamInterface<RoundTrip> {};

/// The article number in a field's text: the text after "Artikel-Nr.: ", or the whole text.
QString articleIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("Artikel-Nr\\.:\\s*(\\S+)"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured(1) : text.trimmed();
}

TEST_P(CallerRoundTripTest, EveryGivenValueReachesWindowAndAnswerWhichRepeatsTheOffer) {
    const RoundTrip& t = GetParam();
    const QString parameters = writeParameters(t.parameters);
    ASSERT_TRUE(start(parameters)) << boxTexts().toStdString();
    Cls_Controler& c = app->getCtrlr();
    SelectionWindow* view = c.getView(t.deviceType);
    ASSERT_NE(view, nullptr);

    // The window shows every value the caller gave.
    for (const Shown& s : t.shown) {
        auto* field = findField(*view, s.field);
        ASSERT_NE(field, nullptr) << s.field;
        EXPECT_TRUE(sameValue(field->text(), QString::fromLatin1(s.text)))
            << t.name << ": " << s.field << " shows " << field->text().toStdString();
    }
    ASSERT_TRUE(view->DataGrid1()->isVisible()) << boxTexts().toStdString();

    FrmDatenblatt* offer = offerOf(*view, QString::fromLatin1(t.unit));
    ASSERT_NE(offer, nullptr) << boxTexts().toStdString();
    ReportDocument& doc = offer->document();
    handBack(*offer);
    EXPECT_TRUE(app->isEnded()) << boxTexts().toStdString();
    const AnswerLines answer = readAnswer(parameters);
    ASSERT_FALSE(answer.isEmpty()) << boxTexts().toStdString();

    // Every key of the parameter file comes back with its value.
    for (const auto& [given, value] : parameterLines(t.parameters)) {
        QString key = given;
        for (const Alias& alias : t.aliases)
            if (given == QLatin1String(alias.given)) key = QLatin1String(alias.answered);
        EXPECT_TRUE(sameValue(answer.value(key), value))
            << t.name << ": " << key.toStdString() << " given " << value.toStdString() << ", answered "
            << answer.value(key).toStdString();
    }

    // The answer repeats what the offer prints.
    const Printed& p = t.printed;
    EXPECT_EQ(answer.value(p.answerArticle).section(QLatin1Char(' '), 0, 0).toStdString(),
              articleIn(fieldText(doc, p.articleField)).toStdString())
        << t.name;
    if (p.answerInlet != nullptr) {
        const QString unit =
            p.connectionWithUnit ? QStringLiteral(" ") + fieldText(doc, "M1_Rohr").trimmed() : QString();
        EXPECT_EQ(answer.value(p.answerInlet).toStdString(),
                  (printedConnection(doc, "WAnschE") + unit).toStdString())
            << t.name;
        EXPECT_EQ(
            answer.value(p.answerOutlet).toStdString(),
            (printedConnection(doc, "WAnschA") +
             (p.connectionWithUnit ? QStringLiteral(" ") + fieldText(doc, "M2_Rohr").trimmed() : QString()))
                .toStdString())
            << t.name;
    }
    // The distance the sound pressure is given at.
    if (answer.contains(QStringLiteral("P_sounddist"))) {
        // The distance and its unit may be held together by a no-break space.
        static const QRegularExpression distance(QStringLiteral(" in (\\S+)[ \\x{00A0}]m"));
        EXPECT_EQ(distance.match(fieldText(doc, "Lpa")).captured(1).toStdString(),
                  answer.value(QStringLiteral("P_sounddist")).toStdString())
            << t.name << ": " << fieldText(doc, "Lpa").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceTypes, CallerRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                             return std::string("type") + std::to_string(info.param.deviceType);
                         });

} // namespace
