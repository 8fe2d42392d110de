// What the pass frame does alike for the five lines, as one table: a query that found nothing.

#include "FakeRecorder.h"
#include "RatingTestSupport.h"

#include "rating/Cls_Calculator.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    QStringList fields;
    bool trailingRecord;
    void (Cls_Calculator::*pass)(Cls_ResultSet&, int16_t);
    const char* entry;
    const char* caption;
};

TEST(AllLines, AQueryThatFoundNothingIsNotRatedAndStaysRecognisable) {
    const LineCase lines[] = {
        {"DX", dxFields(), true, &Cls_Calculator::GetDataDll, "DXQRK", "LKR-DEBUG"},
        {"brine", lksFields(), true, &Cls_Calculator::GetDataDllLks, "SLKQRH", "LKS-DEBUG"},
        {"pump", plkFields(), true, &Cls_Calculator::GetDataDllplk, "PLKQRH", "PLK-DEBUG"},
        {"dry", srkFields(), true, &Cls_Calculator::GetDataDllsrk, "SRKQRH", "SRK-DEBUG"},
        {"condenser", alvFields(), false, &Cls_Calculator::GetDataDllAlv, "ALVK", "ALV-DEBUG"},
    };
    for (const LineCase& line : lines) {
        SCOPED_TRACE(line.name);
        fakeRecorderReset();
        auto context = std::make_unique<TestRatingContext>();
        context->destId = 30;
        context->filter.Lufteintritt = "20";
        context->filter.KreislaufAnz = 1;
        context->filter.setKaelteleistungAlv({10});
        context->filter.setKaeltemittelAlv({404});
        context->filter.setLufteintrittAlv({"20"});
        context->filter.setTOH({0});
        context->filter.setVerfluessigerTemp({45});
        context->filter.setHeissgasTemp({60});
        Cls_Calculator engine(std::move(context), reinterpret_cast<const void*>(&fakeRecorderReset));

        TestResultSet set(variantFields(line.fields), line.trailingRecord);
        set.addRow({{"Typ", ""}});
        set.finish();
        set.b_AllRecDeleteByPower = true;
        (engine.*line.pass)(set, 0);

        EXPECT_EQ(fakeRecorderCalls(line.entry), 0);
        EXPECT_TRUE(set.b_AllRecDeleteByPower) << "kept as it was";
        if (line.trailingRecord) {
            ASSERT_TRUE(set.Items().hasCurrent());
            EXPECT_TRUE(set.Items().value("Typ").toString().isEmpty()) << "the first row tells: no unit";
        } else {
            EXPECT_EQ(set.Items().recordCount(), 0);
        }
        ASSERT_NE(engine.trace().window(), nullptr);
        EXPECT_EQ(engine.trace().window()->windowTitle(), line.caption);
        EXPECT_EQ(engine.trace().List1().size(), engine.trace().List2().size());
    }
}
} // namespace
