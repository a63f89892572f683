#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/AtomicFile.h"

// A fresh folder for one test, named after it, removed again at the end.
class ScopedTempDir {
  public:
    ScopedTempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "-" + info->name() : "test";
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() /
                ("velmora-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScopedTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `contents` to `relative` under the folder and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view contents) const {
        const std::filesystem::path file = path_ / relative;
        EXPECT_TRUE(engine::WriteFileAtomically(file, contents)) << file;
        return file;
    }

  private:
    std::filesystem::path path_;
};
