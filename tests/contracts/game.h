// The whole game's screens in a temporary working folder, with scripted prompts and draws.
#pragma once

#include "app/screens.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <unistd.h>

namespace contracts_test {

namespace fs = std::filesystem;

class InTemporaryFolder {
public:
    InTemporaryFolder() : m_home(fs::current_path()) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two builds' runs of the same test (plain and sanitized) out of each other's way.
        m_folder = fs::temp_directory_path() / (std::string("veltrick-contracts-") + test->test_suite_name() + "-" +
                                                test->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    ~InTemporaryFolder() {
        fs::current_path(m_home);
        fs::remove_all(m_folder);
    }
    InTemporaryFolder(const InTemporaryFolder&) = delete;
    InTemporaryFolder& operator=(const InTemporaryFolder&) = delete;

private:
    fs::path m_home;
    fs::path m_folder;
};

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline std::string expectedFile(const std::string& name) {
    return slurp(fs::path(VELTRICK_FIXTURES_DIR) / name);
}

struct Game {
    Game() : scope(registry) {
        app::registerScreens(registry);
        registry.setPrompts(&prompts);
        registry.random().seed(1);
    }
    void draws(std::initializer_list<int> buckets) {
        for (int bucket : buckets) {
            registry.random().queueDraw(bucket);
        }
    }
    InTemporaryFolder folder;
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
};

}  // namespace contracts_test
