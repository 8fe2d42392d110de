#pragma once
// A controller as the tests start it: initialised in `language` (set before the start, which
// reads the language's texts, and again after it, which sets the stored one) with the number
// separators given.

#include "core/Cls_Controler.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

/// Call through ASSERT_NO_FATAL_FAILURE: a start that fails ends the test.
inline void startController(std::unique_ptr<Cls_Controler>& controller, int16_t language,
                            const QString& sepDec = QStringLiteral(","),
                            const QString& sepThou = QStringLiteral(".")) {
    controller = std::make_unique<Cls_Controler>();
    controller->i_spracheflag = language;
    ASSERT_TRUE(controller->init());
    controller->i_spracheflag = language;
    controller->s_SepDec = sepDec;
    controller->s_SepThou = sepThou;
}
