#include "app/models/tests/test_attempt_journal.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"

#include <cstddef>
#include <string>

namespace {

// The member that marks an option holding a typed answer; written only
// where it is true.
constexpr const char* kTypedAnswerKey = "is_subjective_answer";

// Calls `visit` with each question list of the paper (every section's
// questions and translation) and its JSON form, in step.
template<typename Paper, typename PaperJson, typename Visit>
void forEachQuestionList(Paper& paper, PaperJson& json, Visit visit)
{
    auto& sections = json.at("test_sections");
    for (qsizetype index = 0; index < paper.testSections.size(); ++index) {
        auto& section = sections.at(std::size_t(index));
        visit(paper.testSections[index].questions, section.at("questions"));
        visit(paper.testSections[index].translation, section.at("translation"));
    }
}

void writeTypedAnswerMarks(const QList<QuestionDetails>& questions, tk::Json& json)
{
    for (qsizetype q = 0; q < questions.size(); ++q) {
        const QList<Option>& options = questions[q].options;
        for (qsizetype o = 0; o < options.size(); ++o) {
            if (options[o].isSubjectiveAnswer)
                json.at(std::size_t(q)).at("options").at(std::size_t(o))[kTypedAnswerKey] = true;
        }
    }
}

void readTypedAnswerMarks(QList<QuestionDetails>& questions, const tk::Json& json)
{
    for (qsizetype q = 0; q < questions.size(); ++q) {
        QList<Option>& options = questions[q].options;
        const tk::Json& optionsJson = json.at(std::size_t(q)).at("options");
        for (qsizetype o = 0; o < options.size(); ++o) {
            const tk::StrictReader read(optionsJson.at(std::size_t(o)));
            options[o].isSubjectiveAnswer = read.optBoolean(kTypedAnswerKey).value_or(false);
        }
    }
}

QList<bool> attemptedFlags(const tk::Json& flags)
{
    if (!flags.is_array())
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(flags)), "attempted");
    QList<bool> attempted;
    attempted.reserve(qsizetype(flags.size()));
    for (std::size_t index = 0; index < flags.size(); ++index) {
        if (!flags[index].is_boolean())
            throw tk::FormatError("expected a boolean, got " + std::string(tk::describeKind(flags[index])),
                                  "attempted[" + std::to_string(index) + "]");
        attempted.push_back(flags[index].get<bool>());
    }
    return attempted;
}

} // namespace

TestAttemptJournal TestAttemptJournal::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    TestAttemptJournal journal{.paper = read.record("paper", &TestAnswerPaper::fromJson),
                               .attempted = attemptedFlags(read.raw("attempted")),
                               .seed = read.integer("seed")};
    try {
        forEachQuestionList(journal.paper, read.raw("paper"), readTypedAnswerMarks);
    } catch (const tk::FormatError& error) {
        throw error.within("paper");
    }
    return journal;
}

tk::Json TestAttemptJournal::toJson() const
{
    tk::Json flags = tk::Json::array();
    for (const bool flag : attempted)
        flags.push_back(flag);
    tk::Json json = {{"paper", paper.toJson()}, {"attempted", std::move(flags)}, {"seed", seed}};
    forEachQuestionList(paper, json.at("paper"), writeTypedAnswerMarks);
    return json;
}
