/*
 * Stores a running attempt as JSON and restores it. Reading takes two passes: the typed records
 * are built first, then forEachOption walks the finished paper beside its raw JSON to set
 * isSubjectiveAnswer on each option. Writing puts out the paper without its questions, then lets a
 * QuestionWriter supply the JSON of each one, questionJson being the default. Both directions take
 * a section's lists from journalQuestionLists, so a list added there is restored and written
 * alike.
 */
#include "app/models/tests/test_attempt_journal.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// The member that marks an option holding a typed answer; written only
// where it is true.
constexpr const char* kTypedAnswerKey = "is_subjective_answer";

// A section's two question lists with their keys: the questions and their
// translation.
template<typename Section>
auto journalQuestionLists(Section& section)
{
    // The pairs point into the section, which therefore has to outlive the array. The literals
    // decay to const char*, so both pairs have the one type std::array needs; a const section
    // yields pointers to const lists.
    return std::array{std::pair(&section.questions, "questions"), std::pair(&section.translation, "translation")};
}

// Calls `visit` with each option of the paper, its JSON form and the path
// of that form inside the paper, questions and translations alike.
template<typename Paper, typename PaperJson, typename Visit>
void forEachOption(Paper& paper, PaperJson& json, Visit visit)
{
    auto& sectionsJson = json.at("test_sections");
    // Positions are counted in the paper and used to index the JSON, so `json` must be the one
    // this paper was read from, with the same entries in the same order.
    for (qsizetype s = 0; s < paper.testSections.size(); ++s) {
        for (const auto& part : journalQuestionLists(paper.testSections[s])) {
            // Named copies: a lambda may not capture a structured binding in every compiler this builds with.
            auto* const questions = part.first;
            const char* const list = part.second;
            auto& questionsJson = sectionsJson.at(std::size_t(s)).at(list);
            for (qsizetype q = 0; q < questions->size(); ++q) {
                auto& options = (*questions)[q].options;
                auto& optionsJson = questionsJson.at(std::size_t(q)).at("options");
                for (qsizetype o = 0; o < options.size(); ++o) {
                    // The path is passed as a callable, so its text is built only when the visitor
                    // asks for it. Section 0, question 2, option 1 of the translation gives
                    // "test_sections[0].translation[2].options[1]".
                    visit(options[o], optionsJson.at(std::size_t(o)), [&] {
                        return "test_sections[" + std::to_string(s) + "]." + list + "[" + std::to_string(q) +
                               "].options[" + std::to_string(o) + "]";
                    });
                }
            }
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
        // No flag is converted or skipped: a 1 in third place fails as "attempted[2]".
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
    // Braced initialisers run from left to right, so when several members are bad, the first in
    // this order is the one reported.
    TestAttemptJournal journal{.paper = read.record("paper", &TestAnswerPaper::fromJson),
                               .attempted = attemptedFlags(read.raw("attempted")),
                               .seed = read.integer("seed"),
                               .clock = read.optRecord("clock", &ExamClockRecord::fromJson),
                               .submission = read.optRecord("submission", &TestSubmissionRecord::fromJson)};
    forEachOption(journal.paper, read.raw("paper"), [](Option& option, const tk::Json& json, const auto& path) {
        const tk::Json& mark = tk::memberOrNull(json, kTypedAnswerKey);
        if (!mark.is_null() && !mark.is_boolean())
            throw tk::FormatError("expected a boolean, got " + std::string(tk::describeKind(mark)),
                                  "paper." + path() + "." + kTypedAnswerKey);
        // An absent or null mark means false, the counterpart of questionJson writing the key only
        // where it is true. The assignment runs for each option and so replaces whatever the
        // paper's reader left there.
        option.isSubjectiveAnswer = mark.is_boolean() && mark.get<bool>();
    });
    return journal;
}

tk::Json TestAttemptJournal::toJson() const
{
    return toJson(&TestAttemptJournal::questionJson);
}

tk::Json TestAttemptJournal::questionJson(const QuestionDetails& question)
{
    tk::Json json = question.toJson();
    tk::Json& options = json.at("options");
    // Entry o of the JSON has to be option o of the question, so the mark relies on
    // QuestionDetails::toJson writing every option in order.
    for (qsizetype o = 0; o < question.options.size(); ++o) {
        if (question.options[o].isSubjectiveAnswer)
            options.at(std::size_t(o))[kTypedAnswerKey] = true;
    }
    return json;
}

tk::Json TestAttemptJournal::toJson(const QuestionWriter& writeQuestion) const
{
    // The paper is written with its question lists empty, and they are
    // filled after, one question at a time.
    TestAnswerPaper shell = paper;
    // The lists cleared are those of the copy; `paper` keeps its questions for the loop below. The
    // sections stay, so that index s means the same section in both.
    for (TestAnswerSection& section : shell.testSections) {
        for (const auto& list : journalQuestionLists(section))
            list.first->clear();
    }
    // An explicit array makes an empty list come out as [] and not as null, which attemptedFlags
    // would refuse.
    tk::Json flags = tk::Json::array();
    for (const bool flag : attempted)
        flags.push_back(flag);
    tk::Json json = {{"paper", shell.toJson()}, {"attempted", std::move(flags)}, {"seed", seed}};
    tk::Json& sectionsJson = json.at("paper").at("test_sections");
    for (qsizetype s = 0; s < paper.testSections.size(); ++s) {
        for (const auto& [questions, key] : journalQuestionLists(paper.testSections[s])) {
            // at() adds no key, so the cleared list must still have been written under its own.
            tk::Json& questionsJson = sectionsJson.at(std::size_t(s)).at(key);
            for (const QuestionDetails& question : *questions)
                questionsJson.push_back(writeQuestion(question));
        }
    }
    if (clock)
        json["clock"] = clock->toJson();
    if (submission)
        json["submission"] = submission->toJson();
    return json;
}
