#pragma once
// A rating engine bound to the recording fake libraries, on a test context whose user filter
// each fixture fills in its own SetUp.

#include "FakeRecorder.h"
#include "RatingTestSupport.h"

#include "rating/Cls_Calculator.h"

#include <gtest/gtest.h>

#include <memory>

class FakeEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeRecorderReset();
        auto context = std::make_unique<TestRatingContext>();
        ctx = context.get();
        // The fakes lie beside the test program: the anchor is one of their own functions.
        engine = std::make_unique<Cls_Calculator>(std::move(context),
                                                  reinterpret_cast<const void*>(&fakeRecorderReset));
    }

    TestRatingContext* ctx = nullptr;
    std::unique_ptr<Cls_Calculator> engine;
};
