#pragma once

#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "tests/support/run_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Points the shared store at a fresh file for each test and closes it after.
class LocalRepoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(path());
    }
    void TearDown() override { SharedStore::closeForTesting(); }

    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("preferences.sqlite")); }
    [[nodiscard]] QString tempPath(const QString& name) const { return m_dir.filePath(name); }

    // Runs the event loop until `write` is on disk; whether it got there.
    static bool saved(LocalRepo::Persisted write) { return ts::runTask(awaitSaved(std::move(write))); }

private:
    static QCoro::Task<bool> awaitSaved(LocalRepo::Persisted write) { co_return co_await write; }

    QTemporaryDir m_dir;
};
