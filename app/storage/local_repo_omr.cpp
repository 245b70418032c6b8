#include "app/storage/local_repo.h"

#include "app/helpers/logging_helper.h"
#include "app/models/quizzes/omr_submission_record.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/storage/local_repo_keys.h"

#include <exception>
#include <string>
#include <utility>

namespace keys = local_repo_keys;

namespace {

// Reads the top-level "id" text of a stored attempt and stops there, so a
// write learns which record a text is without reading its whole sheet.
class StoredOmrIdReader final : public nlohmann::json_sax<tk::Json> {
public:
    std::optional<std::string> id;

    bool null() override { return afterValue(); }
    bool boolean(bool) override { return afterValue(); }
    bool number_integer(number_integer_t) override { return afterValue(); }
    bool number_unsigned(number_unsigned_t) override { return afterValue(); }
    bool number_float(number_float_t, const string_t&) override { return afterValue(); }
    bool string(string_t& value) override
    {
        if (m_depth == 1 && m_atId) {
            id = std::move(value);
            return false;
        }
        return afterValue();
    }
    bool binary(binary_t&) override { return afterValue(); }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t& name) override
    {
        m_atId = m_depth == 1 && name == "id";
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool afterValue()
    {
        m_atId = false;
        return true;
    }
    bool open()
    {
        m_atId = false;
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    bool m_atId = false;
};

std::optional<QString> idInText(const QByteArray& utf8)
{
    StoredOmrIdReader reader;
    (void)tk::Json::sax_parse(utf8.begin(), utf8.end(), &reader);
    return reader.id ? std::optional(QString::fromStdString(*reader.id)) : std::nullopt;
}

// The "id" text of a stored attempt, none when it has none. The records this
// app writes begin with it, so the beginning is read first.
std::optional<QString> storedOmrId(const QString& text)
{
    constexpr qsizetype kHead = 256;
    if (text.size() > kHead) {
        if (std::optional<QString> id = idInText(QStringView(text).left(kHead).toUtf8()))
            return id;
    }
    return idInText(text.toUtf8());
}

QStringList storedOmrTexts()
{
    return LocalRepo::readOptTextList(keys::kOmrTestData).value_or(QStringList());
}

std::optional<TestOmrModel> readStoredOmr(const QString& text)
{
    try {
        return TestOmrModel::fromJson(text);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("A stored OMR attempt does not read: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace

QList<TestOmrModel> LocalRepo::getTestOMRModelsList() const
{
    QList<TestOmrModel> models;
    for (const QString& text : storedOmrTexts()) {
        if (std::optional<TestOmrModel> model = readStoredOmr(text))
            models.append(std::move(*model));
    }
    return models;
}

LocalRepo::Persisted LocalRepo::saveTestOMRModelsList(const QList<TestOmrModel>& models) const
{
    QStringList texts;
    texts.reserve(models.size());
    for (const TestOmrModel& model : models)
        texts.append(model.toJson());
    return writeTextList(keys::kOmrTestData, texts);
}

// Read, changed and written back without suspending: on the one UI thread no
// other operation comes in between, so two quick updates cannot lose one.
LocalRepo::Persisted LocalRepo::updateTestOmrModelById(const TestOmrModel& model) const
{
    QStringList texts = storedOmrTexts();
    texts.removeIf([&model](const QString& text) { return storedOmrId(text) == model.id; });
    texts.append(model.toJson());
    return writeTextList(keys::kOmrTestData, texts);
}

std::optional<TestOmrModel> LocalRepo::getTestOmrModelById(const QString& testId) const
{
    for (const QString& text : storedOmrTexts()) {
        if (storedOmrId(text) != testId)
            continue;
        if (std::optional<TestOmrModel> model = readStoredOmr(text))
            return model;
    }
    return std::nullopt;
}

LocalRepo::Persisted LocalRepo::setOmrTestSolution(const TestOmrSolutionModel& solution, const QString& testId) const
{
    return writeRecord(keys::omrResult(testId), solution);
}

std::optional<TestOmrSolutionModel> LocalRepo::getOmrTestSolution(const QString& testId) const
{
    return readRecord(keys::omrResult(testId), &TestOmrSolutionModel::fromJson);
}

std::optional<OmrSubmissionRecord> LocalRepo::getOmrSubmission(const QString& testId) const
{
    try {
        return readRecord(keys::omrSubmission(testId), &OmrSubmissionRecord::fromJson);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("A stored OMR submission does not read: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

LocalRepo::Persisted LocalRepo::setOmrSubmission(const OmrSubmissionRecord& submission) const
{
    return writeRecord(keys::omrSubmission(submission.testId), submission);
}

LocalRepo::Persisted LocalRepo::removeOmrSubmission(const QString& testId) const
{
    return removeKey(keys::omrSubmission(testId));
}
