#include "core/Cls_Controler.h"
#include "core/model/Globals.h"

#include "MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(Controler, MessageBoxCaptionAndAnswer) {
    Cls_Controler controller;
    MessageBoxRecorder boxes;
    boxes.answerWith(frimo::kMsgOk);
    boxes.answerWith(frimo::kMsgNo);

    g_SystemName.clear();
    EXPECT_EQ(controller.ShowMsgbox("Hallo"), frimo::kMsgOk);
    g_SystemName = "Velgo Select";
    EXPECT_EQ(controller.ShowMsgbox("Weiter?", frimo::kStyleYesNo, "Frage"), frimo::kMsgNo);
    g_SystemName.clear();

    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].caption, "Frimo");
    EXPECT_EQ(boxes.boxes[0].style, 0);
    EXPECT_EQ(boxes.boxes[1].caption, "Velgo Select - Frage");
    EXPECT_EQ(boxes.boxes[1].style, frimo::kStyleYesNo);
}

TEST(Controler, TextsByLanguage) {
    Cls_Controler controller;
    const char* expected[] = {"Sie dürfen nur Ziffern und gültige Trennzeichen eingeben",
                              "Please use only digits and valid separators"};
    for (int16_t language : {1, 2}) {
        controller.i_spracheflag = language;
        EXPECT_EQ(controller.LoadString(1978).toStdString(), expected[language - 1]);
    }
    for (int16_t language = 3; language <= 5; ++language) {
        controller.i_spracheflag = language;
        EXPECT_FALSE(controller.LoadString(1978).isEmpty()) << language;
    }
}

TEST(Controler, SeparatorsFromTheLocale) {
    Cls_Controler controller;
    controller.initSeparators();
    EXPECT_EQ(controller.s_SepDec.size(), 1);
    EXPECT_EQ(controller.s_SepThou.size(), 1);
    EXPECT_NE(controller.s_SepDec, controller.s_SepThou);
}

} // namespace
