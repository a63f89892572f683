#pragma once

#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "support/FramesUntil.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace test_support {

// What a test of the real application stands on: a player folder of its own, the shipped
// content served on loopback, and headless options that point at both. The application makes
// its server the game's, a process-wide setting, so the next test starts on the default again.
class ServedApplicationTest : public ::testing::Test {
  protected:
    explicit ServedApplicationTest(std::string name) : temp_(std::move(name)) {
        server_.Start();
        options_ = HeadlessApplicationOptions(temp_.Path() / "player", server_.BaseUrl());
    }
    ~ServedApplicationTest() override {
        Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
            Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    }

    // Frames until `done` holds; false when the app ends or the limit passes first.
    static bool RunUntil(Velmora::scripts::AppShell::Application& app,
                         const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(20)) {
        return FramesUntil(app, {}, done, limit);
    }

    testsupport::ScopedTempDir temp_;
    content_server::ContentServer server_{
        {std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "Content",
         0,
         false,
         {},
         {},
         std::filesystem::path(GAME_GENERATED_DATA_DIR) / "AdventurePack"}};
    Velmora::scripts::AppShell::ApplicationOptions options_;
};

}  // namespace test_support
