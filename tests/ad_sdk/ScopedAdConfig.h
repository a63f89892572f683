#pragma once

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/Messenger.h"

#include <gtest/gtest.h>

// Each test starts with no configuration instance and an empty message bus, and leaves none.
class ScopedAdConfigTest : public ::testing::Test {
  protected:
    ScopedAdConfigTest() { Reset(); }
    ~ScopedAdConfigTest() override { Reset(); }

    static ZQ::AdConfig& Config() { return *ZQ::AdConfig::Instance(); }

    // Lets `seconds` one-second frames pass.
    static void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i)
            Config().Update(1.0);
    }

  private:
    static void Reset() {
        ZQ::AdConfig::ResetForTests();
        ZQ::Messenger::Reset();
    }
};
