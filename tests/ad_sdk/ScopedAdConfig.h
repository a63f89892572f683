#pragma once

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/Messenger.h"

#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

// Writes a whole test file, making its folders.
inline std::filesystem::path WriteTestFile(const std::filesystem::path& file,
                                           std::string_view contents) {
    EXPECT_TRUE(engine::WriteFileAtomically(file, contents)) << file;
    return file;
}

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
        ZQ::AdConfig::Reset();
        ZQ::Messenger::Reset();
    }
};
