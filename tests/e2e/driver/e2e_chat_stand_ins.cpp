/*
 * Replaces the app's shared image picker and voice recorder with ones that answer from a path
 * fixed at installation. Neither coroutine awaits anything, so the answer is ready as soon as it
 * is called. A second call installs a new object with the new path.
 */
#include "tests/e2e/driver/e2e_chat_stand_ins.h"

#include "platform/image_picker/image_picker.h"
#include "platform/voice_recorder/voice_recorder.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <memory>
#include <stdexcept>

namespace {

class E2eImagePicker final : public os::ImagePicker {
public:
    explicit E2eImagePicker(QString path) : m_path(std::move(path)) {}
    QCoro::Task<std::optional<QString>> pickImage(os::ImageSource, QWidget*) override { co_return m_path; }

private:
    QString m_path;
};

class E2eVoiceRecorder final : public os::VoiceRecorder {
public:
    explicit E2eVoiceRecorder(QString path) : m_path(std::move(path)) {}
    void start(FailureHandler) override {}
    QCoro::Task<QString> stop() override
    {
        // A fresh UUID per stop() keeps two recordings apart; QFile::copy refuses a target that
        // already exists.
        const QString copy =
            QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".m4a"));
        // Thrown inside the coroutine, so it reaches whoever awaits the task.
        if (!QFile::copy(m_path, copy))
            throw std::runtime_error("The stand-in voice note could not be copied.");
        co_return copy;
    }
    void cancel() override {}

private:
    QString m_path;
};

} // namespace

void useE2eImagePicker(const QString& path)
{
    os::ImagePicker::setSharedForTesting(std::make_unique<E2eImagePicker>(path));
}

void useE2eVoiceRecorder(const QString& path)
{
    os::VoiceRecorder::setSharedForTesting(std::make_unique<E2eVoiceRecorder>(path));
}
