/*
 * Runs the recorder against the computer's real audio devices, so the machine decides which of the
 * two tests runs and which skips itself. The second test uses one recorder twice: it first stops a
 * recording and inspects the finished file, then cancels another and watches its file disappear.
 */
#include "platform/voice_recorder/desktop_voice_recorder.h"

#include "tests/support/run_task.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

bool hasMicrophone()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

TEST(DesktopVoiceRecorderTest, WithoutAMicrophoneNothingStartsAndTheStudentIsTold)
{
    if (hasMicrophone())
        GTEST_SKIP() << "this computer has an audio input";
    os::DesktopVoiceRecorder recorder;
    try {
        recorder.start([](const QString&) { ADD_FAILURE() << "nothing started to break off"; });
        ADD_FAILURE() << "started without a microphone";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No microphone was found on this computer.");
    }
    EXPECT_ANY_THROW(ts::runTask(recorder.stop())) << "nothing was recorded";
}

TEST(DesktopVoiceRecorderTest, ARecordingIsAnAacFileInTheTemporaryFolderAndACancelRemovesIt)
{
    if (!hasMicrophone())
        GTEST_SKIP() << "this computer has no audio input";
    os::DesktopVoiceRecorder recorder;
    QString failure;
    recorder.start([&failure](const QString& message) { failure = message; });
    // Keeps the event loop turning while sound is captured; a plain sleep would deliver no Qt
    // events.
    QTest::qWait(700);
    const QString path = ts::runTask(recorder.stop());
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(path.endsWith(u".m4a")) << path.toStdString();
    QFile note(path);
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QByteArray bytes = note.readAll();
    // An MP4 file opens with a box whose bytes 0 to 3 hold its size and bytes 4 to 7 its type,
    // hence the offset of 4.
    EXPECT_EQ(bytes.mid(4, 4), "ftyp") << "an MP4 file";
    EXPECT_TRUE(bytes.contains("mp4a")) << "holding AAC";
    note.close();
    QFile::remove(path);

    const QDir temporary(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const auto notes = [&temporary] { return temporary.entryList({QStringLiteral("voice-note-*.m4a")}, QDir::Files); };
    // The folder may already hold notes, so the checks are relative: with 2 there, the first wait
    // is for 3 and the last for the same 2 names.
    const QStringList before = notes();
    recorder.start([&failure](const QString& message) { failure = message; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return notes().size() == before.size() + 1; }));
    recorder.cancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notes() == before; }));
}

} // namespace
