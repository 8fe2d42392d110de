#pragma once
// Every air cooler of the catalogue with electric defrost for one test. The demo units the
// document tests choose have none (their sheets show the dashes), so each heater power gets a
// value of its own here: a power printed in its neighbour's field, or converted like a capacity,
// shows.

#include "ShadowTables.h"
#include "StandInVariants.h"

#include "FrmDatenblatt.h"
#include "ReportDocument.h"

#include "core/model/Cls_Definitions.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class ElectricDefrostEverywhere {
public:
    ElectricDefrostEverywhere() {
        m_db.exec(QStringLiteral("DELETE FROM temp.VELGO_LK_ELABT"));
        m_db.exec(
            QStringLiteral("INSERT INTO temp.VELGO_LK_ELABT (ARTNR, P_KOERPER, P_WANNE, P_GESAMT, SPANNUNG) "
                           "SELECT ARTNR, 1.25, 0.5, 1.75, '400 V 3~ 50 Hz' FROM main.VELGO_LK_GERAET"));
    }

    /// The fields as every sheet and offer of the air coolers prints them in a comma locale: the
    /// powers in kW whatever the unit system, two decimals.
    static std::vector<std::pair<QString, QString>> expectedFields() {
        return {{QStringLiteral("WelAbtauung"), QStringLiteral("400 V 3~ 50 Hz")},
                {QStringLiteral("WKoerper"), QStringLiteral("1,25")},
                {QStringLiteral("WWanne"), QStringLiteral("0,50")},
                {QStringLiteral("Wgesamt"), QStringLiteral("1,75")}};
    }

    static void expectPrinted(ReportDocument& doc) {
        for (const auto& [name, text] : expectedFields()) {
            SCOPED_TRACE(name.toStdString());
            QString shown = QStringLiteral("<missing>");
            for (int id = doc.nextField(0); id != 0; id = doc.nextField(id))
                if (doc.fieldName(id) == name) {
                    doc.setCurrentField(id);
                    shown = doc.fieldText();
                    break;
                }
            EXPECT_EQ(shown.trimmed(), text);
        }
    }

    /// The data sheet and the offer `make` (type, variants dialog) returns each print the powers.
    template <class Make> static void expectOnSheetAndOffer(Make make) {
        for (const int16_t type : {Cls_Definitions::I_GERAETEBLATT, Cls_Definitions::I_ANGEBOTSBLATT}) {
            SCOPED_TRACE(::testing::Message() << "type " << type);
            StandInVariants dialog;
            FrmDatenblatt* form = make(type, &dialog);
            ASSERT_NE(form, nullptr);
            expectPrinted(form->document());
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    ShadowTables m_db{"VELGO_LK_ELABT"};
};
