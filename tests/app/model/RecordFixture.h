/*
 * Gives each test a private directory and a way to run the app's Config against the record file in
 * it. Tests write the file, call start() to load it as a new run would, and read it back as text
 * or JSON. The directory override, the stored records and the sound channels are process-wide, so
 * they are reset around each test. WriteCounter hooks into the atomic writes for as long as it
 * lives.
 */
#pragma once

#include "app/model/Config.h"
#include "hive/sound/SoundManager.h"
#include "platform/core/Debug.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"
#include "platform/testing/TestRuntime.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

// A private directory of its own, and a Config made as at a fresh start of the app.
class RecordFixture : public ::testing::Test {
protected:
    RecordFixture()
    {
        platform::PrivateDirectory::setOverride(dir.path());
        platform::SharedObject::forgetAll();
        hive::SoundManager::reset();
    }
    ~RecordFixture() override
    {
        // The Config goes first, while its directory and the override are still in place.
        if (config)
            config->destroy();
        config.reset();
        platform::setAtomicWriteFault(nullptr);
        platform::SharedObject::forgetAll();
        platform::PrivateDirectory::clearOverride();
        hive::SoundManager::reset();
    }

    std::filesystem::path recordPath() const { return dir / "ZimzamjoyCookie_v2.json"; }

    void writeRecordFile(const std::string& text) { std::ofstream(recordPath(), std::ios::binary) << text; }
    void writeRecordFile(const nlohmann::json& record) { writeRecordFile(record.dump()); }

    // No value means that the file could not be read, which differs from an empty file.
    std::optional<std::string> recordFileText() const
    {
        auto file = platform::readFile(recordPath());
        if (!file.ok())
            return std::nullopt;
        return file.bytes;
    }
    nlohmann::json recordFile() const
    {
        auto text = recordFileText();
        // Without a file this is JSON null, and with text that does not parse a discarded value;
        // neither throws.
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    // A new run of the app: the store is read from disk again.
    app::Config& start()
    {
        if (config)
            config->destroy();
        config.reset();
        // Must come after the old Config is gone and before the new one is made, or the new run
        // could get the record held in memory.
        platform::SharedObject::forgetAll();
        config = std::make_unique<app::Config>(std::make_shared<pugi::xml_document>(), nullptr);
        return *config;
    }

    app::PlayerModel& model() { return *config->playerModel(); }

    // Declared first and so destroyed last, after the Config that uses it.
    testing_support::TempDir dir;
    platform::TestRuntime runtime;
    platform::TraceCapture traces;
    std::unique_ptr<app::Config> config;
};

using app::Config;

// Counts the record's writes (each atomic write creates one temporary file) and can make them fail.
class WriteCounter {
public:
    explicit WriteCounter(std::optional<platform::AtomicWriteStep> failAt = std::nullopt)
    {
        // The hook captures this, which is why copying is deleted below.
        _previous = platform::setAtomicWriteFault([this, failAt](platform::AtomicWriteStep step) {
            if (step == platform::AtomicWriteStep::CreateTemp)
                ++_writes;
            return failAt && step == *failAt;
        });
    }
    // Puts back the hook that was set before.
    ~WriteCounter() { platform::setAtomicWriteFault(_previous); }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;
    int writes() const { return _writes; }

private:
    int _writes = 0;
    platform::AtomicWriteFault _previous;
};
